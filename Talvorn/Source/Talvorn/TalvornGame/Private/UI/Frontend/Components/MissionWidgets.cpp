/*
 * Fills the mission and event widgets of the menus from their data objects. Each widget takes data
 * through SetData and copies it to the screen in its fill method, which runs once both the data
 * and the live widget are there. A remote mission entry turns its own state into the states of its
 * character slot and mission slot before it hands their data on. Running missions and events also
 * keep a repeating timer in m_Countdown, which asks for the server time and shows what is left.
 */
#include "UI/Frontend/Components/MissionWidgets.h"

#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/ItemData.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Texture.h"

namespace {

// Seconds between two refreshes of the shown time, not the length of a countdown.
constexpr float MissionCountdownSeconds = 0.25f;
constexpr float EventCountdownSeconds = 0.3f;

// Gives null when there is no game instance, for example late in shutdown, so callers test the
// result before use.
FTimerManager* GetGameTimers() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    return Game ? &Game->GetTimerManager() : nullptr;
}

}  // namespace

REFLECT(URemoteMissionDataAsset) {
    FIELDS(Title, Image);
}

REFLECT(URemoteMissionCharacterSlotData) {
    FIELDS(CurrentCharacter, State);
}

REFLECT(URemoteMissionMissionSlotData) {
    FIELDS(MissionInfo, TotalDuration, CompletionDateTime, State, UnlockLevel);
}

// Both slot objects are made with the entry as their owner, so a new entry already has somewhere
// for FillOutEntry to write the slot states.
URemoteMissionEntryData::URemoteMissionEntryData()
    : CharacterSlotData(NewObject<URemoteMissionCharacterSlotData>(this)),
      MissionSlotData(NewObject<URemoteMissionMissionSlotData>(this)) {}

REFLECT(URemoteMissionEntryData) {
    FIELDS(CharacterSlotData, MissionSlotData, State);
}

REFLECT(URemoteMissionsMenuData) {
    FIELDS(RemoteMissionEntries, CurrentUpgradeLevel, CurrentUpgradeBonuses, NextUpgradeType, CurrentUpgradeBonus,
           NextUpgradeBonus, NextUpgradePrice);
}

REFLECT(URemoteMissionsMissionSelectMenuData) {
    FIELDS(RemoteMissionSlots);
}

REFLECT(UObjectivesMenuData) {
    FIELDS(DailyObjectivesData, DailyObjectivesExpiration, NumNewDailyObjectives, LeagueObjectivesData,
           LeagueObjectivesExpiration, NumNewLeagueObjectives, AchievementData, NumNewAchievements);
}

REFLECT(UResourceMissionButtonData) {
    FIELDS(Difficulty, State, BattleData, MissionName, RewardsData, Background);
}

REFLECT(UResourceEventButtonData) {
    FIELDS(EventExpiration, EventTitle, EventDescription, MissionData, NumPlaysAvailable, State, EventBackground,
           EventIcon);
}

REFLECT(UResourceMissionsMenuDataObj) {
    FIELDS(DailyEventList);
}

REFLECT(FObjectiveData) {
    FIELDS(name, title, desc, numCompleted, numRequired, state, type, RewardsData);
}

REFLECT(UObjectiveEntryData) {
    FIELDS(FindMenuType, completionData);
}

REFLECT(FClaimDailyMissionRewardMenuResponse) {
    FIELDS(Result, Rewards);
}

REFLECT(URemoteMissionCharacterSlot) {
    FIELDS(mData);
    FUNCTIONS(SetData, GetState, FillOutEntry);
}

REFLECT(URemoteMissionMissionSlot) {
    FIELDS(mData, ClickDelegate);
    FUNCTIONS(SetData, GetState, FillOut, HandleClicked);
}

REFLECT(URemoteMissionEntry) {
    FIELDS(mData);
    FUNCTIONS(SetData, FillOutEntry);
}

REFLECT(UResourceEventButton) {
    FIELDS(DayOfWeekNameAbbreviation, Data);
    FUNCTIONS(SetData, FillOut);
}

REFLECT(UResourceMissionButton) {
    FIELDS(Data);
    FUNCTIONS(SetData, FillOut);
}

// ---- Remote mission: the character

void URemoteMissionCharacterSlot::NativeConstruct() {
    Super::NativeConstruct();
    // Data that came before the widget was live was stored by SetData but not shown; it is shown
    // here.
    if (mData) FillOutEntry();
}

void URemoteMissionCharacterSlot::SetData(URemoteMissionCharacterSlotData* Data) {
    mData = Data;
    // Before the widget is live this only stores the data, and NativeConstruct fills it in later.
    // The two calls may come in either order.
    if (mData && IsLive()) FillOutEntry();
}

