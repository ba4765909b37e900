/*
 * Fills the pause screen from the running fight and the player's profile, and switches its middle
 * area between match info, settings and help. PostAddedToViewport fills everything first, then
 * binds the tabs and opens match info through a simulated click. Tab clicks go through
 * ToggleMenuState, which also shows or hides the fight's HUD. Option changes go to the profile,
 * and Resume has the profile saved before it closes the menu. Quitting goes through a confirmation
 * popup.
 */
#include "UI/Frontend/Menus/PauseMenu.h"

#include "App/PersistentGameData.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/BaseLevelScriptActor.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Effects/FightModifierBase.h"
#include "Profile/PlayerProfile.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/EffectDescription.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Components/TabBar.h"
#include "UI/HUD/UMGHUD.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"
#include "World/Audio/AudioComponent.h"
#include "World/Audio/Sound.h"
#include "World/World.h"

namespace {
// Resume shuts and reopens input under this one name. The two calls must match, or the gate would
// stay shut.
constexpr const char* SavingGate = "Saving Profile";
/// The help tab lets the HUD show through.
constexpr float HelpBackgroundOpacity = 0.75f;
}  // namespace

// ---- Filling

void UPauseMenu::NativeConstruct() {
    Super::NativeConstruct();
    PostAddedToViewport();
}

void UPauseMenu::PostAddedToViewport() {
    ShowFighters();
    ShowModifiers();
    ShowOptions();
    if (mTabBar) {
        mMatchInfosBtn = BindTab("MatchInfoButton", EPauseMenuState::NORMAL);
        mSettingsBtn = BindTab("OptionsButton", EPauseMenuState::SETTINGS);
        mHelpBtn = BindTab("HelpButton", EPauseMenuState::HELP);
        mTabBar->SimulateTabClick(mMatchInfosBtn);
    }
    Super::PostAddedToViewport();
}

void UPauseMenu::ShowFighters() {
    // Both bonus boxes start hidden because ShowClassBonus can only reveal them. They stay hidden
    // if a fighter is missing or the bonus is zero.
    for (UWidget* Box : {PlayerClassBonusBox.Get(), EnemyClassBonusBox.Get()}) {
        if (Box) Box->SetShown(false);
    }
    const ACombatGameMode* Fight = ACombatGameMode::Get(this);
    const ACombatCharacter* Player = Fight ? Fight->GetCurrentPlayerCharacter() : nullptr;
    const ACombatCharacter* Enemy = Fight ? Fight->GetCurrentAICharacter() : nullptr;
    // The class bonus compares the two fighters, so nothing is filled unless both exist.
    if (!Player || !Enemy) return;

    ShowFighter(*Player, PlayerNameText, PlayerClassImg);
    ShowFighter(*Enemy, EnemyNameText, EnemyClassImg);
    ShowPassive(*Player, PlayerPassiveText, PlayerPassiveEffectBox);
    ShowPassive(*Enemy, EnemyPassiveText, EnemyPassiveEffectBox);
    // The second call swaps the roles, so each side reads its own cell of the table and one bonus
    // need not mirror the other.
    ShowClassBonus(*Player, *Enemy, PlayerClassBonusText, PlayerClassBonusBox);
    ShowClassBonus(*Enemy, *Player, EnemyClassBonusText, EnemyClassBonusBox);
}

void UPauseMenu::ShowFighter(const ACombatCharacter& Fighter, UQuorlTextWidget* Name, UImage* ClassImage) const {
    if (Name) {
        // Without a legend the variant part is empty and the display name still shows.
        const UUICharacterAssetLegend* Legend = GetUIAssetManager()->GetCharacterAssetLegend(Fighter.CharacterType);
        Name->SetText(FText::Format(
            FText::FromString("{0} {1}"), Legend ? Legend->VariantName : FText(),
            GetTalvornGameInstance()->m_CharacterLibrary->GetCharacterDisplayName(Fighter.CharacterType)));
    }
    if (ClassImage)
        ClassImage->SetBrushFromTexture(GetUIAssetManager()->GetCharacterClassImage(Fighter.CharacterClass));
}

