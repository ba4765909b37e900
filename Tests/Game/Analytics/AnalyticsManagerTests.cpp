/*
 * Drives UAnalyticsManager directly and checks the name, attributes, order and number of the
 * events that reach a recording provider. Setters and counters fill a context for a battle,
 * operation or upgrade, and a later Record call turns it into one event. The tests therefore set
 * up first and record afterwards, and often record a second time to see what was cleared. Wallet
 * and account level work by comparison with the last values seen, so the first update sends
 * nothing. Most tests use a manager without a game; the last two use a logged-in game, where teams
 * and balances come from the profile.
 */
#include <gtest/gtest.h>

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/ItemData.h"
#include "OnlineData/MainMenuData.h"
#include "OnlineData/UpgradeEntryData.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/BattleRecords.h"
#include "Store/Price.h"
#include "Support/Engine/RecordingAnalytics.h"
#include "Support/Game/OnlineGame.h"

namespace {

using FEvent = FRecordingAnalyticsProvider::FEvent;

/// "name=value" for each attribute, separated by blanks.
FString Describe(const FAnalyticsAttributes& Attributes) {
    // The text keeps the order of the attributes, so comparing it also pins that order. An empty
    // value still shows as "name=".
    FString Text;
    for (const FAnalyticsEventAttribute& Attribute : Attributes) {
        Text += fmt::format("{}{}={}", Text.empty() ? "" : " ", Attribute.AttrName, Attribute.AttrValue);
    }
    return Text;
}

// The marker keeps an attribute that was not sent apart from one sent with an empty value; the
// tests expect both cases.
FString Value(const FEvent& Event, std::string_view Name) {
    return FRecordingAnalyticsProvider::Find(Event, Name).value_or("<absent>");
}

// Currencies that are not listed keep the default amount of the data, which the wallet test relies
// on to see energy rise from 0.
FPersistentMenuData Balances(std::initializer_list<std::pair<ECurrencyType, int32>> Amounts) {
    FPersistentMenuData Data;
    for (const auto& [Currency, Amount] : Amounts) Data.CurrencyAmounts[EnumIndex(Currency)] = Amount;
    return Data;
}

// The manager gets no game instance, so no profile stands behind it and the team slots stay empty.
// Recorded is declared before Manager, so it is constructed first and destroyed last.
class AnalyticsManager : public testing::Test {
protected:
    AnalyticsManager() : Manager(NewObject<UAnalyticsManager>()) { Manager->Init(nullptr); }

    // This is the provider's own list, not a copy: clearing it between cases really empties the
    // recording.
    std::vector<FEvent>& Events() { return Recorded.Provider().Events; }

    FRecordedAnalytics Recorded;
    TObjectPtr<UAnalyticsManager> Manager;
};

}  // namespace

