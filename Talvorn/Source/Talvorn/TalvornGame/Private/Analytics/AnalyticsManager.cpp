/*
 * Collects facts about fights, operations, upgrades and balances in member fields through the Set
 * and Count calls, then sends them as named events to the default configured analytics provider.
 * The Record calls read whatever the fields hold at that moment, so the matching Set calls must
 * come first. Several of them clear what they used once the event is sent, so that the next event
 * does not inherit it. Wallet and account level events are driven by delegates of the online data
 * instead, and compare each new value with a cached one. The Add helpers build the attribute
 * lists, which lets the start and end events of one mode share the same names.
 */
#include "Analytics/AnalyticsManager.h"

#include "Analytics/Analytics.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/ItemData.h"
#include "Core/Strings.h"
#include "OnlineData/MainMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/UpgradeEntryData.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/Records/BattleRecords.h"
#include "Store/Price.h"

REFLECT(UAnalyticsManager) {
    FIELD(m_GameInstance);
    FIELD(m_OperationCharacter);
}

namespace {

/// The player combat component's state of a back dash.
constexpr int32 BackDashCombatState = 35;

// Attributes carry strings, so the Text overloads are the one place where values get their wire
// form. A float or double argument would be ambiguous between the int32 and bool overloads and
// needs a cast first.
FString Text(int32 Value) {
    return fmt::format("{}", Value);
}

// A string literal handed to Text would land here, since a pointer converts to bool, and come out
// as "true". Pass strings to the attribute directly.
FString Text(bool bValue) {
    return bValue ? "true" : "false";
}

/// A value's declared name without its enumeration's scope; "None" for a number that is no value.
template <CNamedEnum E>
FString Text(E Value) {
    // The number need not be a declared value: AddBattleAttributes, for one, casts a plain int32
    // to EDifficulty before calling this.
    const FString& Name = EnumName(Value);
    return Name.empty() ? FString("None") : Name;
}

/// Seconds as whole milliseconds, cut toward zero.
FString Milliseconds(float Seconds) {
    // The multiplication is done in double because of the literal 1000.0. For example, 12.3456
    // seconds becomes 12345.6 and is sent as "12345".
    return Text(static_cast<int32>(Seconds * 1000.0));
}

/// The four attributes of a character; empty, empty, "0", "0" when there is none.
void AddCharacterAttributes(FAnalyticsAttributes& Attributes, const FString& Prefix, const UCharacterCardData* Card) {
    // The prefix must bring its own trailing underscore: "character_0_" gives "character_0_id".
    // All four names are sent even without a card, so the shape of the event does not depend on
    // the team's size.
    Attributes.push_back({Prefix + "id", Card ? Card->Name.ToString() : FString()});
    Attributes.push_back({Prefix + "rank", Card ? Text(Card->CharacterTier) : FString()});
    Attributes.push_back({Prefix + "star", Text(Card ? Card->StarRating : 0)});
    Attributes.push_back({Prefix + "level", Text(Card ? Card->Level : 0)});
}

}  // namespace

// Must run before the online data reports balances or levels, because the subscriptions are made
// here. Without a game instance or its online data it returns early: the Record calls still work,
// but no wallet or level event comes from the delegates.
void UAnalyticsManager::Init(UTalvornGameInstance* GameInstance) {
    m_GameInstance = GameInstance;
    // The value -1 marks a balance or level not seen yet. It is set before subscribing, so the
    // first report becomes the baseline and does not look like a gain.
    m_CurrencyBalances.fill(-1);
    m_LastAccountLevel = -1;
    UOnlineGameData* OnlineGameData = GameInstance ? GameInstance->m_OnlineGameData.Get() : nullptr;
    if (!OnlineGameData) return;
    m_AccountLevelHandle = OnlineGameData->OnAccountLevelChanged.Add(this, &ThisClass::HandleAccountLevelChanged);
    m_CurrenciesHandle = OnlineGameData->OnCurrencyAmountsChanged.Add(this, &ThisClass::HandleCurrenciesChanged);
}