void UPauseMenu::ShowPassive(const ACombatCharacter& Fighter, UQuorlTextWidget* Title, UVerticalBox* Effects) {
    const FCharacterBaseStats& Stats =
        GetTalvornGameInstance()->m_CharacterLibrary->GetCharacterBaseStats(Fighter.CharacterType);
    const UCharacterSkill* Passive = Stats.Skills[EnumIndex(ESpecialAbilities::PASSIVE)];
    if (!Passive || !Title || !Effects) return;

    // A passive without a legend keeps the title that is already there, while its effects are
    // still listed.
    if (const USkillAssetLegend* Legend = UCharacterLibrary::GetSkillAssetLegend(Passive))
        Title->SetText(Legend->TitleTxt);
    // Old lines go first, so filling the menu again does not repeat them.
    Effects->ClearChildren();
    for (UCharacterEffectDefinition* Effect : Passive->Effects) {
        auto* Line = Effect ? CreateWidget<UEffectDescription>(this, EffectDescriptionBlueprint) : nullptr;
        if (!Line) continue;
        Effects->AddChild(Line);
        Line->SetData(Effect, Fighter.GetAbilityLevel(ESpecialAbilities::PASSIVE), 0, nullptr);
    }
}

void UPauseMenu::ShowClassBonus(const ACombatCharacter& Attacker, const ACombatCharacter& Defender,
                                UQuorlTextWidget* Text, UWidget* Box) {
    const auto& Table =
        GetTalvornGameInstance()->m_CharacterLibrary->GetCharacterGlobalData().ClassesBonusesAndPenalties;
    const size_t Row = EnumIndex(Attacker.CharacterClass), Column = EnumIndex(Defender.CharacterClass);
    // The column is checked against the number of rows, so the table must be square: every row
    // needs an entry for each class. A negative enum index would become a huge size_t and be
    // turned away here too.
    if (Row >= Table.size() || Column >= Table.size() || !Text || !Box) return;
    const float Bonus = Table[Row].BonusesAndPenalties[Column];
    // A zero bonus leaves the box hidden, as ShowFighters set it.
    if (Bonus == 0.0f) return;

    // The table holds fractions: 0.15 reads as 15%, and -0.1 as -10%.
    Text->SetText(FText::AsPercent(Bonus));
    Box->SetShown(true);
    // The first flag picks the side the arrow belongs to, the second tells a bonus from a penalty.
    SetArrow(Attacker.IsPlayerCharacter(), Bonus > 0.0f);
}

void UPauseMenu::ShowModifiers() {
    std::vector<FModifierUIData> Entries;
    for (const UFightModifierBase* Modifier : UPersistentGameData::Get().FightModifiers) {
        if (!Modifier || Modifier->bHideFromUI) continue;
        Entries.push_back(
            {Modifier->GetModifierIcon(), Modifier->GetModifierName(), Modifier->GetModifierDescription()});
    }
    // Called even when no modifier qualifies, so the receiver must cope with an empty list.
    SetModifierData(Entries);
}

void UPauseMenu::ShowOptions() {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    SetMasterVolume(Profile->GetMasterVolume());
    SetMusicVolume(Profile->GetMusicVolume());
    SetDamageNumbersCheckState(Profile->GetShouldShowDamageText());
}

// ---- Tabs

UCommonTabButton* UPauseMenu::BindTab(FName Name, EPauseMenuState State) {
    // mTabBar is used unchecked here, so callers test it first, as PostAddedToViewport does.
    UCommonTabButton* Tab = mTabBar->GetTabBtnByName(Name);
    const auto OnClicked = [this, State](UMenuButton* Button) {
        // The click is passed on to the tab bar by hand, so that the bar and the menu state both
        // follow the same click.
        mTabBar->OnTabClicked(Button);
        ToggleMenuState(State);
    };
    if (Tab) Tab->OnClickedCallback = {this, OnClicked};
    return Tab;
}

void UPauseMenu::ToggleMenuState(EPauseMenuState InState) {
    // The terminator, or any value a script makes up, is no tab.
    if (EnumIndex(InState) < 0 || InState >= EPauseMenuState::EPauseMenuState_MAX) return;
    // Asking for the current state goes back to NORMAL: HELP while in HELP closes the help, while
    // NORMAL in NORMAL changes nothing.
    m_State = InState == m_State ? EPauseMenuState::NORMAL : InState;
    const bool bHelp = m_State == EPauseMenuState::HELP;
    // The enum values double as page indices, so the order of the switcher's pages must match the
    // order of the states.
    if (PauseMidSwitcher) PauseMidSwitcher->SetActiveWidgetIndex(EnumIndex(m_State));
    if (BGImage) BGImage->SetOpacity(bHelp ? HelpBackgroundOpacity : 1.0f);

    const ACombatGameMode* Fight = ACombatGameMode::Get(this);
    UUMGHUD* HUD = Fight ? Cast<UUMGHUD>(Fight->GetUMGHUD()) : nullptr;
    if (!HUD) return;
    // In help the HUD can be seen but takes no clicks, so the menu stays usable. In the other
    // states it is collapsed.
    HUD->SetVisibility(bHelp ? EVisibility::HitTestInvisible : EVisibility::Collapsed);
    if (!bHelp) return;
    // The HUD's texts are brought up to date only when it is about to be seen.
    HUD->RefreshPlayerInfoText();
    HUD->RefreshAIInfoText();
}