// An event is sent for each currency whose amount differs from the cached one, and the cache then
// takes the new amount.
TEST_F(AnalyticsManager, WalletChangesCountFromTheFirstBalancesSeen) {
    using enum ECurrencyType;
    Manager->SetLastMenu(EMenuType::EMT_MainMenu);
    Manager->HandleCurrenciesChanged(Balances({{SoftCurrency, 100}, {HardCurrency, 5}}));
    EXPECT_TRUE(Events().empty()) << "the first balances only fill the cache";

    // The same amounts again give differences of 0, which send no event.
    Manager->HandleCurrenciesChanged(Balances({{SoftCurrency, 100}, {HardCurrency, 5}}));
    EXPECT_TRUE(Events().empty());

    Manager->SetLastMenu(EMenuType::EMT_PreFightMenu);
    // The popup is used up by one event: the soft currency change names it, and the energy change
    // from the same update already says EPT_None.
    Manager->m_LastPopup = EPopupType::EPT_GenericOKPopup;
    // Against the cache this is 40 - 100 = -60 for soft and 7 - 0 = 7 for energy. Hard stays at 5
    // and sends nothing, so two events follow.
    Manager->HandleCurrenciesChanged(Balances({{SoftCurrency, 40}, {HardCurrency, 5}, {AccountEnergy, 7}}));
    // These amounts are compared with the update just before, not with the first one: 100 - 40 =
    // 60, 12 - 5 = 7 and 6 - 7 = -1.
    Manager->HandleCurrenciesChanged(Balances({{SoftCurrency, 100}, {HardCurrency, 12}, {AccountEnergy, 6}}));

    std::vector<FString> Seen;
    for (const FEvent& Event : Events()) {
        EXPECT_EQ(Event.Name, "gm.wallet.wallet_change");
        Seen.push_back(Describe(Event.Attributes));
    }
    // Every currency was seen in the first update, energy at 0; the pre-fight menu is passed over.
    EXPECT_EQ(Seen, (std::vector<FString>{
                        "curr_type=SoftCurrency curr_change=-60 curr_val=40 last_menu=EMT_MainMenu "
                        "last_popup=EPT_GenericOKPopup",
                        "curr_type=AccountEnergy curr_change=7 curr_val=7 last_menu=EMT_MainMenu last_popup=EPT_None",
                        "curr_type=SoftCurrency curr_change=60 curr_val=100 last_menu=EMT_MainMenu last_popup=EPT_None",
                        "curr_type=HardCurrency curr_change=7 curr_val=12 last_menu=EMT_MainMenu last_popup=EPT_None",
                        "curr_type=AccountEnergy curr_change=-1 curr_val=6 last_menu=EMT_MainMenu last_popup=EPT_None",
                    }));
}

// Start and end share one context. The start leaves it in place for the end, and the end sends it
// together with the counts and then resets it.
TEST_F(AnalyticsManager, ACampaignBattleCarriesItsContextAndTheEndClearsIt) {
    Manager->SetCampaignInfo("Chapter1", "Chapter1", "Battle3");
    // The arguments are the simulated flag, the difficulty index, the enemy threat and the team
    // threat, as the expected simulated=false, 120 and 95 show. This call comes before the
    // counting because it also resets the counters.
    Manager->SetBattleInfo(false, EnumIndex(EDifficulty::Heroic), 120, 95);
    Manager->RecordBattleStart(EGameModeType::Campaign);
    // The two low attacks give count_attack_low=2 and SpecialAttack2 gives count_special2=1.
    // NormalAttack has no attribute of its own in the end event.
    for (ECombatAttackType Type :
         {ECombatAttackType::LowAttack, ECombatAttackType::LowAttack, ECombatAttackType::SpecialAttack2,
          ECombatAttackType::ProjDashBackAttack, ECombatAttackType::NormalAttack, ECombatAttackType::TagAttack}) {
        Manager->CountAttack(Type);
    }
    Manager->CountBlock();
    // Together with the TagAttack above this still gives count_tag=1, so a tag is not counted
    // twice.
    Manager->CountTag();
    Manager->CountClash();
    // The two states and the ProjDashBackAttack above add up to a single count_dash_back and a
    // single count_attack_projectile. Counting both states as moves would raise the expected
    // numbers.
    Manager->CountCombatState(35);
    Manager->CountCombatState(36);
    Manager->SetMatchSummary({.bPlayerWon = true});
    // The first two times are sent in milliseconds and the last in seconds, with fractions cut off
    // rather than rounded: 2.5 becomes 2500, 0.0015 becomes 1 and 59.9 becomes 59.
    Manager->SetMatchTimes(2.5f, 0.0015f, 59.9f);
    Manager->RecordBattleEnd(EGameModeType::Campaign);
    // Nothing is set between the two ends, so this second event shows the state that the first one
    // left behind.
    Manager->RecordBattleEnd(EGameModeType::Campaign);

    // An end without a matching start is still sent, which makes three events.
    ASSERT_EQ(Events().size(), 3u);
    // Without a game instance there is no team: every slot is empty.
    const FString NoTeam =
        "character_0_id= character_0_rank= character_0_star=0 character_0_level=0 character_1_id= character_1_rank= "
        "character_1_star=0 character_1_level=0 character_2_id= character_2_rank= character_2_star=0 "
        "character_2_level=0";
    EXPECT_EQ(Events()[0].Name, "gm.sp.campaign.campaign_battle_start");
    EXPECT_EQ(Describe(Events()[0].Attributes),
              "campaign_id=Chapter1 campaign_chapter=Chapter1 campaign_battle=Battle3 battle_heroic=Heroic "
              "simulated=false enemy_threat_value=120 team_threat_value=95 " +
                  NoTeam);
    EXPECT_EQ(Events()[1].Name, "gm.sp.campaign.campaign_battle_end");
    EXPECT_EQ(Describe(Events()[1].Attributes),
              "campaign_id=Chapter1 campaign_chapter=Chapter1 campaign_battle=Battle3 battle_heroic=Heroic "
              "simulated=false enemy_threat_value=120 team_threat_value=95 won=true count_tag=1 count_clash=1 "
              "auto_on=2500 auto_off=1 match_duration=59 count_special1=0 count_special2=1 count_supermove=0 "
              "count_block=1 count_attack_low=2 count_attack_jump=0 count_attack_dash=0 count_dash_back=1 "
              "count_attack_projectile=1 " +
                  NoTeam);
    // The reset difficulty is Normal, not none.
    EXPECT_EQ(Describe(Events()[2].Attributes),
              "campaign_id= campaign_chapter= campaign_battle= battle_heroic=Normal simulated=false "
              "enemy_threat_value=0 team_threat_value=0 won=false count_tag=0 count_clash=0 auto_on=0 auto_off=0 "
              "match_duration=0 count_special1=0 count_special2=0 count_supermove=0 count_block=0 "
              "count_attack_low=0 count_attack_jump=0 count_attack_dash=0 count_dash_back=0 "
              "count_attack_projectile=0 " +
                  NoTeam);
}