// The ids stay in place after the start event, so that the end event can repeat them, and are
// cleared once the campaign end has been sent.
void UAnalyticsManager::SetCampaignInfo(FName CampaignId, FName ChapterId, FName BattleId) {
    m_CampaignId = CampaignId.ToString();
    m_ChapterId = ChapterId.ToString();
    m_BattleId = BattleId.ToString();
}

// Call this before the fight, never during it: the reset also wipes the moves counted so far and
// the times from SetMatchTimes.
void UAnalyticsManager::SetBattleInfo(bool bSimulated, int32 Difficulty, int32 EnemyThreat, int32 TeamThreat) {
    // A fight whose end records nothing (one quit, a story or raid fight) must not lend its moves to the next end.
    ResetFightCounts();
    m_bSimulated = bSimulated;
    m_Difficulty = Difficulty;
    m_EnemyThreat = EnemyThreat;
    m_TeamThreat = TeamThreat;
}

// The score arrives apart from the ids in SetArenaInfo. Both must be set before an arena start is
// recorded, and both are cleared after the arena end.
void UAnalyticsManager::SetArenaScore(int32 Score) {
    m_ArenaScore = Score;
}

void UAnalyticsManager::SetArenaInfo(const FString& EnemyId, const FString& ShardId, const FString& SeasonId) {
    m_ArenaEnemyId = EnemyId;
    m_ArenaShardId = ShardId;
    m_ArenaSeasonId = SeasonId;
}

void UAnalyticsManager::SetMatchSummary(const FMatchSummary& Summary) {
    m_MatchSummary = Summary;
}

// Belongs between SetBattleInfo, which zeroes these fields, and RecordBattleEnd, which sends them.
// The automatic-play times stay in fractional seconds until they are sent, while the duration is
// cut to whole seconds here: 93.8 is kept as 93.
void UAnalyticsManager::SetMatchTimes(float AutoOnSeconds, float AutoOffSeconds, float DurationSeconds) {
    m_AutoOnTime = AutoOnSeconds;
    m_AutoOffTime = AutoOffSeconds;
    m_MatchDuration = static_cast<int32>(DurationSeconds);
}

// The values last until either operation event has been sent. The character is held in a field of
// its own, which this call does not touch.
void UAnalyticsManager::SetOperationInfo(const FString& OperationId, int32 Slot, int32 MinutesToComplete,
                                         int32 Threat) {
    m_OperationId = OperationId;
    m_OperationSlot = Slot;
    m_OperationMinutes = MinutesToComplete;
    m_OperationThreat = Threat;
}

// Call it after the start event and before the end event: recording the start would send the rush
// with the wrong event and then clear it.
void UAnalyticsManager::SetOperationRush(ECurrencyType Currency, int32 Amount, int32 MinutesLeft) {
    m_bOperationRushed = true;
    m_RushCurrency = Currency;
    m_RushAmount = Amount;
    m_RushMinutesLeft = MinutesLeft;
}

// No reset clears these four, so they hold until the next call, and a start and end with no call
// between them send the same numbers.
void UAnalyticsManager::SetResourceMissionInfo(int32 Attempt, int32 Level, int32 MaxLevelUnlocked, int32 BuyCount) {
    m_ResourceAttempt = Attempt;
    m_ResourceLevel = Level;
    m_ResourceMaxLevelUnlocked = MaxLevelUnlocked;
    m_ResourceBuyCount = BuyCount;
}

// Ignoring these two values keeps the last real menu for wallet events. If the player goes from
// some menu to the pre-fight menu, a balance change there is still credited to the former.
void UAnalyticsManager::SetLastMenu(EMenuType Menu) {
    if (Menu == EMenuType::EMT_None || Menu == EMenuType::EMT_PreFightMenu) return;
    m_LastMenu = Menu;
}

void UAnalyticsManager::CountAttack(ECombatAttackType Type) {
    switch (Type) {
        case ECombatAttackType::DashForwardAttack: ++m_CountAttackDash; break;
        case ECombatAttackType::JumpAttack: ++m_CountAttackJump; break;
        case ECombatAttackType::LowAttack: ++m_CountAttackLow; break;
        case ECombatAttackType::SpecialAttack1: ++m_CountSpecial1; break;
        case ECombatAttackType::SpecialAttack2: ++m_CountSpecial2; break;
        case ECombatAttackType::SuperMove: ++m_CountSupermove; break;
        // Counted as a projectile attack only. The back dash itself is counted by
        // CountCombatState, from the combat state and not from the attack type.
        case ECombatAttackType::ProjDashBackAttack: ++m_CountAttackProjectile; break;
        default: break;
    }
}

