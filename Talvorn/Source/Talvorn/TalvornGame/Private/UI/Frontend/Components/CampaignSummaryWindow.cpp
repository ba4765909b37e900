/*
 * Shows the summary of one campaign battle: texts, rewards, heroic retries, energy cost and the
 * state of the simulate button. SetData stores the data and fills the window if it is in a
 * container; otherwise NativeConstruct does so. A repeating timer keeps the countdown to the retry
 * reset current, apart from the rest of the window. Pointer down, tick and pointer up together
 * recognise a swipe, which SwipeDelegate passes on with its direction.
 */
#include "UI/Frontend/Components/CampaignSummaryWindow.h"

#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/ItemData.h"
#include "Effects/FightModifierBase.h"
#include "Profile/PlayerProfile.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Services/UIUtilities.h"

namespace {

constexpr float TimerRefreshSeconds = 0.3f;

ECampaignSummarySimButtonState GetSimButtonState(const UCampaignSummaryWindowData& Data) {
    using enum ECampaignSummarySimButtonState;
    if (!Data.BattleCanBeSimulated) return Invisible;
    // The button is greyed out unless the battle is unlocked for simulation and the ticket count
    // is not zero. With 0 tickets it is disabled even for an unlocked battle.
    return Data.NumPlayerSimTickets != 0 && Data.BattleIsUnlockedForSimulation ? Enabled : Disabled;
}

}  // namespace

REFLECT(UCampaignSummaryWindowData) {
    FIELDS(ChapterName, BattleName, PotentialRewards, bLocked, FightModifiers, bShowHeroicModeRemainRetries,
           HeroicModeRemainingRetries, heroicRetriesReset, BattleCanBeSimulated, BattleIsUnlockedForSimulation,
           NumPlayerSimTickets, EnergyCost);
}

REFLECT(UCampaignSummaryWindow) {
    FIELDS(mData, LockedTxt, SimButton, MinTouchLengthForSwip, MinTouchTimeForSwip, mChapterText, mTitleTxt,
           mDescriptionTxt, mFightModifierTxt, mRewardBox, mHeroicRetriesRemainingBox, mHeroicRetriesRemainingIcon1,
           mHeroicRetriesRemainingIcon2, mHeroicRetriesRemainingIcon3, mPaddingBetweenPreviewItems);
    FUNCTIONS(SetData, OnClick);
}

void UCampaignSummaryWindow::NativeConstruct() {
    Super::NativeConstruct();
    FillOut();
    if (const UTalvornGameInstance* Game = UTalvornGameInstance::Get()) {
        // Repeats until it is cleared; UpdateTimer does nothing while there is no data, so it may
        // start before SetData.
        Game->GetTimerManager().SetTimer(m_RefreshTimer, this, &ThisClass::UpdateTimer, TimerRefreshSeconds, true);
    }
}

void UCampaignSummaryWindow::SetData(UCampaignSummaryWindowData* Data) {
    mData = Data;
    if (GetContainer()) FillOut();
}

void UCampaignSummaryWindow::FillOut() {
    if (!mData) return;
    const auto GetBattleText = [this](const char* Suffix) {
        // The suffix is added to the battle's name to form the key, so a battle named Battle1
        // looks up Battle1_Title and Battle1_Desc.
        return GetGameText("Campaign", mData->BattleName.ToString() + Suffix);
    };
    SetLockedVisualState(mData->bLocked);
    if (mChapterText) mChapterText->SetText(FText::FromString(mData->ChapterName));
    // A locked battle hides its title behind LockedTxt, while its description is still shown.
    if (mTitleTxt) mTitleTxt->SetText(mData->bLocked ? LockedTxt : GetBattleText("_Title").ToUpper());
    if (mDescriptionTxt) {
        mDescriptionTxt->SetShown(true);
        mDescriptionTxt->SetText(GetBattleText("_Desc"));
    }
    FillRewards();
    FillRetries();
    // The second text, the simulation value, is always 1; only the energy cost depends on the
    // battle.
    SetEnergyAndSimValues(FText::FromString(std::to_string(mData->EnergyCost)), FText::FromString("1"));
    SetSimButtonState(GetSimButtonState(*mData));
}

void UCampaignSummaryWindow::FillRewards() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (!mRewardBox || !Game) return;
    // FillOut runs again with each new data object, so the old tiles have to go first.
    mRewardBox->ClearChildren();
    // Sorts the list inside the data object itself, so whoever else holds that object sees the new
    // order.
    UIUtilities::SortCharacterCards(mData->PotentialRewards);
    for (UItemData* Reward : mData->PotentialRewards) {
        UItemBase* Tile = Game->GetUIAssetMgr()->CreateRewardItemWidget(Reward, this);
        // A reward without a tile gets no gap either, so no double spacing appears.
        if (!Tile) continue;
        mRewardBox->AddChild(Tile);
        auto* Gap = NewObject<USpacer>(mRewardBox);
        Gap->Width = mPaddingBetweenPreviewItems;
        mRewardBox->AddChild(Gap);
    }
}

void UCampaignSummaryWindow::FillRetries() {
    if (!mHeroicRetriesRemainingBox) return;
    // A locked battle hides the retries even when the data asks for them.
    mHeroicRetriesRemainingBox->SetShown(mData->bShowHeroicModeRemainRetries && !mData->bLocked);
    int32 Left = mData->HeroicModeRemainingRetries;
    for (const auto& Icon :
         {mHeroicRetriesRemainingIcon1, mHeroicRetriesRemainingIcon2, mHeroicRetriesRemainingIcon3}) {
        // The count drops by one per icon, whether or not the icon exists. With 2 retries the
        // tests see 2, 1 and 0, so the first two icons show and the third is hidden.
        if (Icon) Icon->SetVisibility(Left > 0 ? EVisibility::Visible : EVisibility::Hidden);
        --Left;
    }
}

void UCampaignSummaryWindow::UpdateTimer() {
    if (!mData) return;
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const FDateTime Ends = GetEndOfPlayersDay(Game ? Game->GetPlayerProfile() : nullptr, mData->heroicRetriesReset);
    // The remaining time is held at zero once the end has passed, so the countdown never turns
    // negative.
    SetTime(std::max(Ends - GetOrvexServerTime(), FTimespan()), Ends);
}

// ---- Swipes

EReply UCampaignSummaryWindow::NativeOnPointerDown(const FGeometry&, const FPointerEvent& Event) {
    // A set start marks a touch in progress; the tick adds up time only while there is one.
    m_TouchStart = Event.ScreenPosition;
    m_TouchTime = 0;
    return EReply::Handled;
}

void UCampaignSummaryWindow::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    if (m_TouchStart) m_TouchTime += InDeltaTime;
}

EReply UCampaignSummaryWindow::NativeOnPointerUp(const FGeometry&, const FPointerEvent& Event) {
    // Takes the start and clears it in one step, so a release without a press before it cannot
    // count as a swipe.
    const std::optional<FVector2D> Start = std::exchange(m_TouchStart, std::nullopt);
    // A swipe must be both long and quick: farther than the minimum length and shorter than the
    // time limit, with movement in both axes counted.
    if (Start && Distance(*Start, Event.ScreenPosition) > MinTouchLengthForSwip && m_TouchTime < MinTouchTimeForSwip) {
        // True means to the right. From X 100 to X 300 sends true, and the way back sends false.
        SwipeDelegate.Broadcast(Event.ScreenPosition.X > Start->X);
    }
    return EReply::Handled;
}