// Clearing at the end event is not enough, because a fight can stop without one. SetBattleInfo
// therefore has to drop the old counts and times itself.
TEST_F(AnalyticsManager, AFightWhoseEndRecordsNothingLendsNoMovesToTheNext) {
    // A campaign fight quit from the pause menu: counted, never ended.
    Manager->SetBattleInfo(false, 0, 1, 1);
    Manager->CountAttack(ECombatAttackType::SuperMove);
    Manager->CountBlock();
    // If these leaked into the next event, it would report auto_on=3000, auto_off=4000 and
    // match_duration=5.
    Manager->SetMatchTimes(3, 4, 5);
    // The next battle is won by simulation.
    Manager->SetBattleInfo(true, 0, 1, 1);
    // No match summary is set here. The win in the event comes from the simulated flag alone.
    Manager->RecordBattleEnd(EGameModeType::Campaign);

    ASSERT_EQ(Events().size(), 1u);
    for (const char* Name : {"count_supermove", "count_block", "auto_on", "auto_off", "match_duration"}) {
        EXPECT_EQ(Value(Events()[0], Name), "0") << Name;
    }
    EXPECT_EQ(Value(Events()[0], "simulated"), "true");
    EXPECT_EQ(Value(Events()[0], "won"), "true");
}

// Each mode picks an event name and the attribute groups that belong to it; a mode without an
// event of its own sends nothing.
TEST_F(AnalyticsManager, EachModeNamesItsOwnEventAndGroups) {
    // In order, these become attempt, level, max_level_unlock and buy_count. The contexts are set
    // once for the whole table, so the start of a mode has to come before its end, which clears
    // them.
    Manager->SetResourceMissionInfo(2, 3, 4, 1);
    Manager->SetArenaScore(1500);
    Manager->SetArenaInfo("0123456789abcdef01234567", "", "");
    // Leading is only the beginning of the expected attributes. An empty one has a stronger
    // meaning: the event must carry no attributes at all.
    const struct {
        EGameModeType Mode;
        bool bStart;
        const char* Name;
        const char* Leading;
    } Cases[] = {
        {EGameModeType::Resource, true, "gm.sp.training.training_battle_start",
         "attempt=2 level=3 max_level_unlock=4 buy_count=1 simulated=false"},
        {EGameModeType::Resource, false, "gm.sp.training.training_battle_end",
         "attempt=2 level=3 max_level_unlock=4 buy_count=1 simulated=false"},
        {EGameModeType::Arena, true, "gm.sp.arena.arena_battle_start",
         "score=1500 enemy_id=0123456789abcdef01234567 shard_id= season_id= simulated=false"},
        {EGameModeType::Arena, false, "gm.sp.arena.arena_battle_end",
         "score=1500 enemy_id=0123456789abcdef01234567 shard_id= season_id= simulated=false"},
        {EGameModeType::Challenge, true, "gm.sp.campaign.challenge_battle_start", ""},
        {EGameModeType::Challenge, false, "gm.sp.campaign.challenge_battle_end", ""},
        {EGameModeType::Tutorial, true, "gm.sp.campaign.tutorial_battle_start", ""},
        {EGameModeType::Tutorial, false, "gm.sp.campaign.tutorial_battle_end", ""},
    };
    for (const auto& Case : Cases) {
        // Each case must find its own event at index 0.
        Events().clear();
        // Resource and arena fights have no difficulty, and so no battle_heroic.
        Manager->SetBattleInfo(false, -1, 10, 20);
        Case.bStart ? Manager->RecordBattleStart(Case.Mode) : Manager->RecordBattleEnd(Case.Mode);
        ASSERT_EQ(Events().size(), 1u) << Case.Name;
        EXPECT_EQ(Events()[0].Name, Case.Name);
        EXPECT_TRUE(Describe(Events()[0].Attributes).starts_with(Case.Leading)) << Describe(Events()[0].Attributes);
        // Every text starts with an empty prefix, so the check above proves nothing for challenge
        // and tutorial fights. This one requires attributes exactly where Leading names some.
        EXPECT_EQ(FString(Case.Leading).empty(), Events()[0].Attributes.empty()) << Case.Name;
        EXPECT_FALSE(FRecordingAnalyticsProvider::Find(Events()[0], "battle_heroic")) << Case.Name;
    }
    Events().clear();
    // The arena end in the table was the last to use the arena context, and SetBattleInfo for the
    // later cases did not bring it back. The attributes of the group are still sent, with empty or
    // zero values, while attempt belongs to the resource group and stays out.
    Manager->RecordBattleStart(EGameModeType::Arena);
    EXPECT_EQ(Value(Events()[0], "enemy_id"), "") << "the arena end clears the arena context";
    EXPECT_EQ(Value(Events()[0], "attempt"), "<absent>");
    EXPECT_EQ(Value(Events()[0], "score"), "0");

    Events().clear();
    // These modes have no event for either the start or the end.
    for (EGameModeType Mode : {EGameModeType::Debug, EGameModeType::Story, EGameModeType::Raid}) {
        Manager->RecordBattleStart(Mode);
        Manager->RecordBattleEnd(Mode);
    }
    EXPECT_TRUE(Events().empty());
}