// Adds one for each call with the back dash state, so it should be told of state changes;
// reporting the current state every frame would count one dash many times.
void UAnalyticsManager::CountCombatState(int32 State) {
    if (State == BackDashCombatState) ++m_CountDashBack;
}

// Leaves all stored information in place, because RecordBattleEnd sends most of it again.
// Challenge and tutorial fights pass no attributes of their own, and a mode without a case sends
// nothing.
void UAnalyticsManager::RecordBattleStart(EGameModeType Mode) {
    FAnalyticsAttributes Attributes;
    switch (Mode) {
        case EGameModeType::Campaign:
            AddCampaignAttributes(Attributes);
            AddBattleAttributes(Attributes);
            AddTeamAttributes(Attributes, ETeamType::Singleplayer);
            RecordEvent("gm.sp.campaign.campaign_battle_start", Attributes);
            break;
        case EGameModeType::Resource:
            AddResourceMissionAttributes(Attributes);
            AddBattleAttributes(Attributes);
            AddTeamAttributes(Attributes, ETeamType::Singleplayer);
            RecordEvent("gm.sp.training.training_battle_start", Attributes);
            break;
        case EGameModeType::Challenge: RecordEvent("gm.sp.campaign.challenge_battle_start", Attributes); break;
        case EGameModeType::Arena:
            AddArenaAttributes(Attributes);
            AddBattleAttributes(Attributes);
            AddTeamAttributes(Attributes, ETeamType::Multiplayer);
            RecordEvent("gm.sp.arena.arena_battle_start", Attributes);
            break;
        case EGameModeType::Tutorial: RecordEvent("gm.sp.campaign.tutorial_battle_start", Attributes); break;
        default: break;
    }
}

// Attributes are copied into the list and the event is sent before any reset runs. Moving a reset
// up would send empty ids, zero counts and a lost fight.
void UAnalyticsManager::RecordBattleEnd(EGameModeType Mode) {
    FAnalyticsAttributes Attributes;
    // Shared by the three modes that report a full fight. It appends to the same list by
    // reference, so the mode's own attributes, added before the call, stay in front.
    const auto AddFightAttributes = [&](ETeamType Team) {
        AddBattleAttributes(Attributes);
        AddBattleResultAttributes(Attributes);
        AddMoveCountAttributes(Attributes);
        AddTeamAttributes(Attributes, Team);
    };
    switch (Mode) {
        case EGameModeType::Campaign:
            AddCampaignAttributes(Attributes);
            AddFightAttributes(ETeamType::Singleplayer);
            RecordEvent("gm.sp.campaign.campaign_battle_end", Attributes);
            ResetCampaignInfo();
            ResetBattleInfo();
            break;
        case EGameModeType::Resource:
            AddResourceMissionAttributes(Attributes);
            AddFightAttributes(ETeamType::Singleplayer);
            RecordEvent("gm.sp.training.training_battle_end", Attributes);
            ResetBattleInfo();
            break;
        case EGameModeType::Challenge: RecordEvent("gm.sp.campaign.challenge_battle_end", Attributes); break;
        case EGameModeType::Arena:
            AddArenaAttributes(Attributes);
            AddFightAttributes(ETeamType::Multiplayer);
            RecordEvent("gm.sp.arena.arena_battle_end", Attributes);
            ResetBattleInfo();
            ResetArenaInfo();
            break;
        case EGameModeType::Tutorial: RecordEvent("gm.sp.campaign.tutorial_battle_end", Attributes); break;
        default: break;
    }
}

void UAnalyticsManager::RecordTutorialStepComplete(const FString& Step) {
    RecordEvent("gm.sp.tutorial.tutorial_step_complete", {{"step", Step}});
}

void UAnalyticsManager::RecordOperationStart() {
    FAnalyticsAttributes Attributes;
    AddOperationAttributes(Attributes);
    AddOperationCharacterAttributes(Attributes);
    RecordEvent("gm.sp.operation.operation_start", Attributes);
    ResetOperationInfo();
}

