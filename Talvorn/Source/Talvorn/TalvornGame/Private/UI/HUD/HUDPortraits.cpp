/*
 * Shows one side's fighters as a column of tappable portraits. The column groups the fighters,
 * hands a group to each portrait, and reorders the portraits when RefreshSide is called for its
 * side. A portrait polls its group in TickHUD, picks one fighter to stand for it, and derives its
 * look from that fighter and the side's active one, from whom the cooldown and queued swap target
 * are read. A press on a player portrait asks the active fighter to tag the chosen one in.
 * BuildPortraitButtons must have filled the portraits before RefreshSide, which leaves those
 * without a fighter out of the box.
 */
#include "UI/HUD/HUDPortraits.h"

#include "App/PersistentGameData.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/CharacterHead.h"
#include "UI/Frontend/Components/FTUEHighlight.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/Texture.h"
#include "UI/WidgetAnimation.h"
#include "World/Audio/Sound.h"

namespace {

/// More kinds of opponent than this get smaller portraits.
constexpr size_t MaxFullSizePortraits = 3;

// The limits ascend and are inclusive, and the first that fits wins: 0.2 is Major, 0.5 is Medium
// and anything above 0.8 is None. KO needs zero or less, so a sliver of health still reads as
// Major.
EPortraitButtonDamageState GetDamageState(float Health) {
    using enum EPortraitButtonDamageState;
    for (const auto& [Limit, State] :
         {std::pair{0.0f, KO}, {0.2f, Major}, {0.4f, Heavy}, {0.6f, Medium}, {0.8f, Minor}}) {
        if (Health <= Limit) return State;
    }
    return None;
}

bool HasDOT(const ACombatCharacter& Fighter) {
    return Fighter.HasDOTOfElement(ECombatAttackElementType::None);
}

bool IsStanding(const ACombatCharacter* Fighter) {
    return Fighter && Fighter->IsAlive();
}

}  // namespace

// ---- The class emblem

REFLECT(UUMGHUDClassIcon) {
    FIELDS(mCharacterClassImage, ClassIcons, CurrentCharacter);
}

void UUMGHUDClassIcon::SetCharacter(ACombatCharacter& Fighter) {
    CurrentCharacter = &Fighter;
    if (mCharacterClassImage) {
        mCharacterClassImage->SetBrushFromTexture(ValueAt(ClassIcons, EnumIndex(Fighter.CharacterClass)));
    }
}

// A fighter on the bench counts as having no advantage here, whatever its class; the small arrow
// on the portrait covers that case.
void UUMGHUDClassIcon::UpdateAdvantage() const {
    const bool bAdvantaged =
        CurrentCharacter && CurrentCharacter->IsActiveTeamCharacter() && CurrentCharacter->HasClassAdvantageOverEnemy();
    bAdvantaged ? SetAdvantaged() : SetNoAdvantage();
}

// ---- One portrait

REFLECT(UUMGHUDPortraitButton) {
    FIELDS(OnTapSound, mCharacterHead, mPortraitButton, mPortraitCountTxt, mDebugStatText, mOverlay, mClassIcon,
           mClassSmallArrow, mSwapCooldown, mDisabledLock, FTUEHightLightBP, MyCharacters, mFTUEHightLight,
           ClassSmallArrowAnimation, IsPlayer);
    FUNCTIONS(OnPortraitButtonPress, SetClassSmallArrowAnimation);
}

void UUMGHUDPortraitButton::Initialize() {
    Super::Initialize();
    if (mPortraitButton) mPortraitButton->OnPressed.Add(this, &ThisClass::OnPortraitButtonPress);
}

// Picks who stands for the group: the member in the fight, else the first one still alive, else
// the last one, so that a beaten group keeps a face. The result is null for an empty group, and
// callers have to check for it.
ACombatCharacter* UUMGHUDPortraitButton::GetCurrentCharacter() const {
    for (ACombatCharacter* Fighter : MyCharacters) {
        if (Fighter && Fighter->IsActiveInFight()) return Fighter;
    }
    if (const auto Standing = std::ranges::find_if(MyCharacters, IsStanding); Standing != MyCharacters.end()) {
        return *Standing;
    }
    return MyCharacters.empty() ? nullptr : MyCharacters.back().Get();
}