// The two Record calls send at once, while HandleAccountLevelChanged compares with the level it
// saw last.
TEST_F(AnalyticsManager, LevelUpsNameWhoRoseAndTheProfileOnlyOnAChange) {
    // This level does not feed the comparison below: had 7 been remembered, the first 3 would
    // count as a change and send an event.
    Manager->RecordLevelUp("Profile", 7);
    Manager->RecordCharacterLevelUp("Tarnex_A", 12);
    // The first level only fills the cache and the second equals it, so neither sends anything.
    // The steps to 4 and then down to 2 both do, since a drop is a change too.
    Manager->HandleAccountLevelChanged(3);
    Manager->HandleAccountLevelChanged(3);
    Manager->HandleAccountLevelChanged(4);
    Manager->HandleAccountLevelChanged(2);
    std::vector<FString> Seen;
    for (const FEvent& Event : Events()) Seen.push_back(Event.Name + " " + Describe(Event.Attributes));
    EXPECT_EQ(Seen, (std::vector<FString>{
                        "gm.conversion.level_up profile_levelup=true character_levelup=Profile new_level=7",
                        "gm.conversion.level_up profile_levelup=false character_levelup=Tarnex_A new_level=12",
                        "gm.conversion.level_up profile_levelup=true character_levelup=profile new_level=4",
                        "gm.conversion.level_up profile_levelup=true character_levelup=profile new_level=2",
                    }));
}