// Needs the operation info and the character set afresh, even for an operation whose start was
// just recorded, because RecordOperationStart clears them.
void UAnalyticsManager::RecordOperationEnd() {
    FAnalyticsAttributes Attributes;
    AddOperationAttributes(Attributes);
    AddOperationCharacterAttributes(Attributes);
    RecordEvent("gm.sp.operation.operation_end", Attributes);
    ResetOperationInfo();
}

void UAnalyticsManager::RecordWalletChange(ECurrencyType Currency, int32 NewBalance) {
    // Guards the array access below against a currency whose number lies outside the cache, such
    // as a negative one. std::ssize is signed, so the comparison with a signed index is sound.
    if (EnumIndex(Currency) < 0 || EnumIndex(Currency) >= std::ssize(m_CurrencyBalances)) return;
    int32& Cached = m_CurrencyBalances[EnumIndex(Currency)];
    if (NewBalance == Cached) return;
    // The first known balance is only remembered. If 500 is reported first and 350 next, the first
    // sends nothing and the second sends a change of "-150" with the value "350".
    if (Cached == -1) {
        Cached = NewBalance;
        return;
    }
    // Balances are 32-bit on the wire too, so the difference wraps as the back end's would.
    const int32 Change = static_cast<int32>(static_cast<uint32>(NewBalance) - static_cast<uint32>(Cached));
    Cached = NewBalance;
    RecordEvent("gm.wallet.wallet_change", {{"curr_type", Text(Currency)},
                                            {"curr_change", Text(Change)},
                                            {"curr_val", Text(NewBalance)},
                                            {"last_menu", Text(m_LastMenu)},
                                            {"last_popup", Text(m_LastPopup)}});
    // A popup is credited with one wallet event only. When one update changes two currencies, the
    // first event names the popup and the second no longer does; the last menu is kept for both.
    m_LastPopup = EPopupType::EPT_None;
}

// Serves the profile and characters alike, told apart by the name "profile" in any letter case.
// The name is sent as character_levelup in both cases, so readers of the event must look at
// profile_levelup first.
void UAnalyticsManager::RecordLevelUp(const FString& Who, int32 NewLevel) {
    RecordEvent("gm.conversion.level_up", {{"profile_levelup", Text(EqualsIgnoreCase(Who, "profile"))},
                                           {"character_levelup", Who},
                                           {"new_level", Text(NewLevel)}});
}

// Every kind of upgrade ends here. The cost type is a string and not a currency, because gear
// upgrades send the word "gear" in its place.
void UAnalyticsManager::RecordUpgrade(const FString& Category, const FString& Type, const FString& Character,
                                      int32 Level, int32 Cost, const FString& CostType) {
    RecordEvent("gm.conversion.upgrade", {{"upgrade_category", Category},
                                          {"upgrade_type", Type},
                                          {"upgrade_level", Text(Level)},
                                          {"upgrade_character", Character},
                                          {"upgrade_cost", Text(Cost)},
                                          {"cost_type", CostType}});
}

// Sends at once and drops any pending upgrade. The level sent is the one being bought, so a skill
// at level 4 reports 5; call it before the skill's own level is raised. A price that is not a
// currency price is sent as cost 0 with the invalid currency's name.
void UAnalyticsManager::RecordSkillUpgrade(const USkillEntryData& Skill) {
    ResetPendingUpgrade();
    const auto* Price = Cast<UCurrencyPrice>(Skill.UpgradePrice.Get());
    RecordUpgrade("skill", Skill.SkillName.ToString(), Skill.CharacterID.ToString(), Skill.SkillLevel + 1,
                  Price ? Price->Amount : 0, Text(Price ? Price->CurrencyType : ECurrencyType::Invalid));
}

void UAnalyticsManager::RecordDailyReceived(const FString& DailyName) {
    RecordEvent("daily_received", {{"daily_name", DailyName}});
}

void UAnalyticsManager::RecordOutOfEnergy() {
    RecordEvent("gm.conversion.out_of_energy", {});
}

