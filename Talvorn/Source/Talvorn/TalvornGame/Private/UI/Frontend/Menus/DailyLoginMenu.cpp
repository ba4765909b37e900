#include "UI/Frontend/Menus/DailyLoginMenu.h"

#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/CalendarDateItem.h"
#include "UI/Panels.h"

namespace {

constexpr const char* ClaimingGate = "Daily Reward Claiming";
constexpr const char* AnimatingGate = "Reward Animating";

}  // namespace

REFLECT(UDailyLoginMenu) {
    FIELDS(mDailyLoginData, TodaysLoginEntry, mMaxColumns, CalendarGridPanel, mClaimBtn, CalendarItemBluePrint);
    FUNCTIONS(HandleClaimButtonPress);
}

void UDailyLoginMenu::HandleClaimButtonPress() {
    ShowLoadingScreen();
    SetInputEnabled(false, ClaimingGate);
    if (std::exchange(mbClaimClicked, true)) {
        GetOnlineGameData()->ClaimTimedCurrencyPackRewards({this, &UDailyLoginMenu::OnPacksClaimed});
    } else {
        GetOnlineGameData()->ClaimDailyReward({this, &UDailyLoginMenu::OnDayClaimed});
    }
}

void UDailyLoginMenu::LoadMenuData() {
    GetOnlineGameData()->GetDailyLoginMenuData({this, [this](bool bSuccess, const FDailyLoginMenuData& Data) {
                                                    mDailyLoginData = Data;
                                                    OnMenuDataReady(bSuccess);
                                                }});
}

void UDailyLoginMenu::NativeConstruct() {
    Super::NativeConstruct();
    mClaimBtn->OnClicked.Add(this, &UDailyLoginMenu::HandleClaimButtonPress);
    mbClaimClicked = GetPlayerProfile()->GetTodaysDailyRecord().calendarRewardsClaimed;
    PostAddedToViewport();
}

void UDailyLoginMenu::PostAddedToViewport() {
    FillOutDailyLoginText("DAILY LOGIN REWARD", "CLAIM");
    CalendarGridPanel->ClearChildren();
    int32 Index = 0;
    for (const UCalendarDateData* Day : mDailyLoginData.CalendarDateDataArr) {
        auto* Item = CreateWidget<UCalendarDateItem>(this, CalendarItemBluePrint);
        if (!Item) break;
        CalendarGridPanel->AddChildToGrid(Item, Index / mMaxColumns, Index % mMaxColumns);
        ++Index;
        if (Day->isCurrentDay) {
            TodaysLoginEntry = Item;
            Item->CompletionDelegate = {this, &UDailyLoginMenu::OnDayAnimated};
        }
        Item->SetData(*Day);
    }
    Super::PostAddedToViewport();
}

void UDailyLoginMenu::EndClaim() {
    HideLoadingScreen();
    SetInputEnabled(true, ClaimingGate);
}

void UDailyLoginMenu::OnDayClaimed(bool bSuccess) {
    EndClaim();
    mbClaimClicked = bSuccess;
    if (!bSuccess) return;

    SetInputEnabled(false, AnimatingGate);
    TodaysLoginEntry ? TodaysLoginEntry->PlayCompletionAnimation() : OnDayAnimated();
}

void UDailyLoginMenu::OnDayAnimated() {
    SetInputEnabled(true, AnimatingGate);
    if (mDailyLoginData.TimeBasedCurrencyPackRewards.empty()) return Leave();
    NOT_BUILT_YET("UTimeBasedCurrencyPackRewardItem");
}

void UDailyLoginMenu::OnPacksClaimed(bool bSuccess) {
    EndClaim();
    if (bSuccess) Leave();
}

void UDailyLoginMenu::Leave() {
    GetMenuManager()->TransitionToMenu(EMenuType::EMT_MainMenu);
}