// An upgrade is announced with its price before the call to the back end, and the matching Record
// method sends it afterwards. What only the answer tells, such as the new star count, is passed to
// the Record method.
TEST_F(AnalyticsManager, UpgradesAreRecordedOnceTheBackEndAgrees) {
    UCurrencyPrice* Hard500 = UCurrencyPrice::Create(ECurrencyType::HardCurrency, 500);
    UCurrencyPrice* Soft900 = UCurrencyPrice::Create(ECurrencyType::SoftCurrency, 900);
    auto* Card = NewObject<UCharacterCardData>();
    Card->Name = "Pirouel_A";
    auto* Gear = NewObject<UGearCardData>();
    Gear->Name = "Helm_Rare";
    Gear->CharacterName = "Tarnex_A";
    auto* Skill = NewObject<USkillEntryData>();
    Skill->CharacterID = "Amarael_A";
    Skill->SkillName = FText::FromString("Thorn Lash");
    Skill->SkillLevel = 2;
    Skill->UpgradePrice = Soft900;

    // The tier becomes part of the type, as "talent2", and the level stays 0.
    Manager->SetPendingTalentUnlock("Pirouel_A", 2, *Hard500);
    Manager->RecordPendingUpgrade();
    Manager->SetPendingStarPromotion(*Card, *Soft900);
    // The 4 given here is the new star level, while the character and the price of 900 come from
    // the announcement.
    Manager->RecordPendingStarPromotion(4);
    // A failed call leaves the announcement; the next one replaces it.
    Manager->SetPendingStarPromotion(*Card, *Hard500);
    // The unrecorded promotion for 500 hard currency must leave no trace: no event in the list
    // below shows it.
    Manager->SetPendingGearUpgrade(*Gear);
    // The first number is the new level and the second the cost, counted in gear rather than in a
    // currency. Name and character come from the announced card.
    Manager->RecordPendingGearUpgrade(3, 2);
    // A skill needs no announcement, as the entry holds everything. It still has the level from
    // before the upgrade, so SkillLevel 2 is sent as 3.
    Manager->RecordSkillUpgrade(*Skill);
    // With nothing pending the event is still sent, with blank values. That shows that the
    // recorded upgrades did not stay behind.
    Manager->RecordPendingUpgrade();

    std::vector<FString> Seen;
    for (const FEvent& Event : Events()) Seen.push_back(Describe(Event.Attributes));
    EXPECT_EQ(Seen, (std::vector<FString>{
                        "upgrade_category=talent upgrade_type=talent2 upgrade_level=0 upgrade_character=Pirouel_A "
                        "upgrade_cost=500 cost_type=HardCurrency",
                        "upgrade_category=char upgrade_type=star upgrade_level=4 upgrade_character=Pirouel_A "
                        "upgrade_cost=900 cost_type=SoftCurrency",
                        "upgrade_category=gear upgrade_type=Helm_Rare upgrade_level=3 upgrade_character=Tarnex_A "
                        "upgrade_cost=2 cost_type=gear",
                        "upgrade_category=skill upgrade_type=Thorn Lash upgrade_level=3 upgrade_character=Amarael_A "
                        "upgrade_cost=900 cost_type=SoftCurrency",
                        "upgrade_category= upgrade_type= upgrade_level=0 upgrade_character= upgrade_cost=0 cost_type=",
                    }));
}

