/*
 * Runs the daily reward in two stages on one claim button: first the day on the calendar, then the
 * timed currency packs. A successful day claim plays today's animation and then scrolls to the
 * pack page; a successful pack claim leaves for the main menu. mbClaimClicked holds the stage, and
 * is taken from the profile on opening, so a day already claimed goes straight to the packs.
 * Without packs the menu leaves at once.
 */
#include "UI/Frontend/Menus/DailyLoginMenu.h"

#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/CalendarDateItem.h"
#include "UI/Frontend/Components/PanelData.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Components/TimeBasedCurrencyPackRewardItem.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ScrollBox.h"

namespace {

// Input is shut under the first name from the press until the answer, and under the second while
// today's item plays its animation. Each has to be opened under the name that shut it.
constexpr const char* ClaimingGate = "Daily Reward Claiming";
constexpr const char* AnimatingGate = "Reward Animating";

}  // namespace

REFLECT(UDailyLoginMenu) {
    FIELDS(mDailyLoginData, TodaysLoginEntry, mbClaimClicked, mMaxColumns, CalendarGridPanel, mPage0, mPage1,
           mPage1Container, mScrollBox, mClaimBtn, mTitleTxt, mSpacingBetweenCurrencyPackRewards,
           mTimeBasedCurrencyPackRewardTitle, CalendarItemBluePrint, TimeBasedCurrencyPackRewardItemBluePrint);
    FUNCTIONS(HandleClaimButtonPress);
}

void UDailyLoginMenu::HandleClaimButtonPress() {
    ShowLoadingScreen();
    SetInputEnabled(false, ClaimingGate);
    // The exchange returns the old value and leaves true behind: the first press finds false and
    // claims the day, the next finds true and claims the packs.
    if (std::exchange(mbClaimClicked, true)) {
        GetOnlineGameData()->ClaimTimedCurrencyPackRewards({this, &UDailyLoginMenu::OnPacksClaimed});
    } else {
        GetOnlineGameData()->ClaimDailyReward({this, &UDailyLoginMenu::OnDayClaimed});
    }
    GetTutorialManager()->NotifyTutorialEvent(ETutorialButtonType::DailyLogin_Claim);
}

void UDailyLoginMenu::RefreshTutorialHighlights() {
    const UTutorialManager* Tutorials = GetTutorialManager();
    // Without a tutorial manager the highlight is switched off.
    SetClaimButtonTutorialCTAState(Tutorials &&
                                   Tutorials->GetCurrentTutorialButton() == ETutorialButtonType::DailyLogin_Claim);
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
    // A day claimed on an earlier visit leaves only the packs to claim.
    mbClaimClicked = GetPlayerProfile()->GetTodaysDailyRecord().calendarRewardsClaimed;
    PostAddedToViewport();
    // This comes last because it may leave the menu at once, when there are no packs.
    if (mbClaimClicked) ShowPackPage();
}

void UDailyLoginMenu::PostAddedToViewport() {
    FillOutDailyLoginText("DAILY LOGIN REWARD", "CLAIM");
    CalendarGridPanel->ClearChildren();
    // At least one column keeps the division below from failing. With 7 columns, the day at index
    // 9 goes to row 1, column 2.
    const int32 Columns = std::max(mMaxColumns, 1);
    int32 Index = 0;
    for (UCalendarDateData* Day : mDailyLoginData.CalendarDateDataArr) {
        auto* Item = CreateWidget<UCalendarDateItem>(this, CalendarItemBluePrint);
        // A missing day or item ends the calendar here; the days before it stay.
        if (!Item || !Day) break;
        CalendarGridPanel->AddChildToGrid(Item, Index / Columns, Index % Columns);
        ++Index;
        if (Day->isCurrentDay) {
            TodaysLoginEntry = Item;
            // Today's item alone reports back, as its animation is what opens the pack page.
            Item->CompletionDelegate = {this, &UDailyLoginMenu::OnDayAnimated};
        }
        Item->SetData(Day);
    }
    Super::PostAddedToViewport();
}

void UDailyLoginMenu::EndClaim() {
    HideLoadingScreen();
    SetInputEnabled(true, ClaimingGate);
}

void UDailyLoginMenu::OnDayClaimed(bool bSuccess) {
    EndClaim();
    // A failed claim sets the stage back, so that the next press tries the day again.
    mbClaimClicked = bSuccess;
    if (!bSuccess) return;

    SetInputEnabled(false, AnimatingGate);
    // A calendar without today goes on as if today had played its animation.
    TodaysLoginEntry ? TodaysLoginEntry->PlayCompletionAnimation() : OnDayAnimated(nullptr);
}

void UDailyLoginMenu::OnDayAnimated(UCalendarDateItem*) {
    SetInputEnabled(true, AnimatingGate);
    ShowPackPage();
}

void UDailyLoginMenu::ShowPackPage() {
    const auto& Payouts = mDailyLoginData.TimeBasedCurrencyPackRewards;
    // Reached after the day's animation or straight from construction; with nothing to pay out
    // there is no second stage.
    if (Payouts.empty()) return Leave();
    if (mTitleTxt) mTitleTxt->SetText(mTimeBasedCurrencyPackRewardTitle);
    if (mScrollBox) mScrollBox->ScrollWidgetIntoView(mPage1, true);
    if (!mPage1Container) return;
    mPage1Container->ClearChildren();
    for (UTimeBasedCurrencyPackRewardAndData* Payout : Payouts) {
        // The gap goes in before every row but the first, so 3 payouts give 3 rows and 2 gaps.
        if (mPage1Container->GetChildrenCount() > 0) {
            auto* Gap = NewObject<USpacer>(mPage1Container);
            Gap->Width = static_cast<float>(mSpacingBetweenCurrencyPackRewards);
            mPage1Container->AddChild(Gap);
        }
        auto* Row = CreateWidget<UTimeBasedCurrencyPackRewardItem>(this, TimeBasedCurrencyPackRewardItemBluePrint);
        if (!Row) break;
        // The row gets its data before it joins the page, and is filled out once it is live there.
        Row->mData = Payout;
        mPage1Container->AddChild(Row);
        if (Row->IsLive()) Row->FillOut();
    }
}

void UDailyLoginMenu::OnPacksClaimed(bool bSuccess) {
    EndClaim();
    // After a failure the page stays and mbClaimClicked is still true, so the next press asks for
    // the packs again.
    if (bSuccess) Leave();
}

void UDailyLoginMenu::Leave() {
    // The calendar is done with for the day: nothing may lead back to it, a return from a fight included.
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_MainMenu, nullptr, false);
}
