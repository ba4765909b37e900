/*
 * Fills the entries of the league screens, such as members, search results, perks and raid
 * enemies, and hands their clicks to delegates. Entries read their data through m_Data, and
 * FillOutEntry does not draw without it, so it may run before data arrives. The perk tree creates
 * its tiers and each tier creates its perks, always adding the widget, giving it data and then
 * filling it. Icon names are checked before they become asset paths, and the helpers for fighter,
 * rank and enemy texts give the same wording wherever they are used.
 */
#include "UI/Frontend/Components/LeagueWidgets.h"

#include "App/TalvornGameInstance.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Leagues/LeagueManager.h"
#include "Leagues/PerkDataAsset.h"
#include "Object/Assets.h"
#include "Profile/PlayerProfile.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/TextBlock.h"
#include "UI/Texture.h"

#include <fmt/format.h>

using LeagueUI::BindClick;
using LeagueUI::SetText;

namespace {

// Accepts a bare asset name only, since Load joins it to the icon folder and the result must stay
// in there. "Shield_01" passes; an empty name, "a/b", "C:x" and "a..b" do not.
bool IsPlainAssetName(std::string_view Name) {
    return !Name.empty() && Name.find_first_of("/\\:") == std::string_view::npos &&
           Name.find("..") == std::string_view::npos;
}

}  // namespace

// ---- Icons

UTexture2D* LeagueIcons::Load(FName IconName) {
    const FString Name = IconName.ToString();
    // None is tested separately, because its text form is an ordinary word that would pass the
    // name check.
    if (IconName.IsNone() || !IsPlainAssetName(Name)) return nullptr;
    return LoadAsset<UTexture2D>(fmt::format("{}/{}", Folder, Name));
}

void LeagueIcons::Show(UImage* Image, FName IconName) {
    // When the image is missing or Load gives no texture, nothing is set and the present picture
    // stays.
    if (UTexture2D* Texture = Image ? Load(IconName) : nullptr) Image->SetBrushFromTexture(Texture);
}

std::vector<FName> LeagueIcons::ListNames() {
    std::vector<FName> Names;
    // Keeps what follows the last slash, which is the form Load expects: "Icons/Shield" gives
    // "Shield". In a path without a slash, rfind returns npos, adding 1 wraps to 0, and the whole
    // path is kept.
    for (const FString& Path : ListAssets(Folder, false)) Names.emplace_back(Path.substr(Path.rfind('/') + 1));
    return Names;
}

// ---- Icon popup's icon

void ULeagueIconPopupIconContainer::NativeConstruct() {
    Super::NativeConstruct();
    BindClick(mBtn, this, &ThisClass::OnClick);
}

void ULeagueIconPopupIconContainer::SetIconName(FName Name) {
    // The name is stored even if no texture loads for it, because a click reports the name and not
    // the picture.
    m_IconName = Name;
    LeagueIcons::Show(mLeagueIcon, Name);
}

void ULeagueIconPopupIconContainer::SetHighlighted(bool bHighlighted) {
    // The highlight never takes the pointer, so it cannot block the button, and Hidden keeps its
    // room in the layout.
    if (mHighlight) mHighlight->SetVisibility(bHighlighted ? EVisibility::HitTestInvisible : EVisibility::Hidden);
}

void ULeagueIconPopupIconContainer::OnClick() {
    ClickDelegate.ExecuteIfBound(m_IconName);
}

// ---- Applicant

void ULeaguePendingEntry::NativeConstruct() {
    BindClick(AcceptButton, this, &ThisClass::OnAcceptClick);
    BindClick(RejectButton, this, &ThisClass::OnRejectClick);
    Super::NativeConstruct();
}

void ULeaguePendingEntry::FillOutEntry() {
    if (m_Data) SetText(ProfileNameText, m_Data->Name);
}

// ---- Member

FText FighterName(FName CharacterId) {
    // None means there is no fighter, and gives blank text instead of the word "None".
    if (CharacterId.IsNone()) return {};
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const FText Name = Game && Game->m_CharacterLibrary && Game->GetUIAssetMgr()
                           ? Game->GetUIAssetMgr()->GetCharacterFullName(CharacterId)
                           : FText();
    // The ID itself is shown when the game, its character library or its asset manager is not
    // there, or when the name found is empty, so a given fighter never appears as a blank.
    return Name.IsEmpty() ? FText::FromString(CharacterId.ToString()) : Name;
}

// Two lines of text with the star count in the right number: level 40 with 1 star ends in "1
// star", while 0 or 3 stars use "stars".
FString EnemyStatsText(int32 Level, int32 Stars) {
    return fmt::format("Level {}\n{} {}", Level, Stars, Stars == 1 ? "star" : "stars");
}