// The mission, the rush and the character each last for one event and have to be given again for
// the next.
TEST_F(AnalyticsManager, AnOperationNamesItsMissionAndARushOnlyUntilTheNextEvent) {
    auto* Card = NewObject<UCharacterCardData>();
    Card->Name = "Tarnex_A";
    Card->CharacterTier = ECharacterCardTiers::Gold;
    Card->StarRating = 3;
    Card->Level = 20;
    Manager->SetOperationInfo("mission_7", 1, 90, 300);
    // The character is given once only. The start event carries it, and the first end event
    // already has an empty character_id and zero star and level.
    Manager->m_OperationCharacter = Card;
    Manager->RecordOperationStart();
    Manager->SetOperationInfo("mission_7", 1, 90, 300);
    // The arguments are the currency, the amount paid and the amount left, sent as rush_amount=25
    // and rush_left=41. Without a rush the event says rushed=false and names the currency as
    // Invalid.
    Manager->SetOperationRush(ECurrencyType::HardCurrency, 25, 41);
    Manager->RecordOperationEnd();
    // This repeat has neither mission nor rush set anew, so it shows that the first end cleared
    // both.
    Manager->RecordOperationEnd();

    ASSERT_EQ(Events().size(), 3u);
    EXPECT_EQ(Events()[0].Name, "gm.sp.operation.operation_start");
    EXPECT_EQ(Describe(Events()[0].Attributes),
              "operation_id=mission_7 num_slot=1 min_to_complete=90 mission_threat_val=300 rushed=false "
              "rush_currency=Invalid rush_amount=0 rush_left=0 character_id=Tarnex_A character_rank=Gold "
              "character_star=3 character_level=20");
    EXPECT_EQ(Events()[1].Name, "gm.sp.operation.operation_end");
    EXPECT_EQ(Describe(Events()[1].Attributes),
              "operation_id=mission_7 num_slot=1 min_to_complete=90 mission_threat_val=300 rushed=true "
              "rush_currency=HardCurrency rush_amount=25 rush_left=41 character_id= character_rank= character_star=0 "
              "character_level=0");
    EXPECT_EQ(Value(Events()[2], "operation_id"), "");
    EXPECT_EQ(Value(Events()[2], "rushed"), "false");
}

// These calls need no context. The expected list also pins which names go without the "gm."
// prefix, and that running out of energy carries no attributes.
TEST_F(AnalyticsManager, PlainEventsAndThePurchase) {
    Manager->RecordTutorialStepComplete("FightBasics");
    Manager->RecordDailyReceived("daily_win_3");
    Manager->RecordOutOfEnergy();
    // The float price has to be written as 4.99, not with the extra digits of its binary value.
    Manager->RecordRealMoneyPurchase("gems_small", "USD", "AppStore", 4.99f);
    std::vector<FString> Seen;
    for (const FEvent& Event : Events()) Seen.push_back(Event.Name + ": " + Describe(Event.Attributes));
    EXPECT_EQ(Seen, (std::vector<FString>{
                        "gm.sp.tutorial.tutorial_step_complete: step=FightBasics",
                        "daily_received: daily_name=daily_win_3",
                        "gm.conversion.out_of_energy: ",
                        "IAP: ItemId=gems_small RealCurrencyType=USD RealMoneyCost=4.99 PaymentProvider=AppStore",
                    }));
}

// Sending and bookkeeping are separate: without a provider the caches and contexts must still move
// on, or the first event after one returns would report stale data.
TEST_F(AnalyticsManager, WithoutAProviderNothingIsSentButContextsStillMove) {
    {
        // The override ends with this block, so the calls after it reach the recording again.
        const FConfigOverride None("Engine", "Analytics", "ProviderModuleName", "");
        Manager->SetCampaignInfo("Chapter1", "Chapter1", "Battle1");
        Manager->SetBattleInfo(false, 1, 5, 5);
        // Nothing is sent, yet the campaign context must be cleared, as the start event further
        // down confirms.
        Manager->RecordBattleEnd(EGameModeType::Campaign);
        Manager->HandleCurrenciesChanged(Balances({{ECurrencyType::SoftCurrency, 10}}));
        Manager->HandleCurrenciesChanged(Balances({{ECurrencyType::SoftCurrency, 20}}));
    }
    EXPECT_TRUE(Events().empty());
    // The cache stands at 20 from the unsent update, so the change is 25 - 20 = 5. Had it stayed
    // at 10, the event would say 15.
    Manager->HandleCurrenciesChanged(Balances({{ECurrencyType::SoftCurrency, 25}}));
    Manager->RecordBattleStart(EGameModeType::Campaign);
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Value(Events()[0], "curr_change"), "5");
    EXPECT_EQ(Value(Events()[1], "campaign_id"), "");
    EXPECT_EQ(Value(Events()[1], "battle_heroic"), "Normal");
}