// ---- Options

void UPauseMenu::MasterVolumeChanged(float inValue) {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->SetMasterVolume(inValue);
}

void UPauseMenu::MusicVolumeChanged(float inValue) {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->SetMusicVolume(inValue);
}

void UPauseMenu::DamageNumbersCheckStateChanged(bool inChecked) {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->SetShouldShowDamageText(inChecked);
}

void UPauseMenu::SetSoundClassVolume(USoundClass* inSoundClass, float inValue) {
    GetTalvornGameInstance()->SetSoundClassVolume(inSoundClass, inValue);
}

// ---- Leaving

void UPauseMenu::Resume() {
    // Shared ending for both paths below. It captures nothing but the menu, so it can be copied
    // into the save callback and run after Resume has returned.
    const auto OnSaved = [this] {
        SetInputEnabled(true, SavingGate);
        if (ACombatGameMode* Fight = ACombatGameMode::Get(this)) Fight->OnPauseMenuClosed();
        GetMenuManager()->TransitionToPrevMenu();
    };
    // Input is shut while the save is under way, so that a second press cannot start another save
    // or transition. OnSaved opens it again.
    SetInputEnabled(false, SavingGate);
    UPlayerProfile* Profile = GetPlayerProfile();
    // With no profile there is nothing to save, and the menu closes at once.
    if (!Profile) return OnSaved();
    // The response is not looked at: a failed save still closes the menu, so the player cannot get
    // stuck in the pause.
    Profile->SaveProfileData({this, [OnSaved](const FOrvexResponse&) { OnSaved(); }});
}

void UPauseMenu::OnQuitClicked() {
    GetPopupManager()->ShowYesNoPopup(GetGameText("ErrorsAndWarnings", "QuitWarningHeader"),
                                      GetGameText("ErrorsAndWarnings", "QuitWarningBody"),
                                      {this, [this] { QuitConfirmed(); }});
}

void UPauseMenu::ReturnToFrontend() {
    GetMenuManager()->TravelToFrontend(GetWorld()->GetFirstPlayerController());
}

UAudioComponent* UPauseMenu::PlayLoadingScreenMusic(USoundBase* Music, float VolumeMultiplier, float PitchMultiplier) {
    auto* LevelScript = Cast<ABaseLevelScriptActor>(GetWorld()->GetLevelScriptActor());
    if (!LevelScript) return nullptr;
    // The level's music is stopped first, so that it does not play over the loading screen's.
    LevelScript->StopLevelMusic();
    return LevelScript->PlayLoadingScreenMusic(Music, VolumeMultiplier, PitchMultiplier);
}

REFLECT(FModifierUIData) {
    FIELDS(Icon, TitleText, DescText);
}

REFLECT(UPauseMenu) {
    FIELDS(EffectDescriptionBlueprint, BGImage, PlayerNameText, EnemyNameText, PlayerPassiveText, EnemyPassiveText,
           PlayerPassiveTitleText, EnemyPassiveTitleText, PauseMidSwitcher, PlayerClassBonusText, EnemyClassBonusText);
    FIELDS(PlayerClassImg, EnemyClassImg, PlayerClassBonusBox, EnemyClassBonusBox, PlayerPassiveEffectBox,
           EnemyPassiveEffectBox, mTabBar, mMatchInfosBtn, mSettingsBtn, mHelpBtn, ResumeButton);
    FUNCTIONS(ToggleMenuState, OnQuitClicked, ReturnToFrontend, MasterVolumeChanged, MusicVolumeChanged,
              DamageNumbersCheckStateChanged, SetSoundClassVolume, PlayLoadingScreenMusic);
    // Scripts reach Resume under the name CloseMenu, so closing from a script also goes through
    // the profile save.
    FUNCTION_AS("CloseMenu", [](UPauseMenu& Self) { Self.Resume(); });
}
