#include "Profile/PlayerProfile.h"
#include "Progression/AchievementManager.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/TextBlock.h"

namespace {

class Boot : public FOnlineGameFixture {
protected:
    void Start() {
        Launch();
        GEngine->LoadMap("Frontend");
    }

    void TapInPopup(std::string_view Button) {
        const auto& Popups = Game().GetPopupMgr()->GetPopupQueue();
        RunUntil([&] { return !Popups.empty() && Popups[0]->GetBuildState() == EMenuBuildState::Ready; });
        Tap(Button);
    }

    void WaitForFirstMenu() {
        RunUntil([] { return UGameViewportClient::Get()->FindWidget("mHomeBtn") != nullptr; });
        Engine->Run(1);
        EXPECT_NE(Game().GetMenuMgr()->GetCurrentMenuType(), EMenuType::EMT_BootupMenu);
    }

    static FString TextOf(std::string_view Path) {
        return Cast<UTextBlock>(UGameViewportClient::Get()->FindWidget(Path))->GetText().ToString();
    }
};

TEST_F(Boot, ARefusedLoginCanBeTriedAgain) {
    Backend.InjectFault({.Path = "/auth", .Status = 400});
    Start();
    TapInPopup("Button1");
    WaitForFirstMenu();
}

TEST_F(Boot, TheServerErrorPopupSendsItsRequestAgain) {
    Backend.InjectFault({.Path = "/ssc/invoke/on_login", .Kind = EFault::Drop, .Count = FFault::Always});
    Start();
    RunUntil([] { return !Game().GetPopupMgr()->GetPopupQueue().empty(); });
    Backend.ClearFaults();
    TapInPopup("mCloseBtn");
    WaitForFirstMenu();
}

TEST_F(Boot, TheTopBarFollowsTheWalletAndMergesAFloodOfNotifications) {
    Start();
    WaitForFirstMenu();
    SetProgress("{'collection': {'currencies': {'SoftCurrency': 12345}}}");
    EXPECT_EQ(TextOf("SoftCurrencyAmount.MyTextBlock"), "12,345");

    for (int32 Count = 0; Count < 3; ++Count) Profile().GetAchievementManager()->OnAchievementClaimable.Broadcast({});
    EXPECT_EQ(TextOf("Headline"), "Achievement Earned");
    Engine->Run(4);
    EXPECT_EQ(TextOf("Headline"), "Achievements Earned");
}

}  // namespace