void UUMGHUDPortraitButton::SetCharacters(const FFighterList& Fighters) {
    // Compares pointers in order, so handing over the same group again leaves the portrait
    // untouched, while the same fighters in another order count as a change.
    if (std::ranges::equal(Fighters, MyCharacters, [](const auto& A, const auto& B) { return A.Get() == B.Get(); })) {
        return;
    }
    MyCharacters = Fighters;
    ACombatCharacter* Fighter = GetCurrentCharacter();
    if (!Fighter) return;
    // Has to precede UpdateStates, which uses IsPlayer to find the active fighter. The column does
    // not set the side on portraits it creates, so it is learned from the fighter.
    IsPlayer = Fighter->IsPlayerCharacter();
    UpdateStates();
    if (mCharacterHead) mCharacterHead->SetData(Fighter->CharacterType, Fighter->CharacterTier, Fighter->VisualVariant);
    if (mClassIcon) mClassIcon->SetCharacter(*Fighter);
}

void UUMGHUDPortraitButton::TickHUD(const FGeometry&, float) {
    UpdateStates();
}

void UUMGHUDPortraitButton::UpdateStates() {
    const ACombatCharacter* Fighter = GetCurrentCharacter();
    const ACombatCharacter* InRing = GetActiveFighter(IsPlayer);
    if (!Fighter || !InRing) return;
    UpdateMultipleState();
    UpdateActiveState(*Fighter, *InRing);
    const FOverTime OverTime{HasDOT(*Fighter), Fighter->HasActiveHOT()};
    UpdateHealthStates(*Fighter, OverTime);
    UpdateSwapStates(*Fighter, *InRing, OverTime);
}

void UUMGHUDPortraitButton::UpdateMultipleState() {
    const auto Standing = static_cast<int32>(std::ranges::count_if(MyCharacters, IsStanding));
    // The count is exchanged last in the condition, so ShownCount only moves when the text is
    // really written. A drop to one survivor leaves the old number in place, since the Single
    // state takes over from there.
    if (Standing > 1 && mPortraitCountTxt && std::exchange(ShownCount, Standing) != Standing) {
        mPortraitCountTxt->SetTextFromInt(Standing);
    }
    if (Change(MultipleState, Standing > 1 ? EPortraitMultipleState::Multiple : EPortraitMultipleState::Single)) {
        SetMultipleState(MultipleState);
    }
}

// The order of the tests is the priority: being in the fight beats being queued, and for the
// player's side SwapDisabled beats availability. The opponent's side has no Disabled state and
// shows a barred swap as inactive, with separate 4x variants for compact portraits.
EPortraitActiveState UUMGHUDPortraitButton::ChooseActiveState(const ACombatCharacter& Fighter,
                                                              const ACombatCharacter& InRing) const {
    using enum EPortraitActiveState;
    if (Fighter.IsActiveTeamCharacter() || Fighter.IsReplacementActive()) {
        return IsPlayer ? ActiveTopPortrait : AIActiveTopPortrait;
    }
    // Before combat starts nobody can swap yet, but the portraits should not look barred, so
    // availability is taken for granted.
    const bool bAvailable = !GetFight()->bCombatStarted || (InRing.CanSwap() && Fighter.CanSwap());
    if (IsPlayer) {
        if (Fighter.CanAcceptInput()) return Queued;
        return SwapDisabled ? Disabled : bAvailable ? Active : InActive;
    }
    if (Fighter.CanAcceptInput()) return bCompact ? AIQueued4x : AIQueued;
    if (SwapDisabled || !bAvailable) return bCompact ? AIInActive4x : AIInActive;
    return bCompact ? AIActive4x : AIActive;
}

void UUMGHUDPortraitButton::UpdateActiveState(const ACombatCharacter& Fighter, const ACombatCharacter& InRing) {
    // Kept because Change overwrites ActiveState, and SetActiveState wants both ends of the
    // transition.
    const EPortraitActiveState Previous = ActiveState;
    if (!Change(ActiveState, ChooseActiveState(Fighter, InRing))) return;
    SetVisibilityOf(mDisabledLock, ActiveState == EPortraitActiveState::Disabled ? EVisibility::HitTestInvisible
                                                                                 : EVisibility::Collapsed);
    SetActiveState(ActiveState, Previous);
}

void UUMGHUDPortraitButton::UpdateHealthStates(const ACombatCharacter& Fighter, FOverTime OverTime) {
    if (Change(DamageState, GetDamageState(Fighter.GetHealthPercentage()))) SetDamageState(DamageState);
    if (!mCharacterHead) return;
    using enum ECharacterHeadStatusState;
    const bool bHurt = DamageState != EPortraitButtonDamageState::None;
    // Damage over time outranks healing, which outranks plain damage: a fighter at half health
    // with both effects running shows DOT. This is set on each update, not just on a change.
    mCharacterHead->SetStatusState(OverTime.bDOT ? DOT : OverTime.bHOT ? Heal : bHurt ? Damaged : Default);
}