// Uses the provider's purchase call and not a named event, since real money goes with a currency
// code and a payment provider. The empty braces are the extra attributes, which stand before the
// price.
void UAnalyticsManager::RecordRealMoneyPurchase(const FString& ItemId, const FString& CurrencyCode,
                                                const FString& PaymentProvider, float Price) {
    if (const std::shared_ptr<IAnalyticsProvider> Provider = FAnalytics::Get().GetDefaultConfiguredProvider()) {
        Provider->RecordPurchase(ItemId, CurrencyCode, PaymentProvider, {}, Price);
    }
}

// First half of a two-step record: the price is noted now, and the new star count is supplied by
// RecordPendingStarPromotion. There is room for one pending upgrade, so setting another replaces
// it.
void UAnalyticsManager::SetPendingStarPromotion(const UCharacterCardData& Card, const UCurrencyPrice& Price) {
    ResetPendingUpgrade();
    m_PendingUpgrade.Category = "char";
    m_PendingUpgrade.Type = "star";
    m_PendingUpgrade.Character = Card.Name.ToString();
    m_PendingUpgrade.Cost = Price.Amount;
    m_PendingUpgrade.CostType = Text(Price.CurrencyType);
}

// Takes the level from the argument and not from the pending record, whose level
// SetPendingStarPromotion leaves unset. It does not check that anything is pending, so call it
// once for each promotion set.
void UAnalyticsManager::RecordPendingStarPromotion(int32 NewStars) {
    RecordUpgrade(m_PendingUpgrade.Category, m_PendingUpgrade.Type, m_PendingUpgrade.Character, NewStars,
                  m_PendingUpgrade.Cost, m_PendingUpgrade.CostType);
    ResetPendingUpgrade();
}

// Assigns the whole record, which leaves nothing of an earlier one and makes a separate reset
// unnecessary. Slot 2 gives the type "talent2".
void UAnalyticsManager::SetPendingTalentUnlock(FName CharacterName, int32 SlotNumber, const UCurrencyPrice& Price) {
    m_PendingUpgrade = {.Category = "talent",
                        .Type = "talent" + Text(SlotNumber),
                        .Character = CharacterName.ToString(),
                        .Level = 0,
                        .Cost = Price.Amount,
                        .CostType = Text(Price.CurrencyType)};
}

// For a pending record that is already complete, as SetPendingTalentUnlock leaves it. Star and
// gear upgrades need their own calls, which supply the values missing from the record.
void UAnalyticsManager::RecordPendingUpgrade() {
    RecordUpgrade(m_PendingUpgrade.Category, m_PendingUpgrade.Type, m_PendingUpgrade.Character, m_PendingUpgrade.Level,
                  m_PendingUpgrade.Cost, m_PendingUpgrade.CostType);
    ResetPendingUpgrade();
}

// Notes only which gear and whose it is, while the card is at hand. Level and cost follow in
// RecordPendingGearUpgrade.
void UAnalyticsManager::SetPendingGearUpgrade(const UGearCardData& Gear) {
    ResetPendingUpgrade();
    m_PendingUpgrade.Category = "gear";
    m_PendingUpgrade.Type = Gear.Name.ToString();
    m_PendingUpgrade.Character = Gear.CharacterName.ToString();
}

void UAnalyticsManager::RecordPendingGearUpgrade(int32 Level, int32 Cost) {
    RecordUpgrade(m_PendingUpgrade.Category, m_PendingUpgrade.Type, m_PendingUpgrade.Character, Level, Cost, "gear");
    ResetPendingUpgrade();
}

// Passes on the whole range of currencies at every update and leaves it to RecordWalletChange to
// drop the unchanged ones. The enumeration's numbers double as indexes into CurrencyAmounts, so it
// must have an entry for each currency from SoftCurrency up to MAX.
void UAnalyticsManager::HandleCurrenciesChanged(const FPersistentMenuData& Balances) {
    for (int32 Index = EnumIndex(ECurrencyType::SoftCurrency); Index < EnumIndex(ECurrencyType::MAX); ++Index) {
        RecordWalletChange(ECurrencyType(Index), Balances.CurrencyAmounts[Index]);
    }
}