ERemoteMissionCharacterSlotState URemoteMissionCharacterSlot::GetState() const {
    // A slot without data counts as Unassigned.
    return mData ? mData->State : ERemoteMissionCharacterSlotState::Unassigned;
}

void URemoteMissionCharacterSlot::FillOutEntry() {
    if (!mData) return;
    SetState(mData->State);
    const UCharacterCardData* Card = mData->CurrentCharacter;
    // An empty slot still gets its state above, but its names, threat and card are left untouched.
    if (!Card) return;
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const UUICharacterAssetLegend* Legend = Game ? Game->GetUIAssetMgr()->GetCharacterAssetLegend(Card->Name) : nullptr;
    SetBaseName(GetGameText("CharacterBaseNames", Card->BaseCharacterName));
    // A character without an asset legend gets an empty variant name, which also wipes the name of
    // the one shown before.
    SetVariantName(Legend ? Legend->VariantName : FText());
    SetThreat(Card->ThreatValue);
    SetCharacterCardSmall(mData->CurrentCharacter);
}

// ---- Remote mission: the mission

void URemoteMissionMissionSlot::NativeConstruct() {
    Super::NativeConstruct();
    if (mData) FillOut();
}

void URemoteMissionMissionSlot::NativeDestruct() {
    // The countdown repeats and calls into this widget, so it has to stop before the widget is
    // torn down.
    if (FTimerManager* Timers = GetGameTimers()) Timers->ClearTimer(m_Countdown);
    Super::NativeDestruct();
}

void URemoteMissionMissionSlot::SetData(URemoteMissionMissionSlotData* Data) {
    mData = Data;
    if (mData && IsLive()) FillOut();
}

ERemoteMissionMissionSlotState URemoteMissionMissionSlot::GetState() const {
    return mData ? mData->State : ERemoteMissionMissionSlotState::Unassigned;
}

// Can run many times on one widget, so each pass must replace what the last one left, the
// countdown included.
void URemoteMissionMissionSlot::FillOut() {
    if (!mData) return;
    using enum ERemoteMissionMissionSlotState;
    const FRemoteMission& Mission = mData->MissionInfo;
    SetState(mData->State);

    const auto* Looks = LoadAsset<URemoteMissionDataAsset>(Mission.UIData.ToString());
    // If the look asset can't be loaded, an empty title and a null image replace those of the
    // earlier mission.
    SetName(Looks ? Looks->Title : FText());
    SetBackgroundImage(Looks ? Looks->Image.LoadSynchronous() : nullptr);

    FTimerManager* Timers = GetGameTimers();
    // The slot may have been InProgress on the last fill. Without this, the old countdown would go
    // on writing over a state that shows a fixed duration.
    if (Timers) Timers->ClearTimer(m_Countdown);
    if (mData->State == Completed) {
        SetProgress(1.0f);
        SetDuration(mData->TotalDuration);
    } else if (mData->State == InProgress) {
        // A running mission shows no duration here; UpdateTimer supplies the remaining time on
        // each tick.
        if (Timers) Timers->SetTimer(m_Countdown, this, &ThisClass::UpdateTimer, MissionCountdownSeconds, true);
    } else {
        SetDuration(mData->TotalDuration);
    }
    SetThreat(Mission.MinThreatLevel);

    // The mission holds just an amount of soft currency, while the tile needs an item, so one is
    // built for it. A reward of 500 becomes a currency card with 500 on it.
    auto* Prize = NewObject<UCurrencyCardData>(this);
    Prize->CurrencyInfo = {ECurrencyType::SoftCurrency, Mission.SoftCurrencyReward};
    std::vector<TObjectPtr<UWidget>> Rewards;
    if (const UTalvornGameInstance* Game = UTalvornGameInstance::Get()) {
        // No game instance or no tile leaves the list empty, and the empty list is still passed on
        // below.
        if (UItemBase* Tile = Game->GetUIAssetMgr()->CreateRewardItemWidget(Prize, this)) Rewards.emplace_back(Tile);
    }
    SetRewards(Rewards);
}

// Shows the time left until CompletionDateTime. With completion at 12:00:00, a tick at 11:58:30
// shows 1 minute 30 seconds; a tick at 12:00:01 gives minus one second, which stops the timer and
// shows zero.
void URemoteMissionMissionSlot::UpdateTimer() {
    bool bValid = false;
    const FDateTime Now = GetOrvexServerTime(&bValid);
    // Without a valid server time this tick is skipped, but the timer keeps running and the next
    // tick tries again.
    if (!bValid || !mData) return;
    FTimespan Remaining = mData->CompletionDateTime - Now;
    if (Remaining <= FTimespan()) {
        if (FTimerManager* Timers = GetGameTimers()) Timers->ClearTimer(m_Countdown);
        Remaining = FTimespan();
    }
    SetTimer(Remaining, mData->TotalDuration);
}