FText RankText(ELeagueRank Rank) {
    switch (Rank) {
        case ELeagueRank::ELR_Pending: return GetGameText("League", "RankApplicant");
        case ELeagueRank::ELR_Member: return GetGameText("League", "RankMember");
        case ELeagueRank::ELR_Officer: return GetGameText("League", "RankOfficer");
        case ELeagueRank::ELR_Leader: return GetGameText("League", "Leader");
        // Catches every rank value not named above, so the function always returns a text.
        default: return GetGameText("League", "RankNone");
    }
}

void ULeagueRosterEntry::NativeConstruct() {
    Super::NativeConstruct();
    BindClick(EditButton, this, &ThisClass::OnEditClick);
    // Draws data that was set before construction; without data this does nothing.
    FillOutEntry();
}

void ULeagueRosterEntry::FillOutEntry() {
    if (!m_Data) return;
    SetText(ProfileNameText, fmt::format("{}: {}", m_Data->Name, RankText(m_Data->Rank).ToString()));
    SetText(LastOnlineText, FText::AsDateTime(m_Data->LastOnlineTime));
    if (CheckedInCheckbox) CheckedInCheckbox->SetIsChecked(m_Data->CheckedIn);
    // The rank only changes the red part of the tint, by 0.1 for each step of the enum, so index 3
    // gives 0.3. Reordering the enum would change the colours.
    if (RankImage) RankImage->SetColorAndOpacity({static_cast<float>(EnumIndex(m_Data->Rank)) * 0.1f, 1, 1, 1});
}

// memberRank is the rank of the person who would edit, while the row's own rank is in m_Data. A
// rank not handled here leaves the button as it was.
void ULeagueRosterEntry::SetEntryButtonState(ELeagueRank memberRank) {
    if (!EditButton) return;
    switch (memberRank) {
        case ELeagueRank::ELR_Leader: EditButton->SetIsEnabled(true); break;
        // What the back end lets an officer do: manage those below officers.
        case ELeagueRank::ELR_Officer:
            // Relies on the enum rising with authority: for an officer, a member's row is enabled,
            // and the row of another officer or the leader is not. A row without data is disabled.
            EditButton->SetIsEnabled(m_Data && m_Data->Rank < ELeagueRank::ELR_Officer);
            break;
        case ELeagueRank::ELR_Member: EditButton->SetIsEnabled(false); break;
        default: break;
    }
}

// ---- Search result

void ULeagueSearchEntry::NativeConstruct() {
    BindClick(ApplyButton, this, &ThisClass::OnApplyClick);
    FillOutEntry();
}

void ULeagueSearchEntry::FillOutEntry() {
    if (!m_Data) return;
    const FLeaguePublicData& League = *m_Data;
    SetText(NameText, League.Name);
    SetText(DescriptionText, League.IntroMessage);
    // An unset language is left blank, since converting None would print the word "None".
    SetText(LanguageText, League.LanguageName.IsNone() ? FString() : League.LanguageName.ToString());
    // AsNumber writes the figure in the player's locale, so 12500 reads "TV: 12,500" in English.
    SetText(ThreatValueText, FText::Format(FText::FromString("TV: {0}"), FText::AsNumber(League.TV)));
    SetText(MemberCountText,
            FText::Format(FText::FromString("Members: {0} / 30"), FText::AsNumber(League.CurrentMemberCount)));
    SetText(LeaderText, League.LeaderName);
    SetText(IDText, League.ID);
    SetText(TypeText,
            League.LeagueJoinability == ELeagueJoinability::ELJ_Application ? "TYPE: APPLICATION" : "TYPE: OPEN");
    // These are number widgets with their own setter, so each needs its own null check.
    if (ArmoryLevelText) ArmoryLevelText->SetTextFromInt(League.ArmoryUpgradeData.Level);
    if (PerksLevelText) PerksLevelText->SetTextFromInt(League.PerksUpgradeData.Level);
    LeagueIcons::Show(Icon, League.IconName);
}

void ULeagueSearchEntry::OnApplyClick() {
    // Passes the entry itself, so the listener can tell which result was clicked.
    ClickDelegate.ExecuteIfBound(this);
}

// ---- Perks

void UPerkEntry::NativeConstruct() {
    // Only binds the button; the tier that creates a perk entry fills it by an explicit call.
    BindClick(PerkButton, this, &ThisClass::OnButtonClicked);
}