// Reports of 7, 7 and 8 after Init lead to a single level-up, with 8: the first sets the baseline,
// the second is a repeat.
void UAnalyticsManager::HandleAccountLevelChanged(int32 Level) {
    if (Level == m_LastAccountLevel) return;
    if (m_LastAccountLevel != -1) RecordProfileLevelUp(Level);
    m_LastAccountLevel = Level;
}

// The provider is looked up for each event, and the shared pointer keeps it alive during the call.
// Without one the event is dropped silently, while callers still update and reset their state.
void UAnalyticsManager::RecordEvent(const FString& EventName, const FAnalyticsAttributes& Attributes) const {
    if (const std::shared_ptr<IAnalyticsProvider> Provider = FAnalytics::Get().GetDefaultConfiguredProvider()) {
        Provider->RecordEvent(EventName, Attributes);
    }
}

void UAnalyticsManager::AddCampaignAttributes(FAnalyticsAttributes& Attributes) const {
    Attributes.push_back({"campaign_id", m_CampaignId});
    Attributes.push_back({"campaign_chapter", m_ChapterId});
    Attributes.push_back({"campaign_battle", m_BattleId});
}

void UAnalyticsManager::AddBattleAttributes(FAnalyticsAttributes& Attributes) const {
    // A negative difficulty means there is none to report, and the attribute is left out
    // altogether. Despite its name, battle_heroic carries the name of the difficulty and not a
    // true or false.
    if (m_Difficulty >= 0) Attributes.push_back({"battle_heroic", Text(EDifficulty(m_Difficulty))});
    Attributes.push_back({"simulated", Text(m_bSimulated)});
    Attributes.push_back({"enemy_threat_value", Text(m_EnemyThreat)});
    Attributes.push_back({"team_threat_value", Text(m_TeamThreat)});
}

// Reads the team as it is at the time of the call, so a start and an end event can differ if the
// team is changed in between. If any object on the way to the profile is missing, the slots are
// sent as empty.
void UAnalyticsManager::AddTeamAttributes(FAnalyticsAttributes& Attributes, ETeamType Team) const {
    FCharacterCards Cards;
    if (m_GameInstance && m_GameInstance->m_CharacterLibrary && m_GameInstance->m_PlayerAccountManager) {
        if (const UPlayerProfile* Profile = m_GameInstance->m_PlayerAccountManager->GetPlayerProfile()) {
            Cards = m_GameInstance->m_CharacterLibrary->GetTeamSetCharacterCardData(Team, Profile);
            // Slots are numbered after the gaps are removed: a team of one card, a gap and another
            // card fills slots 0 and 1 and leaves slot 2 empty.
            std::erase(Cards, nullptr);
        }
    }
    // Three slots are sent whatever the number of cards, and cards beyond the third are left out.
    for (size_t Slot = 0; Slot < 3; ++Slot) {
        AddCharacterAttributes(Attributes, fmt::format("character_{}_", Slot),
                               Slot < Cards.size() ? Cards[Slot].Get() : nullptr);
    }
}

void UAnalyticsManager::AddResourceMissionAttributes(FAnalyticsAttributes& Attributes) const {
    Attributes.push_back({"attempt", Text(m_ResourceAttempt)});
    Attributes.push_back({"level", Text(m_ResourceLevel)});
    Attributes.push_back({"max_level_unlock", Text(m_ResourceMaxLevelUnlocked)});
    Attributes.push_back({"buy_count", Text(m_ResourceBuyCount)});
}

void UAnalyticsManager::AddArenaAttributes(FAnalyticsAttributes& Attributes) const {
    Attributes.push_back({"score", Text(m_ArenaScore)});
    Attributes.push_back({"enemy_id", m_ArenaEnemyId});
    Attributes.push_back({"shard_id", m_ArenaShardId});
    Attributes.push_back({"season_id", m_ArenaSeasonId});
}

void UAnalyticsManager::AddBattleResultAttributes(FAnalyticsAttributes& Attributes) const {
    // A simulated fight counts as won whatever the match summary says; only a fight that was
    // played depends on bPlayerWon.
    Attributes.push_back({"won", Text(m_bSimulated || m_MatchSummary.bPlayerWon)});
    Attributes.push_back({"count_tag", Text(m_CountTag)});
    Attributes.push_back({"count_clash", Text(m_CountClash)});
    Attributes.push_back({"auto_on", Milliseconds(m_AutoOnTime)});
    Attributes.push_back({"auto_off", Milliseconds(m_AutoOffTime)});
    // Whole seconds, unlike the two automatic-play times above, which are in milliseconds.
    Attributes.push_back({"match_duration", Text(m_MatchDuration)});
}

