#include "DataServiceFixture.h"
#include "ServerFunction.h"
#include "UI/Frontend/Components/ItemData.h"

namespace {

/// Stands in for the arena's rules: keeps the arguments, and charges a coin so that the reply's profile shows.
FJsonObject TakeNote(FCall& Call) {
    Call.Document("test")["arguments"] = Call.Args.Get();
    Call.Profile()["collection"]["currencies"]["SoftCurrency"] -= 1;
    return Call.ProfileRecord();
}

SERVER_FUNCTION(recharge_arena_pips) {
    return TakeNote(Call);
}
SERVER_FUNCTION(reroll_opponents) {
    return {{"PlayerProfile", TakeNote(Call)}, {"opponents", QuotedJson("[{'AccountID': 'a'}, {'AccountID': 'b'}]")}};
}

class Actions : public FOnlinePlayerFixture {
protected:
    /// A completion of any action.
    auto Done() {
        return [this](auto&&...) { CoinsAtCompletion = Profile().GetSoftCurrency(); };
    }

    void ExpectSent(std::string_view Arguments) {
        const int32 CoinsBefore = Profile().GetSoftCurrency();
        RunUntil([&] { return CoinsAtCompletion.has_value(); });
        EXPECT_EQ(std::exchange(CoinsAtCompletion, {}), CoinsBefore - 1) << Arguments;
        Backend.Transact(Profile().GetAccountId(), [&](FCall& Call) {
            EXPECT_TRUE(Call.Document("test")["arguments"].Get() == QuotedJson(Arguments)) << Arguments;
        });
    }

    std::optional<int32> CoinsAtCompletion;
};

TEST_F(Actions, ARerollOffersTheNewOpponents) {
    using FOpponents = std::vector<TObjectPtr<UMultiplayerOpponentData>>;
    EXPECT_EQ(Ask<FOpponents>([](auto Answer) { Service().RerollArenaOpponents(Answer); }).size(), 2u);
}

TEST_F(Actions, SendWhatTheBackEndExpectsAndApplyTheProfileBeforeCompleting) {
    Service().RechargeArenaPips("Tarnex_A", Done());
    ExpectSent("{'characterID': 'Tarnex_A'}");

    // The roster's rules are the back end's own: what matters here is the form of each request.
    const auto ExpectArguments = [&](const char* Function, std::string_view Arguments) {
        RunUntil([&] { return CoinsAtCompletion.has_value(); });
        CoinsAtCompletion.reset();
        EXPECT_TRUE(Backend.GetLastArguments(Function) == QuotedJson(Arguments)) << Function;
    };
    Service().PromoteCharacter("Tarnex_A", Done());
    ExpectArguments("promote_character", "{'characterID': 'Tarnex_A'}");
    Service().ConfirmTalentReroll(true, Done());
    ExpectArguments("confirm_talent_reroll", "{'acceptPendingTalent': true}");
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

    const int32 CoinsBefore = Profile().GetSoftCurrency();
    Service().UnlockTalentSlot("Tarnex_A", 0, Done());
    RunUntil([&] { return CoinsAtCompletion.has_value(); });
    EXPECT_EQ(CoinsAtCompletion, CoinsBefore - 2000);
    EXPECT_TRUE(Backend.GetLastArguments("unlock_talent_slot") ==
                QuotedJson("{'characterID': 'Tarnex_A', 'slotIndex': '0'}"));
}

TEST_F(Actions, ARefusedRerollOffersOnlyThatCharactersPendingTalentAgain) {
    Backend.InjectFault({.Path = "/ssc/invoke/reroll_talent", .Status = 400, .Count = FFault::Always});
    const struct {
        const char* Character;
        int32 Slot;
        bool bOffered;
    } Cases[] = {{"Tarnex_A", 1, true}, {"Amarael_A", 1, false}, {"Tarnex_A", 5, false}};

    for (const auto& Case : Cases) {
        SetProgress(
            fmt::format("{{'pendingRerolledTalent': {{'characterID': '{}', 'slotIndex': {}, 'talentID': 'Any'}}}}",
                        Case.Character, Case.Slot));
        bool bAnswered = false;
        Service().RerollTalent("Tarnex_A", 0, [&](bool bSuccess, UTalentEntryData*, UTalentEntryData* Rerolled) {
            bAnswered = true;
            EXPECT_EQ(bSuccess, Case.bOffered) << Case.Character << Case.Slot;
            EXPECT_EQ(Rerolled ? Rerolled->SlotIndex : INDEX_NONE, Case.bOffered ? Case.Slot : INDEX_NONE);
        });
        RunUntil([&] { return bAnswered; });
    }
}

}  // namespace
