/*
 * Drives the roster's backend functions (promotion, skills, talents, capsules, gear) as a client
 * would and judges them by the player's profile. A test usually puts the profile into a chosen
 * state through Arrange, which edits it inside a call, then sends a request with Player.Invoke and
 * compares balances, characters and gear with what they were. The helpers fetch the profile again
 * on each read, so a value from before a request has to be stored before that request is sent.
 * Expected prices and levels are literal numbers that follow from the starter profile, so a change
 * to that profile or to the game data shows up here.
 */
#include "Rules/Player.h"
#include "Support/Backend/BackendFixture.h"

namespace {

using FArrange = std::function<void(FCall&)>;

/// The starter kit's pieces, in the order of the new profile.
constexpr const char* AmaraelCommonHead = "starter01";   // level 3
constexpr const char* AmaraelRareHead = "starter02";     // level 5
constexpr const char* AmaraelCommonTorso = "starter03";  // level 4
// Belongs to a character other than Amarael_A, which is what makes an outfit for Amarael_A with
// this piece a refusal.
constexpr const char* PirouelCommonHead = "starter11";
constexpr const char* EpicHeadWithEffect = "starter31";  // level 20

// Reads the profile through the player's own fetch and writes it through a call's document, so
// that what is checked has made the same trip as what the game would see. The static helpers build
// arrangements and request arguments and hold no state between tests.
class Roster : public FBackendPastTutorialsFixture {
protected:
    FJsonValue Profile() { return Player.FetchProfile(); }
    int64 Held(const char* Currency) { return Profile()["collection"]["currencies"][Currency].AsInteger(); }
    FJsonValue Character(const char* Id) { return Profile()["collection"]["characterArr"][Id]; }
    // Finds a piece by its GUID. A piece that is not in the profile gives a null value, which the
    // feeding test relies on to show that fed pieces are gone.
    FJsonValue Gear(std::string_view Guid) {
        // Kept in a local so that the document outlives the loop over its array.
        const FJsonValue Fetched = Profile();
        for (const FJsonValue& Piece : Fetched["collection"]["gearArr"].AsArray()) {
            if (Piece["GUID"].AsString() == Guid) return Piece;
        }
        return {};
    }