void URemoteMissionMissionSlot::HandleClicked() {
    if (mData) ClickDelegate.ExecuteIfBound(mData);
}

// ---- Remote mission: the pair

void URemoteMissionEntry::NativeConstruct() {
    Super::NativeConstruct();
    if (mData) FillOutEntry();
}

void URemoteMissionEntry::SetData(URemoteMissionEntryData* Data) {
    mData = Data;
    if (mData && IsLive()) FillOutEntry();
}

// The entry's state is the master: it overwrites the state in both slot objects, so a value set on
// a slot directly is lost at the next fill. Started, for example, makes both slots InProgress,
// which is the state that starts the mission slot's countdown.
void URemoteMissionEntry::FillOutEntry() {
    if (!mData) return;
    using enum ERemoteMissionState;
    using Character = ERemoteMissionCharacterSlotState;
    using Mission = ERemoteMissionMissionSlotState;
    SetState(mData->State);

    // Stays empty for a state that no case below names, and the slots then keep the states they
    // had.
    std::optional<std::pair<Character, Mission>> Slots;
    switch (mData->State) {
        case Locked: Slots = {Character::Locked, Mission::Locked}; break;
        case Unassigned: Slots = {Character::Unassigned, Mission::Unassigned}; break;
        case Assigned: Slots = {Character::Assigned, Mission::Assigned}; break;
        case Started: Slots = {Character::InProgress, Mission::InProgress}; break;
        case Completed: Slots = {Character::Completed, Mission::Completed}; break;
    }
    if (Slots && mData->CharacterSlotData) mData->CharacterSlotData->State = Slots->first;
    if (Slots && mData->MissionSlotData) mData->MissionSlotData->State = Slots->second;
    // The slot states must be written before this hand-over, because a slot widget reads State
    // while it fills itself.
    SetCharacterData(mData->CharacterSlotData);
    SetMissionData(mData->MissionSlotData);
}

// ---- Resource missions

void UResourceEventButton::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UResourceEventButton::NativeDestruct() {
    if (FTimerManager* Timers = GetGameTimers()) Timers->ClearTimer(m_Countdown);
    Super::NativeDestruct();
}

void UResourceEventButton::SetData(UResourceEventButtonData* InData) {
    Data = InData;
    // IsValid also turns away an object that is already marked for destruction, which a plain null
    // test would let through.
    if (IsValid(Data) && IsLive()) FillOut();
}

void UResourceEventButton::FillOut() {
    if (!Data) return;
    SetState(Data->State);
    SetTitle(Data->EventTitle);
    SetDescription(Data->EventDescription);
    // A picture that fails to load leaves the current one in place, unlike the mission slot, which
    // passes the null on.
    if (UTexture2D* Background = Data->EventBackground.LoadSynchronous()) SetBackground(Background);
    if (UTexture2D* Icon = Data->EventIcon.LoadSynchronous()) SetRewardIcon(Icon);
    if (FTimerManager* Timers = GetGameTimers()) {
        // Every fill starts the countdown, whatever the state. Setting a timer on a handle already
        // in use replaces the old timer, so repeated fills don't pile up.
        Timers->SetTimer(m_Countdown, this, &ThisClass::UpdateTimer, EventCountdownSeconds, true);
    }
    SetMissionData(Data->MissionData);
    SetNumAvailablePlays(Data->NumPlaysAvailable);
}

void UResourceEventButton::UpdateTimer() {
    if (!Data) return;
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    // The end shown is worked out from the player's profile as well as the event's expiry. Without
    // a game instance a null profile is passed.
    const FDateTime Ends = GetEndOfPlayersDay(Game ? Game->GetPlayerProfile() : nullptr, Data->EventExpiration);
    // Clamped so that no negative time is shown: 30 seconds before the end gives 30 seconds, 10
    // seconds after it gives zero. The timer is not stopped at zero.
    SetTime(std::max(Ends - GetOrvexServerTime(), FTimespan()), Ends);
}

void UResourceMissionButton::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UResourceMissionButton::SetData(UResourceMissionButtonData* InData) {
    Data = InData;
    if (Data && IsLive()) FillOut();
}

// Nothing here changes with time, so this button has no timer to start or clear.
void UResourceMissionButton::FillOut() {
    if (!Data) return;
    SetState(Data->State);
    SetDifficulty(Data->Difficulty);
    SetRewards(Data->RewardsData);
    if (UTexture2D* Background = Data->Background.LoadSynchronous()) SetBackground(Background);
}
