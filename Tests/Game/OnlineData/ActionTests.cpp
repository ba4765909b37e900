/*
 * Runs player actions through the service against a test back end, then compares what the player
 * is shown with what the back end holds or was sent. The tests change the back end's state or
 * inject a fault first, call the action and wait for its completion before they check anything.
 * Done records the coins at the moment of completion, which shows whether the profile had been
 * updated by then.
 */
#include "Catalogue/ItemData.h"
#include "DataServiceFixture.h"

namespace {

class Actions : public FOnlinePlayerFixture {
protected:
    /// A completion of any action.
    auto Done() {
        // Accepts any arguments, so one callback serves actions whose completions differ.
        return [this](auto&&...) { CoinsAtCompletion = Profile().GetSoftCurrency(); };
    }

    // Empty until an action completes, so it serves as the signal to wait for as well as the value
    // to check.
    std::optional<int32> CoinsAtCompletion;
};

TEST_F(Actions, ARerollOffersTheNewOpponents) {
    using FOpponents = std::vector<TObjectPtr<UMultiplayerOpponentData>>;
    const FOpponents Offered = Ask<FOpponents>([](auto Answer) { Service().RerollArenaOpponents(Answer); });

    // Read from the back end after the reroll, so the expected accounts are those of the new
    // offer.
    std::vector<FString> OnOffer;
    Backend.Transact(Profile().GetAccountId(), [&](FCall& Call) {
        for (const FDocument& Id : Call.Document("arena")["opponents"].Children()) OnOffer.push_back(Id.Text());
    });
    ASSERT_EQ(OnOffer.size(), 3u);
    std::vector<FString> Shown;
    for (const UMultiplayerOpponentData* Opponent : Offered) {
        Shown.push_back(Opponent->AccountID);
        EXPECT_FALSE(Opponent->DisplayName.empty());
        EXPECT_FALSE(Opponent->CharacterCards.empty()) << Opponent->AccountID;
    }
    EXPECT_EQ(Shown, OnOffer) << "the teams that the back end now offers, in its order";
}

TEST_F(Actions, ARechargeFillsTheFightersPipsAndTheProfileShowsItsPrice) {
    // The change is made in the back end, which decides on the recharge; one pip leaves room to
    // fill.
    Backend.Transact(Profile().GetAccountId(),
                     [](FCall& Call) { Call.Profile()["collection"]["characterArr"]["Tarnex_A"]["mpPipCount"] = 1; });
    // Waits for each answer, so the two recharges run strictly one after the other.
    const auto Recharge = [&] {
        std::optional<EOrvexResult> Result;
        Service().RechargeArenaPips("Tarnex_A", [&](EOrvexResult Answer) { Result = Answer; });
        RunUntil([&] { return Result.has_value(); });
        return *Result;
    };
    const int32 Gems = Profile().GetHardCurrency();
    // The first recharge costs 10 gems and takes the fighter from 1 pip to 5; the second finds
    // nothing to fill and does not succeed.
    EXPECT_EQ(Recharge(), EOrvexResult::Success);
    EXPECT_EQ(Profile().GetHardCurrency(), Gems - 10);
    EXPECT_EQ(Profile().GetCharacterRecord("Tarnex_A").mpPipCount, 5);
    EXPECT_NE(Recharge(), EOrvexResult::Success) << "full";
}

TEST_F(Actions, SendWhatTheBackEndExpectsAndApplyTheProfileBeforeCompleting) {
    // The roster's rules are the back end's own: what matters here is the form of each request.
    const auto ExpectArguments = [&](const char* Function, std::string_view Arguments) {
        RunUntil([&] { return CoinsAtCompletion.has_value(); });
        // Without this reset the next wait would end at once on the previous action's completion.
        CoinsAtCompletion.reset();
        EXPECT_TRUE(Calls.GetLastArguments(Function) == QuotedJson(Arguments)) << Function;
    };
    Service().PromoteCharacter("Tarnex_A", Done());
    ExpectArguments("promote_character", "{'characterID': 'Tarnex_A'}");
    Service().ConfirmTalentReroll(true, Done());
    ExpectArguments("confirm_talent_reroll", "{'acceptPendingTalent': true}");
    // The gear is given in the order head, torso, legs, arms, as the request shows. The equipment
    // is left out and goes out as an empty string, so all five places are sent.
    Service().SetAllGear("Tarnex_A", {"h", "t", "l", "a"}, Done());
    ExpectArguments(
        "set_all_gear",
        "{'characterID': 'Tarnex_A', 'Head': 'h', 'Torso': 't', 'Arms': 'a', 'Equipment': '', 'Legs': 'l'}");
    Service().UseXPConsumables("Tarnex_A", {{ECharacterCardClasses::Tech, EXPCurrencyAmount::Large, 2}}, Done());
    ExpectArguments(
        "use_xp_consumable",
        "{'characterID': 'Tarnex_A', 'consumablesToUse': [{'Class': 'Tech', 'AmountType': 'Large', 'Count': 2}]}");
    Service().PurchaseSkillUpgrade("Tarnex_A", ESpecialAbilities::SPECIAL2, Done());
    ExpectArguments("purchase_skill_upgrade", "{'characterID': 'Tarnex_A', 'ability': 'SPECIAL2'}");
    Service().BreakdownGear({"a", "b"}, "c", Done());
    ExpectArguments("breakdown_gear", "{'breakdownGearIDs': ['a', 'b'], 'targetGearID': 'c'}");

    // Does not use ExpectArguments, which would discard the coins that are needed below.
    const int32 CoinsBefore = Profile().GetSoftCurrency();
    Service().UnlockTalentSlot("Tarnex_A", 0, Done());
    RunUntil([&] { return CoinsAtCompletion.has_value(); });
    // The value was taken inside the completion, so it shows the price of 2000 only if the new
    // profile was applied before the callback ran.
    EXPECT_EQ(CoinsAtCompletion, CoinsBefore - 2000);
    // The slot index goes out as a string, unlike the numeric count of consumables above.
    EXPECT_TRUE(Calls.GetLastArguments("unlock_talent_slot") ==
                QuotedJson("{'characterID': 'Tarnex_A', 'slotIndex': '0'}"));
}

TEST_F(Actions, ARefusedRerollOffersOnlyThatCharactersPendingTalentAgain) {
    // Each reroll in this test is refused, so whatever is offered comes from the pending talent in
    // the player's progress.
    Backend.InjectFault({.Path = "/ssc/invoke/reroll_talent", .Status = 400, .Count = FFault::Always});
    const struct {
        const char* Character;
        int32 Slot;
        bool bOffered;
    } Cases[] = {{"Tarnex_A", 1, true}, {"Amarael_A", 1, false}, {"Tarnex_A", 5, false}};

    // The request is for slot 0 of Tarnex_A each time. A talent pending in slot 1 of the same
    // character is offered with its own slot; one of another character, or in slot 5, is not.
    for (const auto& Case : Cases) {
        SetProgress(
            fmt::format("{{'pendingRerolledTalent': {{'characterID': '{}', 'slotIndex': {}, 'talentID': 'Any'}}}}",
                        Case.Character, Case.Slot));
        bool bAnswered = false;
        Service().RerollTalent("Tarnex_A", 0, [&](bool bSuccess, UTalentEntryData*, UTalentEntryData* Rerolled) {
            bAnswered = true;
            EXPECT_EQ(bSuccess, Case.bOffered) << Case.Character << Case.Slot;
            // INDEX_NONE stands for no talent handed back.
            EXPECT_EQ(Rerolled ? Rerolled->SlotIndex : INDEX_NONE, Case.bOffered ? Case.Slot : INDEX_NONE);
        });
        RunUntil([&] { return bAnswered; });
    }
}

}  // namespace
