/*
 * Checks how the data service answers queued requests: the fixture records the name of each wallet
 * request when its callback runs, and the tests step the engine by hand and compare that record.
 * No wallet request is answered inside the call that makes it, so a test must step the engine
 * before it looks for an answer. The last test instead watches the service's change events after a
 * profile update.
 */
#include "DataServiceFixture.h"
#include "Profile/PlayerAccountManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DataQueue : public FOnlinePlayerFixture {
protected:
    void AskForWallet(
        const char* Name, std::function<void()> Then = [] {}) {
        Service().GetCurrencyAmounts([=, this](bool, const FPersistentMenuData&) {
            Answered.push_back(Name);
            Then();
        });
    }

    std::vector<FString> Answered;
};

TEST_F(DataQueue, AnswersInOrderOnTheNextTickAndSkipsAMenuThatIsGone) {
    auto* Menu = NewObject<UMenuCachedState>();
    AskForWallet("first", [&] { AskForWallet("asked by the first"); });
    Service().GetCurrencyAmounts({Menu, [&](bool, const FPersistentMenuData&) { Answered.push_back("gone"); }});
    AskForWallet("second");
    Menu->MarkDestroyed();
    EXPECT_THAT(Answered, IsEmpty());

    // The first answer asks again from inside its own callback, and that request waits for the
    // following step instead of joining this one.
    Engine->Step();
    EXPECT_THAT(Answered, ElementsAre("first", "second"));
    Engine->Step();
    EXPECT_THAT(Answered, ElementsAre("first", "second", "asked by the first"));
}

TEST_F(DataQueue, WaitsWhileNobodyIsLoggedInWhereasActionsFail) {
    Accounts().Logout();
    AskForWallet("patient");
    std::vector<bool> Outcomes;
    Service().SetTeam({}, [&](bool bSuccess) { Outcomes.push_back(bSuccess); });
    Engine->Run(1);
    EXPECT_THAT(Answered, IsEmpty());
    EXPECT_THAT(Outcomes, ElementsAre(false));
    EXPECT_EQ(Service().GetEnergyManager(), nullptr);

    // The request made while logged out was kept, so logging in again is enough to have it
    // answered.
    Accounts().Relogin();
    RunUntil([&] { return !Answered.empty(); });
}

TEST_F(DataQueue, RelaysTheWalletAndTheLevelOfEveryProfileUpdate) {
    FPersistentMenuData Wallet;
    int32 Level = 0;
    Service().OnCurrencyAmountsChanged.Add([&](const FPersistentMenuData& Amounts) { Wallet = Amounts; });
    Service().OnAccountLevelChanged.Add([&](int32 NewLevel) { Level = NewLevel; });
    SetProgress("{'accountLevel': 4, 'collection': {'currencies': {'HardCurrency': 77}}}");
    EXPECT_EQ(Wallet.CurrencyAmounts[EnumIndex(ECurrencyType::HardCurrency)], 77);
    EXPECT_EQ(Wallet.CurrencyAmounts[EnumIndex(ECurrencyType::Invalid)], 0);
    EXPECT_EQ(Level, 4);
}

}  // namespace