    // Walks down the path one step at a time, then writes the value at the place reached.
    // Assigning an FDocument only moves to the next place, while assigning an FJsonValue changes
    // the profile.
    static void Set(FCall& Call, std::initializer_list<std::string_view> Path, FJsonValue Value) {
        FDocument Place = Call.Profile();
        for (const std::string_view Step : Path) Place = Place[Step];
        Place = std::move(Value);
    }
    static FDocument Amarael(FCall& Call) { return Call.Profile()["collection"]["characterArr"]["Amarael_A"]; }
    // Gives back an arrangement to be run later, so the amount is captured by value. Refusal cases
    // pass one coin less than the price, such as 1999 where 2000 is asked, so that only the last
    // coin decides.
    static FArrange Coins(int64 Amount) {
        return [=](FCall& Call) { Set(Call, {"collection", "currencies", "SoftCurrency"}, Amount); };
    }
    // Skills may not rise above the character's level, so a case about another limit of a skill
    // first sets level 10 to keep this one out of the way.
    static FArrange AmaraelAtLevel(int64 Level) {
        return [=](FCall& Call) { Amarael(Call)["level"] = Level; };
    }
    // The size is a JSON value because a request may give it by name or by number: "Small" and 1
    // are both used in the capsule test.
    static FJsonObject Capsules(const char* Class, FJsonValue Size, int64 Count) {
        return {{"Class", Class}, {"AmountType", Size}, {"Count", Count}};
    }
    // Names all five slots, with an empty text for a slot to be left bare. Outfit("") therefore
    // takes everything off.
    static FJsonObject Outfit(const char* Head, const char* Torso = "") {
        return {{"characterID", "Amarael_A"},
                {"Head", Head},
                {"Torso", Torso},
                {"Legs", ""},
                {"Arms", ""},
                {"Equipment", ""}};
    }
};

// Runs each case from the same profile: restore, arrange, take a copy, send, compare. A refusal
// must be a 4xx status outside 470 to 475, carry a message, and leave the whole profile equal to
// the copy. A case should break one rule alone, or the refusal may come from a rule other than the
// one it names.
TEST_F(Roster, EveryRefusalIsAnErrorAndChangesNothing) {
    const auto TalentSlotBought = [](FCall& Call) { Amarael(Call)["talentSlots"][0]["purchased"] = true; };
    const struct {
        const char* What;
        const char* Function;
        FJsonObject Arguments;
        // Left empty by cases that the fresh profile already refuses; the loop tests it before
        // use, since calling an empty std::function throws.
        FArrange Arrange = {};
    } Cases[] = {
        {"unknown character", "promote_character", {{"characterID", "Nobody_A"}}},
        {"a number for a name", "promote_character", {{"characterID", 5}}},
        {"too few shards", "promote_character", {{"characterID", "Pirouel_A"}}},
        {"every star",
         "promote_character",
         {{"characterID", "Amarael_A"}},
         [](FCall& Call) { Amarael(Call)["starRating"] = 5; }},
        {"promotion unpaid", "promote_character", {{"characterID", "Amarael_A"}}, Coins(1999)},

        {"skill locked by stars",
         "purchase_skill_upgrade",
         {{"characterID", "Amarael_A"}, {"ability", "SPECIAL3"}},
         AmaraelAtLevel(10)},
        {"skill of a locked character", "purchase_skill_upgrade", {{"characterID", "Solenne_A"}, {"ability", 0}}},
        {"skill at the character's level",
         "purchase_skill_upgrade",
         {{"characterID", "Amarael_A"}, {"ability", "SPECIAL1"}}},
        {"super at its top",
         "purchase_skill_upgrade",
         {{"characterID", "Amarael_A"}, {"ability", "SUPER"}},
         AmaraelAtLevel(10)},
        {"passive at the stars",
         "purchase_skill_upgrade",
         {{"characterID", "Amarael_A"}, {"ability", "PASSIVE"}},
         AmaraelAtLevel(10)},
        {"unknown skill",
         "purchase_skill_upgrade",
         {{"characterID", "Amarael_A"}, {"ability", "SPECIAL9"}},
         AmaraelAtLevel(10)},
        {"skill unpaid",
         "purchase_skill_upgrade",
         {{"characterID", "Amarael_A"}, {"ability", "SPECIAL2"}},
         [](FCall& Call) { AmaraelAtLevel(10)(Call), Coins(149)(Call); }},

        {"sixth talent slot", "unlock_talent_slot", {{"characterID", "Amarael_A"}, {"slotIndex", "5"}}},
        {"slot above the stars", "unlock_talent_slot", {{"characterID", "Amarael_A"}, {"slotIndex", 1}}},
        {"slot bought already",
         "unlock_talent_slot",
         {{"characterID", "Amarael_A"}, {"slotIndex", "0"}},
         TalentSlotBought},
        {"slot of a locked character", "unlock_talent_slot", {{"characterID", "Solenne_A"}, {"slotIndex", 0}}},
        {"slot unpaid", "unlock_talent_slot", {{"characterID", "Amarael_A"}, {"slotIndex", 0}}, Coins(1999)},

        {"reroll of an unbought slot", "reroll_talent", {{"characterID", "Amarael_A"}, {"slotIndex", 0}}},
        {"reroll while one is pending",
         "reroll_talent",
         {{"characterID", "Amarael_A"}, {"slotIndex", 0}},
         [&](FCall& Call) {
             // The slot has to be bought first, or the request would be refused as in the case
             // above and the pending talent would never matter.
             TalentSlotBought(Call);
             // A talent ID here is what marks a reroll as waiting for its answer; an empty one
             // means that none is.
             Set(Call, {"pendingRerolledTalent", "talentID"}, "Hardy");
         }},
        {"second reroll of the day unpaid",
         "reroll_talent",
         {{"characterID", "Amarael_A"}, {"slotIndex", 0}},
         [&](FCall& Call) {
             TalentSlotBought(Call);
             // A reroll recorded an hour ago stands for the day's free one, so the next has to be
             // paid for.
             Amarael(Call)["lastTwoTalentRerollUTCDays"] = FJsonArray{(Call.Now - FTimespan::FromHours(1)).ToIso8601()};
             // One less than the 10 that a paid reroll costs.
             Set(Call, {"collection", "currencies", "HardCurrency"}, 9);
         }},
        {"answer with nothing pending", "confirm_talent_reroll", {{"acceptPendingTalent", true}}},
        {"answer that is no answer",
         "confirm_talent_reroll",
         {{"acceptPendingTalent", "perhaps"}},
         [](FCall& Call) {
             // With a talent pending, the request can be refused only for its answer, not for
             // having nothing to answer.
             Set(Call, {"pendingRerolledTalent", "talentID"}, "Hardy");
         }},

        {"capsules not held",
         "use_xp_consumable",
         {{"characterID", "Amarael_A"}, {"consumablesToUse", FJsonArray{Capsules("Agility", "Large", 1)}}}},
        {"more capsules than held, in sum",
         "use_xp_consumable",
         {{"characterID", "Amarael_A"},
          {"consumablesToUse", FJsonArray{Capsules("Might", "ExtraSmall", 2), Capsules("Might", "ExtraSmall", 2)}}}},
        {"no capsule",
         "use_xp_consumable",
         {{"characterID", "Amarael_A"}, {"consumablesToUse", FJsonArray{Capsules("Might", "ExtraSmall", 0)}}}},
        {"empty list", "use_xp_consumable", {{"characterID", "Amarael_A"}, {"consumablesToUse", FJsonArray{}}}},
        {"unknown class",
         "use_xp_consumable",
         {{"characterID", "Amarael_A"}, {"consumablesToUse", FJsonArray{Capsules("Random", "Small", 1)}}}},
        {"character at its top level",
         "use_xp_consumable",
         {{"characterID", "Amarael_A"}, {"consumablesToUse", FJsonArray{Capsules("Might", "Small", 1)}}},
         AmaraelAtLevel(60)},

        {"another character's piece", "set_all_gear", Outfit(PirouelCommonHead)},
        {"piece in the wrong slot", "set_all_gear", Outfit("", AmaraelCommonHead)},
        {"one piece twice", "set_all_gear", Outfit(AmaraelCommonHead, AmaraelCommonHead)},
        {"unknown piece", "set_all_gear", Outfit("nothing")},
        {"unknown piece seen", "mark_new_gear_as_seen", {{"gearGUIDs", FJsonArray{AmaraelCommonHead, "nothing"}}}},

        {"nothing fed", "breakdown_gear", {{"targetGearID", AmaraelCommonHead}, {"breakdownGearIDs", FJsonArray{}}}},
        {"fed to itself",
         "breakdown_gear",
         {{"targetGearID", AmaraelCommonHead}, {"breakdownGearIDs", FJsonArray{AmaraelCommonHead}}}},
        {"fed twice",
         "breakdown_gear",
         {{"targetGearID", AmaraelCommonHead}, {"breakdownGearIDs", FJsonArray{AmaraelRareHead, AmaraelRareHead}}}},
        {"fed while worn",
         "breakdown_gear",
         {{"targetGearID", AmaraelCommonHead}, {"breakdownGearIDs", FJsonArray{AmaraelRareHead}}},
         [](FCall& Call) { Amarael(Call)["gearSlots"]["Head"] = AmaraelRareHead; }},
        {"unknown target",
         "breakdown_gear",
         {{"targetGearID", "nothing"}, {"breakdownGearIDs", FJsonArray{AmaraelRareHead}}}},
        {"feeding unpaid",
         "breakdown_gear",
         {{"targetGearID", AmaraelCommonHead}, {"breakdownGearIDs", FJsonArray{AmaraelRareHead}}},
         Coins(499)},

        {"effect beyond the last", "reroll_random_gear_effect", {{"gearGUID", EpicHeadWithEffect}, {"index", 1}}},
        {"effect before the first", "reroll_random_gear_effect", {{"gearGUID", EpicHeadWithEffect}, {"index", -1}}},
        {"piece without effects", "reroll_random_gear_effect", {{"gearGUID", AmaraelCommonHead}, {"index", 0}}},
        {"effect unpaid",
         "reroll_random_gear_effect",
         {{"gearGUID", EpicHeadWithEffect}, {"index", 0}},
         [](FCall& Call) {
             // One less than the 4 that rerolling an effect costs.
             Set(Call, {"collection", "currencies", "ModMaterial"}, 3);
         }},
    };
    // Taken once, before the loop, as the state to which each case returns.
    const FJsonValue Fresh = Profile();
    for (const auto& Case : Cases) {
        // Puts the whole profile back, since arrangements would otherwise pile up: level 60 or an
        // empty purse from one case would decide the next.
        Arrange([&](FCall& Call) { Call.Profile() = Fresh; });
        if (Case.Arrange) Arrange(Case.Arrange);
        // Taken after the arrangement, so that the arrangement's own edits do not count as a
        // change made by the refused request.
        const FJsonValue Before = Profile();
        const FTestReply Reply = Player.Invoke(Case.Function, Case.Arguments);
        EXPECT_TRUE(Reply.Status >= 400 && Reply.Status < 500 && !(Reply.Status >= 470 && Reply.Status <= 475))
            << Case.What << ": " << Reply.Status;
        EXPECT_FALSE(Reply["msg"].AsString().empty()) << Case.What;
        EXPECT_TRUE(Profile() == Before) << Case.What;
    }
}

// Covers both uses of promote_character: on a character not yet owned it unlocks, on an owned one
// it adds a star. Either spends the shards and 2000 coins here.
TEST_F(Roster, ShardsUnlockAndPromoteAndOpenTheSkillsOfTheStars) {
    const int64 Coins = Held("SoftCurrency");
    ASSERT_TRUE(Player.Invoke("promote_character", {{"characterID", "Solenne_A"}}).IsOk());
    const FJsonValue Solenne = Character("Solenne_A");
    EXPECT_EQ(Solenne["starRating"].AsInteger(), 2) << "a gold character starts at two stars";
    EXPECT_EQ(Solenne["shards"].AsInteger(), 0);
    // The entries follow the skills' order: SPECIAL1 is the first and PASSIVE the fourth. The
    // third stays at 0 because two stars do not open it yet.
    EXPECT_EQ(Solenne["specialLevels"], FJsonValue(FJsonArray{1, 1, 0, 1, 1})) << "the passive opens at two stars";
    EXPECT_EQ(Held("SoftCurrency"), Coins - 2000);

    const FTestReply Promoted = Player.Invoke("promote_character", {{"characterID", "Amarael_A"}});
    // Read from the reply, which carries the changed character itself; the shards below are read
    // from a fetched profile, so both routes are covered.
    EXPECT_EQ(Promoted["server_data"]["collection"]["characterArr"]["Amarael_A"]["starRating"].AsInteger(), 2);
    EXPECT_EQ(Character("Amarael_A")["shards"].AsInteger(), 0);
    EXPECT_EQ(Held("SoftCurrency"), Coins - 2000 - 2000);
    EXPECT_FALSE(Player.Invoke("promote_character", {{"characterID", "Amarael_A"}}).IsOk()) << "no shards left";
}

// SPECIAL2 goes from 1 to 3 for 150 and then 300 coins, and stops there because the character is
// at level 3. The passive is held by the stars instead, and has its own price of 2500.
TEST_F(Roster, SkillsRiseToTheLevelOrTheStarsAndChargeTheirRow) {
    Arrange(AmaraelAtLevel(3));
    const int64 Coins = Held("SoftCurrency");
    // Two purchases of one skill, each named as the game names its requests; unnamed, the second is a resend.
    for (const char* Request : {"first", "second"}) {
        Player.Headers["request-id"] = Request;
        // The skill given by its index. The refusal further down names the same skill as SPECIAL2,
        // so both forms must reach the second entry of specialLevels.
        const int64 Ability = 1;
        EXPECT_TRUE(
            Player.Invoke("purchase_skill_upgrade", {{"characterID", "Amarael_A"}, {"ability", Ability}}).IsOk());
    }
    Player.Headers.erase("request-id");
    EXPECT_FALSE(
        Player.Invoke("purchase_skill_upgrade", {{"characterID", "Amarael_A"}, {"ability", "SPECIAL2"}}).IsOk())
        << "at the character's level";
    EXPECT_EQ(Character("Amarael_A")["specialLevels"].AsArray().at(1).AsInteger(), 3);
    EXPECT_EQ(Held("SoftCurrency"), Coins - 150 - 300);

    // The star is written straight into the profile, without the promotion that would open the
    // passive, so the passive's first level is written as well. With two stars it can then rise
    // from 1 to 2.
    Arrange([](FCall& Call) {
        Amarael(Call)["starRating"] = 2;
        Amarael(Call)["specialLevels"][3] = 1;
    });
    EXPECT_TRUE(Player.Invoke("purchase_skill_upgrade", {{"characterID", "Amarael_A"}, {"ability", "PASSIVE"}}).IsOk());
    EXPECT_EQ(Held("SoftCurrency"), Coins - 150 - 300 - 2500);
}

TEST_F(Roster, CapsulesOfTheOwnClassCountDoubleAndRaiseTheLevel) {
    // The two Might capsules are of one size, given once by name and once by number, and count 600
    // each because they are of the character's own class. The Agility capsule counts singly, for
    // 100.
    const FTestReply Fed = Player.Invoke(
        "use_xp_consumable", {{"characterID", "Amarael_A"},
                              {"consumablesToUse", FJsonArray{Capsules("Might", "Small", 1), Capsules("Might", 1, 1),
                                                              Capsules("Agility", "ExtraSmall", 1)}}});
    ASSERT_TRUE(Fed.IsOk());
    // 600 + 600 + 100 experience: 100, 160, 230, 310 and 400 take it from level 1 to 6, with 100 over.
    EXPECT_EQ(Character("Amarael_A")["level"].AsInteger(), 6);
    EXPECT_EQ(Character("Amarael_A")["curXP"].AsInteger(), 100);
    const FJsonValue Table = Profile()["collection"]["xpConsumableTable"];
    EXPECT_EQ(Table.AsArray().at(1).AsArray().at(3).AsInteger(), 0);
    EXPECT_EQ(Table.AsArray().at(0).AsArray().at(0).AsInteger(), 3);
}

// Follows one slot through three rerolls: a free one that is accepted, a paid one on the same day
// that is declined, and a free one a day later.
TEST_F(Roster, ATalentSlotIsBoughtThenRerolledFreeOnceADayAndKeptOrDeclined) {
    const int64 Coins = Held("SoftCurrency"), Gems = Held("HardCurrency");
    // Fetches the profile on each call, so Slot() before and after a request can differ, while a
    // stored result stays as it was.
    const auto Slot = [this] { return Character("Amarael_A")["talentSlots"].AsArray().at(0); };
    const auto Reroll = [this] {
        return Player.Invoke("reroll_talent", {{"characterID", "Amarael_A"}, {"slotIndex", 0}});
    };
    // The slot is given as text here and as a number in the rerolls; both have to be understood.
    ASSERT_TRUE(Player.Invoke("unlock_talent_slot", {{"characterID", "Amarael_A"}, {"slotIndex", "0"}}).IsOk());
    EXPECT_TRUE(Slot()["purchased"].AsBool());
    EXPECT_FALSE(Slot()["talentID"].AsString().empty()) << "the slot has its first talent";
    EXPECT_EQ(Held("SoftCurrency"), Coins - 2000);

    ASSERT_TRUE(Reroll().IsOk());
    // Copied before the answer is sent, because the answer clears the pending talent and there
    // would be nothing left to compare the slot with.
    const FJsonValue Pending = Profile()["pendingRerolledTalent"];
    EXPECT_EQ(Pending["characterID"].AsString(), "Amarael_A");
    EXPECT_EQ(Pending["slotIndex"].AsInteger(), 0);
    EXPECT_EQ(Held("HardCurrency"), Gems) << "the first of the day is free";
    ASSERT_TRUE(Player.Invoke("confirm_talent_reroll", {{"acceptPendingTalent", true}}).IsOk());
    EXPECT_EQ(Slot()["talentID"], Pending["talentID"]);
    EXPECT_EQ(Slot()["rarity"], Pending["rarity"]);
    EXPECT_TRUE(Profile()["pendingRerolledTalent"]["talentID"].AsString().empty());

    // The talent just accepted. Declining the next one must leave the slot equal to this, though
    // the 10 gems stay spent.
    const FJsonValue Kept = Slot();
    ASSERT_TRUE(Reroll().IsOk());
    EXPECT_EQ(Held("HardCurrency"), Gems - 10);
    ASSERT_TRUE(Player.Invoke("confirm_talent_reroll", {{"acceptPendingTalent", false}}).IsOk());
    EXPECT_EQ(Slot(), Kept);

    Backend.AdvanceClock(FTimespan::FromDays(1));
    ASSERT_TRUE(Reroll().IsOk());
    EXPECT_EQ(Held("HardCurrency"), Gems - 10) << "free again the next day";
    // Three rerolls leave two entries: the paid one is not recorded, only the free one of each
    // day.
    EXPECT_EQ(Character("Amarael_A")["lastTwoTalentRerollUTCDays"].AsArray().size(), 2u);
}

// What the game data offers a player (battles, stores, calendars, missions, seasons) and the inbox's gifts, with every
// loot table that they name, give shards of each card that the collection shows: every character that is enabled, of a
// playable class and no boss.
TEST_F(Roster, EveryCardOfTheCollectionHasShardsToBeHad) {
    // Ordered sets, because set_difference below needs both ranges sorted.
    std::set<FString> Given, Collected;
    Arrange([&](FCall& Call) {
        const FJsonValue& Tables = Call.Data("GameData.LootTables");
        // Tables already followed. Tables can name one another, and without this a circle of them
        // would never end.
        std::set<FString> Opened;
        // Walks any JSON value and collects the characters whose shards it gives. It is a
        // std::function because the lambda has to call itself by name.
        std::function<void(const FJsonValue&)> Visit = [&](const FJsonValue& Value) {
            // Any text may be the key of a loot table, whatever field it stands in, so each is
            // looked up; one that matches no table is simply passed over.
            if (Value.IsString() && !Opened.contains(Value.AsString())) {
                const FJsonValue& Table = FindRecord(Tables, "uniqueKey", Value.AsString());
                // Recorded before its rewards are visited, so that a table which leads back to
                // itself is not entered again.
                if (!Table.IsNull()) Opened.insert(Value.AsString()), Visit(Table["Rewards"]);
            }
            const FString& Kind = Value["__type"].AsString();
            if (Kind == "Reward_FixedShards" || Kind == "StoreCharacterShardData")
                Given.insert(Value["CharacterName"].AsString());
            // The list sits inside an object of the same name, hence the doubled key.
            for (const FJsonValue& Entry : Value["PossibleShardRewards"]["PossibleShardRewards"].AsArray())
                Given.insert(Entry["CharacterName"].AsString());
            // Goes on into the parts of an array or an object; for a plain value neither loop has
            // anything to do and the walk ends there.
            for (const FJsonValue& Element : Value.AsArray()) Visit(Element);
            for (const auto& [Key, Member] : Value.AsObject()) Visit(Member);
        };
        for (const auto& [Member, File] : Call.Data("GameData.Index").AsObject()) {
            // The loot tables are not walked as a file. Their rewards count only when something
            // else names the table, since a table that nothing opens gives a player nothing.
            if (File.IsString() && File.AsString() != "GameData.LootTables") Visit(Call.Data(File.AsString()));
        }
        Visit(Call.Data("Inbox"));
        for (const FJsonValue& Character : Call.Data("GameData.Characters").AsArray()) {
            const FJsonArray& Tags = Character["CharacterTags"].AsArray();
            // A character without an Enabled field counts as enabled.
            if (Character["Enabled"].AsBool(true) && Character["Class"].AsString() != "None" &&
                std::ranges::find(Tags, FJsonValue("Boss")) == Tags.end())
                Collected.insert(Character["uniqueKey"].AsString());
        }
    });
    // With no characters collected, the difference below would be empty and the test would pass
    // without having checked anything.
    ASSERT_GT(Collected.size(), 20u);
    std::vector<FString> Sourceless;
    // Leaves the collected characters that nothing gives, so a failure lists them by name.
    std::ranges::set_difference(Collected, Given, std::back_inserter(Sourceless));
    EXPECT_THAT(Sourceless, testing::IsEmpty());
}

// A card of each tier, in the tiers' order, buys its first talent slot and a second reroll of the day.
TEST_F(Roster, EveryTiersTalentsHaveAPriceAboveTheTierBelow) {
    const struct {
        const char* Tier;
        const char* Character;
    } Tiers[] = {
        {"Silver", "Amarael_A"}, {"Gold", "Drummok_A"},        {"Legendary", "Morvath_A"}, {"Platinum", "Cobrin_A"},
        {"Diamond", "Kitrel_A"}, {"Unobtainium", "Velmarr_A"}, {"Boss", "Zelkor_A"},
    };
    // Enough for all the slots and paid rerolls below, so that no tier fails for want of money.
    SetBalances(1'000'000, 10'000);
    // Starting from 0, the lowest tier must cost something too.
    int64 PriceBelow = 0, RerollBelow = 0;
    for (const auto& [Tier, Id] : Tiers) {
        Arrange([&](FCall& Call) {
            const FJsonValue& Base = FindRecord(Call.Data("GameData.Characters"), "uniqueKey", Id);
            // Ties the table above to the game data: a card that has moved to another tier fails
            // here instead of lending its price to the wrong one.
            ASSERT_EQ(Base["CharacterTier"].AsString(), Tier) << Id;
            EnsureCharacter(Call, Id);
            // One star opens the first slot. Some characters start with more, so setting it for
            // all leaves the tier as the difference between the prices.
            SetStarRating(Call, Id, 1);
        });
        const int64 Coins = Held("SoftCurrency");
        const FTestReply Bought = Player.Invoke("unlock_talent_slot", {{"characterID", Id}, {"slotIndex", 0}});
        ASSERT_TRUE(Bought.IsOk()) << Tier << ": " << WriteJson(Bought.Body);
        // The price is read from the balance, not from a literal, because the test fixes the order
        // of the prices and not their amounts.
        const int64 Price = Coins - Held("SoftCurrency");
        EXPECT_GT(Price, PriceBelow) << Tier;

        const int64 Gems = Held("HardCurrency");
        // The day's first reroll is free, so what both cost together is the price of the second.
        // The days are kept per character, so each card begins with its free one.
        for (int32 Reroll = 0; Reroll < 2; ++Reroll) {
            ASSERT_TRUE(Player.Invoke("reroll_talent", {{"characterID", Id}, {"slotIndex", 0}}).IsOk()) << Tier;
            // Answered each time, because a reroll is refused while a talent is still pending.
            ASSERT_TRUE(Player.Invoke("confirm_talent_reroll", {{"acceptPendingTalent", false}}).IsOk()) << Tier;
        }
        const int64 Reroll = Gems - Held("HardCurrency");
        EXPECT_GT(Reroll, RerollBelow) << Tier << ": the day's second reroll";
        PriceBelow = Price;
        RerollBelow = Reroll;
    }
}

// The three moments are chosen to tell the player's day from the UTC day. By the player's clock
// they cost 0, 0 and 10; counted in UTC, the second would fall on the same day as the first and
// cost 10, and the third would be free.
TEST_F(Roster, TheFreeRerollComesWithThePlayersDayAsTheGameShowsIt) {
    ASSERT_TRUE(Player.Invoke("unlock_talent_slot", {{"characterID", "Amarael_A"}, {"slotIndex", 0}}).IsOk());
    // At 05:30 ahead of UTC; each reroll is declined.
    Player.SetUtcOffset(FTimespan(5, 30, 0));
    // Moves the clock to the given moment, rerolls, declines, and returns the gems spent. The
    // moments are passed in rising order, as the clock is advanced by the difference from now.
    const auto RerollAt = [this](FDateTime When) {
        Backend.AdvanceClock(When - Backend.Now());
        const int64 Gems = Held("HardCurrency");
        EXPECT_TRUE(Player.Invoke("reroll_talent", {{"characterID", "Amarael_A"}, {"slotIndex", 0}}).IsOk());
        EXPECT_TRUE(Player.Invoke("confirm_talent_reroll", {{"acceptPendingTalent", false}}).IsOk());
        return Gems - Held("HardCurrency");
    };
    EXPECT_EQ(RerollAt(FDateTime(2030, 6, 16, 12)), 0) << "17:30 on the 16th";
    EXPECT_EQ(RerollAt(FDateTime(2030, 6, 16, 19)), 0) << "half past midnight on the 17th, still the 16th in UTC";
    EXPECT_EQ(RerollAt(FDateTime(2030, 6, 17, 0, 30)), 10)
        << "six in the morning of the 17th, which has had its free one";
    // The game shows the reroll free on a date that is not kept, so the days kept are those of the free ones; a paid
    // reroll kept as well would leave the 16th out, and a device still on the 16th would show a free reroll.
    EXPECT_EQ(WriteJson(Character("Amarael_A")["lastTwoTalentRerollUTCDays"]),
              WriteJson(FJsonArray{FDateTime(2030, 6, 16).ToIso8601(), FDateTime(2030, 6, 17).ToIso8601()}));
}

// Two ways clear a piece's New mark: wearing it, or reporting it as seen. The rare head is in
// neither request at first, so it must still be new after the outfit is set.
TEST_F(Roster, GearIsWornOnlyInItsOwnSlotAndIsSeenOnceWorn) {
    ASSERT_TRUE(Player.Invoke("set_all_gear", Outfit(AmaraelCommonHead, AmaraelCommonTorso)).IsOk());
    EXPECT_EQ(Character("Amarael_A")["gearSlots"]["Torso"].AsString(), AmaraelCommonTorso);
    EXPECT_FALSE(Gear(AmaraelCommonHead)["New"].AsBool());
    EXPECT_TRUE(Gear(AmaraelRareHead)["New"].AsBool());
    // An outfit of empty names undresses the character; the pieces stay in the collection.
    ASSERT_TRUE(Player.Invoke("set_all_gear", Outfit("")).IsOk());
    EXPECT_EQ(Character("Amarael_A")["gearSlots"]["Head"].AsString(), "");

    ASSERT_TRUE(Player.Invoke("mark_new_gear_as_seen", {{"gearGUIDs", FJsonArray{AmaraelRareHead}}}).IsOk());
    EXPECT_FALSE(Gear(AmaraelRareHead)["New"].AsBool());
}

// The price is 100 coins for each level fed, here 5 + 4, and the target's own level does not enter
// it. A common piece gives 10 points a level and a rare one 20.
TEST_F(Roster, FeedingPaysByLevelAndRaisesTheTargetAsThePreviewDoes) {
    const int64 Coins = Held("SoftCurrency"), Material = Held("ModMaterial");
    const FTestReply Fed = Player.Invoke(
        "breakdown_gear",
        {{"targetGearID", AmaraelCommonHead}, {"breakdownGearIDs", FJsonArray{AmaraelRareHead, AmaraelCommonTorso}}});
    ASSERT_TRUE(Fed.IsOk());
    EXPECT_EQ(Held("SoftCurrency"), Coins - (5 + 4) * 100);
    // 5 × 20 + 4 × 10 points: 30, 40 and 50 raise it from level 3 to 6, with 20 over.
    EXPECT_EQ(Fed["targetGearLevel"].AsInteger(), 6);
    EXPECT_EQ(Fed["targetGearPoints"].AsInteger(), 20);
    EXPECT_EQ(Gear(AmaraelCommonHead)["level"].AsInteger(), 6);
    EXPECT_TRUE(Gear(AmaraelRareHead).IsNull());
    EXPECT_TRUE(Gear(AmaraelCommonTorso).IsNull());
    // The reply may split the material over several rewards, so they are summed and matched with
    // the balance; the amount itself is not fixed here.
    int64 Rewarded = 0;
    for (const FJsonValue& Reward : Fed["currencyReward"].AsArray()) {
        EXPECT_EQ(Reward["CurrencyReward"]["CurrencyType"].AsString(), "ModMaterial");
        Rewarded += Reward["CurrencyReward"]["Amount"].AsInteger();
    }
    EXPECT_EQ(Held("ModMaterial"), Material + Rewarded);
    // The reply carries a whole profile for the client to take over, so its gear must equal what a
    // fetch returns.
    EXPECT_EQ(Fed["updatedPlayerProfile"]["server_data"]["collection"]["gearArr"], Profile()["collection"]["gearArr"]);
}

TEST_F(Roster, FeedingItsOwnKindCountsDoubleAndLevelsBringEffectsAndTheTopConvertsTheRest) {
    // The fed copy's 40 points meet three states. At level 3 they pay the 30 for level 4 and leave
    // 10. At level 19, 170 + 40 make 210, which pays 190 for level 20 and its effect and leaves
    // 20. At level 60 nothing is left to raise, so they become material.
    const struct {
        const char* What;
        int64 TargetLevel, TargetPoints;
        int64 Level, Points, Effects, AtLeastMaterial;
    } Cases[] = {
        // A fed copy of level 2 gives 2 × 10 × 2 points.
        {"its own kind", 3, 0, 4, 10, 0, 0},
        {"the level of an effect", 19, 170, 20, 20, 1, 0},
        {"the top level", 60, 0, 60, 0, 0, 4},
    };
    for (const auto& Case : Cases) {
        Arrange([&](FCall& Call) {
            FDocument Target = Call.Profile()["collection"]["gearArr"].FindBy("GUID", AmaraelCommonHead);
            Target["level"] = Case.TargetLevel;
            Target["points"] = Case.TargetPoints;
            // Shares the target's ID, which is what makes it the same kind and doubles its points.
            // Feeding consumes it, so the next case can add a piece with the same GUID.
            Call.Profile()["collection"]["gearArr"].Add(FJsonObject{
                {"GUID", "copy"}, {"ID", "Amarael_A_Head_Common"}, {"level", 2}, {"randomEffectNames", FJsonArray{}}});
        });
        const int64 Material = Held("ModMaterial");
        const FTestReply Fed = Player.Invoke(
            "breakdown_gear", {{"targetGearID", AmaraelCommonHead}, {"breakdownGearIDs", FJsonArray{"copy"}}});
        ASSERT_TRUE(Fed.IsOk()) << Case.What;
        EXPECT_EQ(Fed["targetGearLevel"].AsInteger(), Case.Level) << Case.What;
        EXPECT_EQ(Fed["targetGearPoints"].AsInteger(), Case.Points) << Case.What;
        const FJsonValue Target = Gear(AmaraelCommonHead);
        EXPECT_EQ(Target["randomEffectNames"].AsArray().size(), size_t(Case.Effects)) << Case.What;
        if (Case.Effects) {
            // The effect is drawn from those of the target's own rarity, which its name begins
            // with.
            EXPECT_TRUE(Target["randomEffectNames"].AsArray().at(0).AsString().starts_with("Common")) << Case.What;
        }
        // A lower bound, since feeding gives material of its own beside what the surplus points
        // turn into.
        EXPECT_GE(Held("ModMaterial") - Material, Case.AtLeastMaterial) << Case.What;
        // The next case sets level and points anew but not the effects, so the effect won at level
        // 20 would otherwise be counted at the top level, where none is expected.
        Arrange([](FCall& Call) {
            Call.Profile()["collection"]["gearArr"].FindBy("GUID", AmaraelCommonHead)["randomEffectNames"] =
                FJsonArray{};
        });
    }
}

// The new effect must differ from the old one yet keep the piece's rarity, and costs 4 of the 10
// material that the profile starts with.
TEST_F(Roster, ARandomEffectRerollsToAnotherForItsPrice) {
    const FJsonValue Before = Gear(EpicHeadWithEffect)["randomEffectNames"].AsArray().at(0);
    ASSERT_TRUE(Player.Invoke("reroll_random_gear_effect", {{"gearGUID", EpicHeadWithEffect}, {"index", 0}}).IsOk());
    const FJsonValue After = Gear(EpicHeadWithEffect)["randomEffectNames"].AsArray().at(0);
    EXPECT_NE(After, Before);
    EXPECT_TRUE(After.AsString().starts_with("Epic"));
    EXPECT_EQ(Held("ModMaterial"), 10 - 4);
}

// For each function the first send takes effect but its reply is dropped; the second, under the
// same request ID, must succeed and change nothing more.
TEST_F(Roster, ARequestSentAgainAfterItsReplyWasLostPaysOnce) {
    // Level 10 leaves room for the skill to rise, the first slot is bought so that it can be
    // rerolled, and today's free reroll is used up so that a reroll paid twice would show in the
    // gems.
    Arrange([](FCall& Call) {
        AmaraelAtLevel(10)(Call);
        Amarael(Call)["talentSlots"][0] = FJsonObject{{"purchased", true}, {"talentID", "Hardy"}, {"rarity", "Common"}};
        Amarael(Call)["lastTwoTalentRerollUTCDays"] = FJsonArray{Call.Now.ToIso8601()};
    });
    // The order matters. The promotion gives the second star that the second talent slot needs,
    // and the reroll leaves the pending talent that the next case answers.
    const struct {
        const char* Function;
        FJsonObject Arguments;
    } Cases[] = {
        {"promote_character", {{"characterID", "Amarael_A"}}},
        {"purchase_skill_upgrade", {{"characterID", "Amarael_A"}, {"ability", "SPECIAL1"}}},
        {"use_xp_consumable",
         {{"characterID", "Amarael_A"}, {"consumablesToUse", FJsonArray{Capsules("Might", "ExtraSmall", 1)}}}},
        {"unlock_talent_slot", {{"characterID", "Amarael_A"}, {"slotIndex", 1}}},
        {"reroll_talent", {{"characterID", "Amarael_A"}, {"slotIndex", 0}}},
        {"confirm_talent_reroll", {{"acceptPendingTalent", true}}},
        {"set_all_gear", Outfit(AmaraelCommonHead)},
        {"mark_new_gear_as_seen", {{"gearGUIDs", FJsonArray{AmaraelRareHead}}}},
        {"breakdown_gear", {{"targetGearID", AmaraelRareHead}, {"breakdownGearIDs", FJsonArray{AmaraelCommonTorso}}}},
        {"reroll_random_gear_effect", {{"gearGUID", EpicHeadWithEffect}, {"index", 0}}},
    };
    for (const auto& Case : Cases) {
        // The ID stays the same for both sends, which marks the second as a repeat, and differs
        // from one function to the next.
        Player.Headers[RequestIdHeader] = Case.Function;
        Backend.InjectFault({.Path = fmt::format("/ssc/invoke/{}", Case.Function), .Kind = EFault::DropReply});
        // No reply arrives, which the client reports as -1; the work has been done all the same.
        EXPECT_EQ(Player.Invoke(Case.Function, Case.Arguments).Status, -1) << Case.Function;
        // Already contains the effect of the first send, so any difference after the second means
        // that it was carried out twice.
        const FJsonValue Once = Profile();
        const FTestReply Resent = Player.Invoke(Case.Function, Case.Arguments);
        EXPECT_TRUE(Resent.IsOk()) << Case.Function;
        EXPECT_TRUE(Profile() == Once) << Case.Function;
    }
    Player.Headers.erase(RequestIdHeader);
    // The loop would also pass if neither send had done anything. These totals show that each was
    // carried out once.
    const FJsonValue Amarael = Character("Amarael_A");
    EXPECT_EQ(Amarael["starRating"].AsInteger(), 2);
    EXPECT_EQ(Amarael["specialLevels"].AsArray().at(0).AsInteger(), 2);
    EXPECT_EQ(Amarael["talentSlots"].AsArray().at(1)["purchased"].AsBool(), true);
    EXPECT_EQ(Held("HardCurrency"), 500 - 10) << "one paid reroll";
    // Comes to 10500. The feeding is 400 because the torso piece fed is of level 4, at 100 a
    // level.
    EXPECT_EQ(Held("SoftCurrency"), 15000 - 2000 - 100 - 2000 - 400) << "promotion, skill, slot and feeding";
}

}  // namespace