void UPerkEntry::FillOutEntry() {
    if (!m_Data) return;
    const FPerkData& Perk = *m_Data;
    // A perk at its top level cannot be clicked. The button is only ever switched off here, which
    // works because a tier creates fresh entries each time it fills.
    if (PerkButton && Perk.CurrentLevel == Perk.MaxLevel) PerkButton->SetIsEnabled(false);
    const ULeagueManager* Leagues = UTalvornGameInstance::Get() && UTalvornGameInstance::Get()->GetPlayerProfile()
                                        ? UTalvornGameInstance::Get()->GetPlayerProfile()->GetLeagueManager()
                                        : nullptr;
    // The definition holds the perk's effects, while the data asset below holds title, picture and
    // general text. Without a league manager the definition is null and only the asset's text is
    // used.
    const FLeaguePerk* Definition = Leagues ? Leagues->FindPerkDefinition(Perk.PerkID) : nullptr;
    if (const UPerkDataAsset* Asset =
            Perk.DataAssetRef.IsNull() ? nullptr : Cast<UPerkDataAsset>(Perk.DataAssetRef.LoadObject())) {
        SetText(PerkNameText, Asset->Title);
        // Only the first effect is described, at the perk's current level. A perk with no
        // definition, no effects or a null first effect falls back to the asset's description.
        const UCharacterEffectDefinition* Effect = Definition && !Definition->data.CharacterEffects.empty()
                                                       ? Definition->data.CharacterEffects.front().Get()
                                                       : nullptr;
        SetText(PerkDescriptionText,
                Effect ? Effect->GetDescriptionText(Perk.CurrentLevel, nullptr) : Asset->Description);
        if (PerkImage) {
            if (UTexture2D* Picture = Asset->PerkImg.LoadSynchronous()) PerkImage->SetBrushFromTexture(Picture);
        }
    }
    // A perk without levels has nothing to fill.
    if (PerkProgressBar)
        PerkProgressBar->SetPercent(Perk.MaxLevel > 0 ? static_cast<float>(Perk.CurrentLevel) / Perk.MaxLevel : 0.0f);
    // At level 2 of 5 the bar above stands at 0.4 and this reads "2 / 5". The cast there is
    // needed, as integer division would give 0 until the last level.
    SetText(PerkProgressText, fmt::format("{} / {}", Perk.CurrentLevel, Perk.MaxLevel));
}

void UPerkEntry::OnButtonClicked() {
    // Hands over the shared perk data, not the widget, so the listener can keep it for as long as
    // it needs.
    if (m_Data) ClickDelegate.ExecuteIfBound(m_Data);
}

void UPerkTier::FillOutEntry() {
    if (!m_Data) return;
    if (m_Data->Locked) {
        SetText(LockedText, fmt::format("SPEND {} POINTS TO UNLOCK", m_Data->RequiredSpentAmount));
        if (LockedOverImage) {
            LockedOverImage->SetShown(true);
            // Half opacity lets the perks of a locked tier show through the cover.
            LockedOverImage->SetOpacity(0.5f);
        }
        if (LockedText) LockedText->SetShown(true);
    } else {
        // Put away explicitly, so that a tier that was locked at an earlier fill opens up when its
        // data says so.
        if (LockedText) LockedText->SetVisibility(EVisibility::Collapsed);
        if (LockedOverImage) LockedOverImage->SetVisibility(EVisibility::Collapsed);
    }
    m_Entries.clear();
    for (const std::shared_ptr<FPerkData>& Perk : m_Data->Perks) {
        auto* Entry = PerkBox && PerkEntryBlueprint
                          ? CreateWidget<UPerkEntry>(UTalvornGameInstance::Get(), PerkEntryBlueprint.Get())
                          : nullptr;
        // Creation needs the box and the blueprint, which are the same for each perk, so a failure
        // ends the loop instead of being tried again.
        if (!Entry) break;
        m_Entries.emplace_back(Entry);
        PerkBox->AddChild(Entry);
        // Data has to come before FillOutEntry, which returns at once without it.
        Entry->SetData(Perk);
        Entry->FillOutEntry();
    }
}

void UPerkTree::SetData(std::shared_ptr<FPerkTreeData> Data) {
    m_Data = std::move(Data);
    // Filling here means that the caller needs no second call after handing over a tree.
    FillOutEntry();
}

void UPerkTree::FillOutEntry() {
    m_Tiers.clear();
    if (!m_Data) return;
    for (const std::shared_ptr<FPerkTierData>& Tier : m_Data->Tiers) {
        auto* Row = TierBox && PerkTierBlueprint
                        ? CreateWidget<UPerkTier>(UTalvornGameInstance::Get(), PerkTierBlueprint.Get())
                        : nullptr;
        // Without a box or a blueprint no further row could be made either.
        if (!Row) break;
        m_Tiers.emplace_back(Row);
        TierBox->AddChild(Row);
        Row->SetData(Tier);
        // This call goes on to create the tier's perk entries, so one fill of the tree builds all
        // its levels.
        Row->FillOutEntry();
    }
}