void UUMGHUDPortraitButton::UpdateSwapStates(const ACombatCharacter& Fighter, const ACombatCharacter& InRing,
                                             FOverTime OverTime) {
    if (mSwapCooldown) {
        // The fraction still to wait: 3 seconds left of 12 fills a quarter. A swap without a
        // cooldown would divide by zero, hence the test.
        const float Cooldown = InRing.SwapCooldown > 0 ? InRing.SwapCooldownRemaining / InRing.SwapCooldown : 0.0f;
        const bool bBarred = SwapDisabled || !Fighter.IsAlive();
        // The fighter in the ring is drawn with no cooldown, and one that cannot come in, being
        // dead or locked, is drawn fully covered however little time is left.
        mSwapCooldown->SetPercent(Fighter.IsActiveTeamCharacter() ? 0.0f : bBarred ? 1.0f : Cooldown);
    }
    using enum EPortraitFlashingState;
    const bool bIsNext = InRing.CanAcceptInput() && InRing.GetSwapTarget() == &Fighter;
    // A queued swap hides the flashing for effects over time, so the player can see who comes next
    // even when that fighter is burning or healing.
    if (Change(FlashingState, bIsNext ? SwapQueued : OverTime.bDOT || OverTime.bHOT ? DOT_HOT : None)) {
        SetFlashingState(FlashingState);
    }
}

// The press goes to the group's current representative, so the checks cover both ends: the one
// coming in must be able to tag in and the one in the ring must be able to swap. The tap sound
// plays only once all of them have passed.
void UUMGHUDPortraitButton::OnPortraitButtonPress() {
    ACombatCharacter* InRing = GetActiveFighter(IsPlayer);
    ACombatCharacter* Fighter = GetCurrentCharacter();
    // The opponent's portraits are not the player's to press.
    if (!IsPlayer || SwapDisabled || !InRing || !Fighter || !Fighter->CanTagIn() || !InRing->CanSwap()) return;
    PlayHUDSound(OnTapSound);
    InRing->AttemptTagAttackSwap(Fighter, false);
}

// Runs from RefreshSide and not from the tick, so the arrow and the emblem change only when the
// side is refreshed. The arrow marks a living bench fighter who would have the class advantage.
void UUMGHUDPortraitButton::UpdateClassAdvantage(const ACombatCharacter& Fighter) {
    const bool bWorthASwap =
        !SwapDisabled && Fighter.IsAlive() && !Fighter.IsActiveTeamCharacter() && Fighter.HasClassAdvantageOverEnemy();
    SetVisibilityOf(mClassSmallArrow, bWorthASwap ? EVisibility::HitTestInvisible : EVisibility::Collapsed);
    bWorthASwap ? PlayLooping(ClassSmallArrowAnimation) : StopAnimation(ClassSmallArrowAnimation);
    if (mClassIcon) mClassIcon->UpdateAdvantage();
}

void UUMGHUDPortraitButton::SetSwapHighlight(bool bOn) {
    if (!bOn) {
        if (mFTUEHightLight) mFTUEHightLight->TutorialOutro();
        return;
    }
    if (UFTUEHighlight* Highlight = MakeTutorialHighlight(mFTUEHightLight, FTUEHightLightBP, "SmallCard", mOverlay)) {
        Highlight->TutorialIntro();
    }
}

// ---- The column

REFLECT(UUMGHUDPortraits) {
    FIELDS(PortraitButtonBluePrint, mPortraitButton, mPortraitsBox, IsPlayer, MyPortraitButtons);
}

void UUMGHUDPortraits::Initialize() {
    Super::Initialize();
    if (mPortraitButton) MyPortraitButtons = {mPortraitButton};
}

// The player's side gets one group per fighter. Opponents are gathered by CharacterType in order
// of first appearance in the definitions: types A, B, A give a group with the A fighters and then
// one with the B fighters. A type with nobody in the team list gets no group.
std::vector<FFighterList> UUMGHUDPortraits::GroupFighters(const ACombatGameMode& Fight) const {
    std::vector<FFighterList> Groups;
    if (IsPlayer) {
        for (ACombatCharacter* Fighter : Fight.GetTeamList(true)) Groups.push_back({Fighter});
        return Groups;
    }
    std::vector<FName> Seen;
    for (const FCharacterDefinition& Definition : UPersistentGameData::Get().CurrentAICharDefinitions) {
        if (HasElement(Seen, Definition.CharacterType)) continue;
        Seen.push_back(Definition.CharacterType);
        FFighterList Group;
        std::ranges::copy_if(Fight.GetTeamList(false), std::back_inserter(Group), [&](const ACombatCharacter* Fighter) {
            return Fighter && Fighter->CharacterType == Definition.CharacterType;
        });
        if (!Group.empty()) Groups.push_back(Group);
    }
    return Groups;
}

