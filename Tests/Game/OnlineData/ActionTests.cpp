#include "DataServiceFixture.h"
#include "ServerFunction.h"
#include "UI/Frontend/Components/ItemData.h"

namespace {

/// Stands in for the upgrade rules: keeps the arguments, and charges a coin so that the reply's profile shows.
FJsonObject TakeNote(FCall& Call) {
    Call.Document("test")["arguments"] = Call.Args.Get();
    Call.Profile()["collection"]["currencies"]["SoftCurrency"] -= 1;
    return Call.ProfileRecord();
}

SERVER_FUNCTION(promote_character) {
    return TakeNote(Call);
}
SERVER_FUNCTION(unlock_talent_slot) {
    return TakeNote(Call);
}
SERVER_FUNCTION(confirm_talent_reroll) {
    return TakeNote(Call);
}
SERVER_FUNCTION(set_all_gear) {
    return TakeNote(Call);
}
SERVER_FUNCTION(use_xp_consumable) {
    return TakeNote(Call);
}
SERVER_FUNCTION(purchase_skill_upgrade) {
    return TakeNote(Call);
}
SERVER_FUNCTION(breakdown_gear) {
    return {{"updatedPlayerProfile", TakeNote(Call)}};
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
    EXPECT_EQ(Ask<FOpponents>([](auto Answer) { Service().RerollArenaOpponents(Answer); }).size(), 3u);
}

TEST_F(Actions, ARechargeFillsTheFightersPipsAndTheProfileShowsItsPrice) {
    Backend.Transact(Profile().GetAccountId(),
                     [](FCall& Call) { Call.Profile()["collection"]["characterArr"]["Tarnex_A"]["mpPipCount"] = 1; });
    const auto Recharge = [&] {
        std::optional<EOrvexResult> Result;
        Service().RechargeArenaPips("Tarnex_A", [&](EOrvexResult Answer) { Result = Answer; });
        RunUntil([&] { return Result.has_value(); });
        return *Result;
    };
    const int32 Gems = Profile().GetHardCurrency();
    EXPECT_EQ(Recharge(), EOrvexResult::Success);
    EXPECT_EQ(Profile().GetHardCurrency(), Gems - 10);
    EXPECT_EQ(Profile().GetCharacterRecord("Tarnex_A").mpPipCount, 5);
    EXPECT_NE(Recharge(), EOrvexResult::Success) << "full";
}

TEST_F(Actions, SendWhatTheBackEndExpectsAndApplyTheProfileBeforeCompleting) {
    Service().PromoteCharacter("Tarnex_A", Done());
    ExpectSent("{'characterID': 'Tarnex_A'}");
    Service().UnlockTalentSlot("Tarnex_A", 3, Done());
    ExpectSent("{'characterID': 'Tarnex_A', 'slotIndex': '3'}");
    Service().ConfirmTalentReroll(true, Done());
    ExpectSent("{'acceptPendingTalent': true}");
    Service().SetAllGear("Tarnex_A", {"h", "t", "l", "a"}, Done());
    ExpectSent("{'characterID': 'Tarnex_A', 'Head': 'h', 'Torso': 't', 'Arms': 'a', 'Equipment': '', 'Legs': 'l'}");
    Service().UseXPConsumables("Tarnex_A", {{ECharacterCardClasses::Tech, EXPCurrencyAmount::Large, 2}}, Done());
    ExpectSent(
        "{'characterID': 'Tarnex_A', 'consumablesToUse': [{'Class': 'Tech', 'AmountType': 'Large', 'Count': 2}]}");
    Service().PurchaseSkillUpgrade("Tarnex_A", ESpecialAbilities::SPECIAL2, Done());
    ExpectSent("{'characterID': 'Tarnex_A', 'ability': 'SPECIAL2'}");
    Service().BreakdownGear({"a", "b"}, "c", Done());
    ExpectSent("{'breakdownGearIDs': ['a', 'b'], 'targetGearID': 'c'}");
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