// ---- Raid

void URaidEnemySetupEntry::NativeConstruct() {
    Super::NativeConstruct();
    BindClick(StartOrLogButton, this, &ThisClass::OnLogClicked);
    FillOutEntry();
}

void URaidEnemySetupEntry::FillOutEntry() {
    if (!m_Data) return;
    const FAIData& AI = m_Data->AIData;
    // The asset manager may be absent; the picture is then skipped while the texts below are still
    // written.
    const UUIAssetManager* Assets =
        UTalvornGameInstance::Get() ? UTalvornGameInstance::Get()->GetUIAssetMgr() : nullptr;
    // An enemy without a legend keeps the picture it had.
    if (const UUICharacterAssetLegend* Legend = Assets ? Assets->GetCharacterAssetLegend(AI.AICharacterID) : nullptr) {
        if (UTexture2D* Picture = Legend->BasicImg.LoadSynchronous(); Picture && EnemyImage)
            EnemyImage->SetBrushFromTexture(Picture);
    }
    // The button carries the enemy's name, or its ID if no name is found.
    SetText(StartOrLogButtonText, FighterName(AI.AICharacterID));
    SetText(CharStatsText, EnemyStatsText(AI.CharacterLevel, AI.StarRating));
    // Health of 0 or less counts as defeated. The mark lets clicks through, so the button below it
    // still works for a beaten enemy.
    if (DefeatedImage)
        DefeatedImage->SetVisibility(m_Data->HealthPercent > 0 ? EVisibility::Collapsed
                                                               : EVisibility::HitTestInvisible);
}

void URaidEnemySetupEntry::OnLogClicked() {
    // The listener gets the enemy's data, and a click before any data is set does nothing.
    if (m_Data) ClickDelegate.ExecuteIfBound(m_Data);
}

void URaidLogEntry::NativeConstruct() {
    Super::NativeConstruct();
    // Shows data given before construction; an entry still without data stays as laid out.
    FillOutEntry();
}

void URaidLogEntry::FillOutEntry() {
    if (!m_Data) return;
    SetText(ProfileNameText, m_Data->ProfileName);
    SetText(RankText, FText::AsNumber(m_Data->Rank));
    SetText(DamageText, FText::AsNumber(m_Data->Damage));
    SetText(TacticsText, FText::AsNumber(m_Data->TacticsApplied));
}

REFLECT(URaidEnemySetupEntry) {
    FIELDS(StartOrLogButton, StartOrLogButtonText, EnemyImage, DefeatedImage, CharStatsText);
    FUNCTIONS(FillOutEntry, OnLogClicked);
}

REFLECT(URaidLogEntry) {
    FIELDS(ProfileImage, ProfileNameText, RankText, DamageText, TacticsText);
    FUNCTIONS(FillOutEntry);
}

REFLECT(UPerkEntry) {
    FIELDS(PerkButton, PerkButtonText, PerkNameText, PerkDescriptionText, PerkProgressText, PerkProgressBar, PerkImage);
    FUNCTIONS(FillOutEntry, OnButtonClicked);
}

REFLECT(UPerkTier) {
    FIELDS(PerkEntryBlueprint, PerkBox, LockedOverImage, LockedText);
    FUNCTIONS(FillOutEntry);
}

REFLECT(UPerkTree) {
    FIELDS(PerkTierBlueprint, TierBox);
    FUNCTIONS(FillOutEntry);
}

REFLECT(ULeagueIconPopupIconContainer) {
    FIELDS(mHighlight, mLeagueIcon, mBtn);
    FUNCTIONS(SetIconName, GetIconName, SetHighlighted);
}

REFLECT(ULeaguePendingEntry) {
    FIELDS(AcceptButton, RejectButton, ProfileIconImage, ProfileNameText);
    FUNCTIONS(FillOutEntry);
}

REFLECT(ULeagueRosterEntry) {
    FIELDS(EditButton, ProfileIconImage, ProfileNameText, LastOnlineText, RankImage, CheckedInCheckbox);
    FUNCTIONS(FillOutEntry, SetEntryButtonState);
}

REFLECT(ULeagueRosterEntryButtons) {
    FIELDS(PromoteButton, DemoteButton, ViewRosterButton, TransferOwnerButton, KickButton, ManageButtonBox);
}

REFLECT(ULeagueSearchEntry) {
    FIELDS(Icon, NameText, ThreatValueText, MemberCountText, DescriptionText, LeaderText, RatingText, LanguageText,
           IDText, TypeText, ApplyButton, ArmoryLevelText, PerksLevelText);
    FUNCTIONS(FillOutEntry, OnApplyClick);
}