namespace {

// Works on the manager that belongs to the running game, so the team attributes can be filled from
// a real profile.
class AnalyticsManagerInGame : public FOnlineGamePastTutorialsFixture {
protected:
    FRecordedAnalytics Recorded;
};

}  // namespace

// The game mode chooses the team: a campaign fight takes the Singleplayer set and an arena fight
// the Multiplayer set.
TEST_F(AnalyticsManagerInGame, TeamsComeFromTheProfileAndAnArenaFightFromItsOwnTeam) {
    LogIn();
    SetProgress("{'teamSets': {'Singleplayer': ['Pirouel_A', 'Tarnex_A'], 'Multiplayer': ['Amarael_A']}}");
    UAnalyticsManager& Manager = *Game().m_AnalyticsManager;
    // Drops whatever logging in and the progress update have recorded.
    Recorded.Provider().Events.clear();
    Manager.RecordBattleStart(EGameModeType::Campaign);
    Manager.RecordBattleStart(EGameModeType::Arena);

    const auto Campaign = Recorded.Provider().Named("gm.sp.campaign.campaign_battle_start");
    const auto Arena = Recorded.Provider().Named("gm.sp.arena.arena_battle_start");
    ASSERT_EQ(Campaign.size(), 1u);
    ASSERT_EQ(Arena.size(), 1u);
    EXPECT_EQ(Value(Campaign[0], "character_0_id"), "Pirouel_A");
    EXPECT_EQ(Value(Campaign[0], "character_1_id"), "Tarnex_A");
    // Rank and level depend on the profile's data, so the test only asks that they are filled in,
    // not for certain values.
    EXPECT_NE(Value(Campaign[0], "character_1_rank"), "");
    EXPECT_NE(Value(Campaign[0], "character_1_level"), "0");
    // A team of two still sends three slots; the last has an empty id and zero stars.
    EXPECT_EQ(Value(Campaign[0], "character_2_id"), "");
    EXPECT_EQ(Value(Campaign[0], "character_2_star"), "0");
    EXPECT_EQ(Value(Arena[0], "character_0_id"), "Amarael_A");
    EXPECT_EQ(Value(Arena[0], "character_1_id"), "");
}

// No call to the manager is made here: the profile update itself has to reach it.
TEST_F(AnalyticsManagerInGame, AProfileUpdateRecordsWhatChangedInTheWallet) {
    LogIn();
    // Read after the login, so this is the balance that the manager has already cached. With 1000,
    // the update to 1250 would give curr_change=250 and curr_val=1250.
    const int32 Soft = Profile().GetCurrencyAmount(ECurrencyType::SoftCurrency);
    Recorded.Provider().Events.clear();
    // The doubled braces are how fmt writes a literal brace. Only soft currency is changed, so
    // exactly one event may follow.
    SetProgress(fmt::format("{{'collection.currencies.SoftCurrency': {}}}", Soft + 250));
    const auto Changes = Recorded.Provider().Named("gm.wallet.wallet_change");
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Value(Changes[0], "curr_type"), "SoftCurrency");
    EXPECT_EQ(Value(Changes[0], "curr_change"), "250");
    EXPECT_EQ(Value(Changes[0], "curr_val"), fmt::format("{}", Soft + 250));
}