void UUMGHUDPortraits::BuildPortraitButtons() {
    const ACombatGameMode* Fight = GetFight();
    if (!Fight) return;
    const std::vector<FFighterList> Groups = GroupFighters(*Fight);
    // Portraits are only ever added, so those placed in the widget beforehand or left from an
    // earlier build are reused. A failed creation ends the loop, which would otherwise never reach
    // the target.
    while (MyPortraitButtons.size() < Groups.size()) {
        auto* Portrait = CreateWidget<UUMGHUDPortraitButton>(this, PortraitButtonBluePrint);
        if (!Portrait) break;
        Portrait->HAlign = EHorizontalAlignment::Left;
        MyPortraitButtons.push_back(Portrait);
        if (mPortraitsBox) mPortraitsBox->AddChild(Portrait);
    }
    for (size_t Index = 0; Index < MyPortraitButtons.size(); ++Index) {
        // Must be set before SetCharacters, whose state update already chooses between the normal
        // and the 4x states. Three groups of opponents stay full size; a fourth makes all of them
        // compact.
        MyPortraitButtons[Index]->bCompact = !IsPlayer && Groups.size() > MaxFullSizePortraits;
        // There can be more portraits than groups, so the index may run past the end of Groups and
        // the lookup goes through ValueAt rather than a plain subscript.
        MyPortraitButtons[Index]->SetCharacters(ValueAt(Groups, Index));
    }
}

// Swaps the active fighter's portrait with the top one instead of shifting the rest down. With A,
// B, C and C coming in the order is C, B, A. Nothing moves if the fighter is already on top or in
// no portrait.
void UUMGHUDPortraits::MoveToTop(const ACombatCharacter* Fighter) {
    const auto Found = std::ranges::find_if(MyPortraitButtons, [Fighter](const UUMGHUDPortraitButton* Portrait) {
        return std::ranges::count(Portrait->MyCharacters, Fighter, &TObjectPtr<ACombatCharacter>::Get) > 0;
    });
    if (Found == MyPortraitButtons.end() || Found == MyPortraitButtons.begin()) return;
    std::iter_swap(Found, MyPortraitButtons.begin());
    // The portrait that was on top goes to the end when it has nobody left.
    if (std::ranges::none_of((*Found)->MyCharacters, IsStanding))
        std::rotate(Found, Found + 1, MyPortraitButtons.end());
}

void UUMGHUDPortraits::RefreshSide(bool bPlayerSide) {
    if (bPlayerSide != IsPlayer) return;
    MoveToTop(GetActiveFighter(IsPlayer));
    for (UUMGHUDPortraitButton* Portrait : MyPortraitButtons) {
        const ACombatCharacter* Fighter = Portrait->GetCurrentCharacter();
        // Taking each portrait out and adding it again puts it at the end of the box, so after the
        // loop the box follows the order of MyPortraitButtons. Portraits without a fighter stay
        // out.
        Portrait->RemoveFromParent();
        if (!Fighter) continue;
        if (mPortraitsBox) mPortraitsBox->AddChild(Portrait);
        if (IsPlayer) Portrait->UpdateClassAdvantage(*Fighter);
    }
    // The top portrait may have changed, and during the early lessons it is the only one visible,
    // so visibility is applied again. The mode is the same as before, which keeps the swap
    // highlight from being replayed.
    SetTutorialMode(TutorialMode);
}

void UUMGHUDPortraits::SetTutorialMode(ECombatTutorialMode Mode) {
    using enum ECombatTutorialMode;
    // Relies on the declared order of the enumerators: a lesson inserted between PreFight1 and
    // PostBlock hides the bench as well.
    const auto IsBenchHidden = [](ECombatTutorialMode Lesson) { return Lesson >= PreFight1 && Lesson <= PostBlock; };
    const ECombatTutorialMode Previous = std::exchange(TutorialMode, Mode);
    const bool bIsNew = Previous != Mode;
    for (UUMGHUDPortraitButton* Portrait : MyPortraitButtons) {
        if (IsBenchHidden(Mode)) {
            const bool bIsTop = Portrait == MyPortraitButtons.front().Get();
            Portrait->SetVisibility(bIsTop ? EVisibility::SelfHitTestInvisible : EVisibility::Collapsed);
            continue;
        }
        // The bench comes back once the lessons that hid it are over, or the tag lesson would have nothing to tap.
        if (IsBenchHidden(Previous)) Portrait->SetVisibility(EVisibility::SelfHitTestInvisible);
        if (IsPlayer && bIsNew && (Mode == Swap_PirouelText || Mode == PostSwap)) {
            const ACombatCharacter* Fighter = Portrait->GetCurrentCharacter();
            if (Fighter && Fighter->CharacterType == "Pirouel_A") Portrait->SetSwapHighlight(Mode == Swap_PirouelText);
        }
    }
}