void UAnalyticsManager::AddMoveCountAttributes(FAnalyticsAttributes& Attributes) const {
    Attributes.push_back({"count_special1", Text(m_CountSpecial1)});
    Attributes.push_back({"count_special2", Text(m_CountSpecial2)});
    Attributes.push_back({"count_supermove", Text(m_CountSupermove)});
    Attributes.push_back({"count_block", Text(m_CountBlock)});
    Attributes.push_back({"count_attack_low", Text(m_CountAttackLow)});
    Attributes.push_back({"count_attack_jump", Text(m_CountAttackJump)});
    Attributes.push_back({"count_attack_dash", Text(m_CountAttackDash)});
    Attributes.push_back({"count_dash_back", Text(m_CountDashBack)});
    Attributes.push_back({"count_attack_projectile", Text(m_CountAttackProjectile)});
}

// The rush attributes are sent even when nothing was rushed; readers should take them as
// meaningful only if "rushed" is "true".
void UAnalyticsManager::AddOperationAttributes(FAnalyticsAttributes& Attributes) const {
    Attributes.push_back({"operation_id", m_OperationId});
    Attributes.push_back({"num_slot", Text(m_OperationSlot)});
    Attributes.push_back({"min_to_complete", Text(m_OperationMinutes)});
    Attributes.push_back({"mission_threat_val", Text(m_OperationThreat)});
    Attributes.push_back({"rushed", Text(m_bOperationRushed)});
    Attributes.push_back({"rush_currency", Text(m_RushCurrency)});
    Attributes.push_back({"rush_amount", Text(m_RushAmount)});
    Attributes.push_back({"rush_left", Text(m_RushMinutesLeft)});
}

void UAnalyticsManager::AddOperationCharacterAttributes(FAnalyticsAttributes& Attributes) const {
    // One character only, so the prefix has no slot number and the names are "character_id",
    // "character_rank" and so on.
    AddCharacterAttributes(Attributes, "character_", m_OperationCharacter.Get());
}

void UAnalyticsManager::ResetCampaignInfo() {
    m_CampaignId.clear();
    m_ChapterId.clear();
    m_BattleId.clear();
}

// Difficulty goes back to Normal and not to a negative number, so later events include
// battle_heroic until SetBattleInfo says otherwise.
void UAnalyticsManager::ResetBattleInfo() {
    m_Difficulty = EnumIndex(EDifficulty::Normal);
    m_bSimulated = false;
    m_EnemyThreat = 0;
    m_TeamThreat = 0;
    m_MatchSummary = {};
    ResetFightCounts();
}

// Kept apart from ResetBattleInfo because SetBattleInfo needs just this part. A new per-fight
// counter must be zeroed here, or it would run on into the next fight.
void UAnalyticsManager::ResetFightCounts() {
    m_CountAttackLow = m_CountAttackJump = m_CountAttackDash = m_CountAttackProjectile = m_CountDashBack = 0;
    m_CountSpecial1 = m_CountSpecial2 = m_CountSupermove = m_CountBlock = 0;
    m_AutoOnTime = m_AutoOffTime = 0.0f;
    m_MatchDuration = m_CountTag = m_CountClash = 0;
}

void UAnalyticsManager::ResetArenaInfo() {
    m_ArenaEnemyId.clear();
    m_ArenaShardId.clear();
    m_ArenaSeasonId.clear();
    m_ArenaScore = 0;
}

// Runs after the start event as well as the end event, so a rush or a character never carries over
// from one to the other.
void UAnalyticsManager::ResetOperationInfo() {
    m_OperationId.clear();
    m_OperationSlot = m_OperationMinutes = m_OperationThreat = 0;
    m_bOperationRushed = false;
    m_RushCurrency = ECurrencyType::Invalid;
    m_RushAmount = m_RushMinutesLeft = 0;
    m_OperationCharacter = nullptr;
}
