/*
 * Holds three arena menus: a log of past battles, a leaderboard with a rewards tab, and a
 * pre-fight view of both teams. They share one course: LoadMenuData stores what the server sends
 * and reports the result, SetReferences takes the widgets of the layout, and PostAddedToViewport
 * writes the data into them. The references therefore have to be set before the menu is added to
 * the viewport. The pre-fight menu also needs the opponent's account id, which it reads from its
 * cached state.
 */
#include "UI/Frontend/Menus/DeprecatedArenaMenus.h"

#include "Catalogue/CharacterCardData.h"
#include "Core/Containers.h"
#include "OnlineData/ArenaMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/CharacterCard.h"
#include "UI/Frontend/Components/RewardItemContainer.h"
#include "UI/Panels.h"
#include "UI/TextBlock.h"
#include "World/World.h"

REFLECT(UDEPRECATED_MPActivityLogMenu) {
    FIELDS(ActivityEntryBluePrint, mActivityEntryBox);
    FUNCTIONS(SetReferences);
}

// currentTierIndex is a position in Rewards and picks the tier whose season rewards are shown
// apart from the list.
REFLECT(UMPLeaderboardMenuData) {
    FIELDS(DisplayName, Leaders, SeasonStart, SeasonEnd, ArenaRating, SeasonRank, Rewards, currentTierIndex);
}

REFLECT(UDEPRECATED_MPLeaderboardMenu) {
    FIELDS(LeaderboardEntryBluePrint, RewardEntryBluePrint, RewardItemBluePrint, Data, mScreenNameTxt, mSeasonRankTxt,
           mArenaRatingTxt, mSeasonDurationTxt, mLeadersView, mRewardsView, mLeadersList, mRewardsList,
           mCurrentTierSeasonRewards, mCurrentTierDailyRewards, mLeadersTabBtn, mRewardsTabBtn, mSwitcher);
    FUNCTIONS(SetReferences, OnLeadersTabPressed, OnRewardsTabPressed);
}

// Whoever opens the pre-fight menu leaves the opponent's id here; loading, fighting and simulating
// a battle all read it back through GetOpponentAccountID.
REFLECT(UMPPreFightMenuCachedState) {
    FIELDS(OpponentAccountID);
}

REFLECT(UDEPRECATED_MPPreFightMenu) {
    FIELDS(mPlayerCards, mOpponentCards, PlayerClientChars, OpponentData);
    FUNCTIONS(SetReferences, OnFightBtnClicked, OnWinBtnClicked);
}

// ---- The activity log

void UDEPRECATED_MPActivityLogMenu::SetReferences(UPanelWidget* activityEntryBox) {
    mActivityEntryBox = activityEntryBox;
}

void UDEPRECATED_MPActivityLogMenu::LoadMenuData() {
    GetOnlineGameData()->GetMPActivityLogData({this, [this](bool bSuccess, const std::vector<FActivityLogEntry>& Log) {
                                                   // A failed load leaves the earlier entries as they
                                                   // were.
                                                   if (bSuccess) Battles = Log;
                                                   OnMenuDataReady(bSuccess);
                                               }});
}

void UDEPRECATED_MPActivityLogMenu::PostAddedToViewport() {
    Super::PostAddedToViewport();
    // Without the box or the row class the log stays empty, though its data has been loaded.
    if (!mActivityEntryBox || !ActivityEntryBluePrint) return;
    for (const FActivityLogEntry& Battle : Battles) {
        auto* Row = CreateWidget<UDEPRECATED_MPActivityEntry>(this, ActivityEntryBluePrint);
        if (!Row) continue;
        // The row joins the box first, then takes its battle, and is filled out last, since
        // FillOutEntry is given nothing and has to work from the data set before it.
        mActivityEntryBox->AddChild(Row);
        Row->SetData(Battle);
        Row->FillOutEntry();
    }
}

// ---- The leaderboard

void UDEPRECATED_MPLeaderboardMenu::SetReferences(UTextBlock* screenNameTxt, UTextBlock* seasonRankTxt,
                                                  UTextBlock* arenaRatingTxt, UTextBlock* seasonDurationTxt,
                                                  UWidget* leadersView, UPanelWidget* leadersList, UWidget* rewardsView,
                                                  UPanelWidget* rewardsList, UButton* leadersTabBtn,
                                                  UButton* rewardsTabBtn, UWidgetSwitcher* switcher,
                                                  UPanelWidget* currentTierSeasonRewards,
                                                  UPanelWidget* currentTierDailyRewards) {
    mScreenNameTxt = screenNameTxt;
    mSeasonRankTxt = seasonRankTxt;
    mArenaRatingTxt = arenaRatingTxt;
    mSeasonDurationTxt = seasonDurationTxt;
    mLeadersView = leadersView;
    mLeadersList = leadersList;
    mRewardsView = rewardsView;
    mRewardsList = rewardsList;
    mLeadersTabBtn = leadersTabBtn;
    mRewardsTabBtn = rewardsTabBtn;
    mSwitcher = switcher;
    mCurrentTierSeasonRewards = currentTierSeasonRewards;
    mCurrentTierDailyRewards = currentTierDailyRewards;
}

void UDEPRECATED_MPLeaderboardMenu::LoadMenuData() {
    GetOnlineGameData()->GetMPLeaderboardData({this, [this](bool bSuccess, UMPLeaderboardMenuData* Loaded) {
                                                   // The pointer is replaced on success alone, and
                                                   // PostAddedToViewport still checks it for null.
                                                   if (bSuccess) Data = Loaded;
                                                   OnMenuDataReady(bSuccess);
                                               }});
}

void UDEPRECATED_MPLeaderboardMenu::PostAddedToViewport() {
    Super::PostAddedToViewport();
    // The tabs are bound before the data check, so they switch views even when there is nothing to
    // list.
    if (mLeadersTabBtn) mLeadersTabBtn->OnClicked.Add(this, &ThisClass::OnLeadersTabPressed);
    if (mRewardsTabBtn) mRewardsTabBtn->OnClicked.Add(this, &ThisClass::OnRewardsTabPressed);
    if (!Data) return;
    WriteTexts(*Data);
    FillCurrentTierRewards(*Data);
    // Both lists grow by as many rows as the data has entries; nothing is cleared first, so a
    // second call would add the rows again.
    AddRows(mLeadersList, LeaderboardEntryBluePrint, Data->Leaders.size());
    AddRows(mRewardsList, RewardEntryBluePrint, Data->Rewards.size());
}

// Each text is optional, and a layout may leave any of them out.
void UDEPRECATED_MPLeaderboardMenu::WriteTexts(const UMPLeaderboardMenuData& Shown) {
    if (mScreenNameTxt) mScreenNameTxt->SetText(FText::FromString(Shown.DisplayName));
    if (mSeasonRankTxt) mSeasonRankTxt->SetText(FText::AsNumber(Shown.SeasonRank));
    if (mArenaRatingTxt) mArenaRatingTxt->SetText(FText::AsNumber(Shown.ArenaRating));
    if (mSeasonDurationTxt) {
        // The season is written as two dates with a dash between them; the time of day is dropped.
        mSeasonDurationTxt->SetText(FText::Format(FText::FromString("{0} - {1}"),
                                                  FText::AsDate(Shown.SeasonStart.GetDate()),
                                                  FText::AsDate(Shown.SeasonEnd.GetDate())));
    }
}

void UDEPRECATED_MPLeaderboardMenu::FillCurrentTierRewards(const UMPLeaderboardMenuData& Shown) {
    // No tier for the index means no tiles, and the rest of the menu is still filled.
    const UMPRewardsListData* Tier = ValueAt(Shown.Rewards, Shown.currentTierIndex).Get();
    if (!Tier || !mCurrentTierSeasonRewards) return;
    // The row is shared out evenly among the tier's rewards.
    const float Share = 1.0f / static_cast<float>(std::max<size_t>(Tier->SeasonRewards.size(), 1));
    // With 4 rewards each tile gets 1 / 4 = 0.25 of the row. The share counts every entry, so a
    // null reward, skipped below, leaves its quarter unused. The lower bound of 1 above avoids
    // dividing by zero for an empty tier.
    for (UItemData* Reward : Tier->SeasonRewards) {
        auto* Tile = Reward ? CreateWidget<URewardItemContainer>(this, RewardItemBluePrint) : nullptr;
        if (!Tile) continue;
        // The share is set before the tile is added to the row, and the reward is handed over
        // afterwards.
        Tile->Fill = Share;
        mCurrentTierSeasonRewards->AddChild(Tile);
        Tile->SetData(Reward);
    }
}

// Takes just a count, so that the same loop can serve the leaders and the reward tiers with their
// different row classes. A missing list or class adds nothing.
void UDEPRECATED_MPLeaderboardMenu::AddRows(UPanelWidget* List, const TSubclassOf<UUserWidget>& RowClass,
                                            size_t Count) {
    if (!List || !RowClass) return;
    for (size_t Row = 0; Row < Count; ++Row) List->AddChild(CreateWidget<UUserWidget>(this, RowClass));
}

void UDEPRECATED_MPLeaderboardMenu::OnLeadersTabPressed() {
    // The tabs and their views belong together through the switcher: each handler names the view
    // to bring forward, and without a switcher the press does nothing.
    if (mSwitcher) mSwitcher->SetActiveWidget(mLeadersView);
}

void UDEPRECATED_MPLeaderboardMenu::OnRewardsTabPressed() {
    if (mSwitcher) mSwitcher->SetActiveWidget(mRewardsView);
}

// ---- The pre-fight menu

FString UDEPRECATED_MPPreFightMenu::GetOpponentAccountID() const {
    const auto* State = Cast<UMPPreFightMenuCachedState>(mMenuCachedState.Get());
    return State ? State->OpponentAccountID : FString();
}

void UDEPRECATED_MPPreFightMenu::LoadMenuData() {
    GetOnlineGameData()->GetMPPreFightMenuData({this,
                                                [this](bool bSuccess, const FMPPreFightMenuData& Data) {
                                                    // Both teams are replaced together or not at all, so
                                                    // a failed load can't leave new player cards beside
                                                    // an old opponent.
                                                    if (bSuccess) {
                                                        PlayerClientChars = Data.PlayerClientChars;
                                                        OpponentData = Data.OpponentData;
                                                    }
                                                    OnMenuDataReady(bSuccess);
                                                }},
                                               GetOpponentAccountID());
}

void UDEPRECATED_MPPreFightMenu::SetReferences(const std::vector<UCharacterCard*>& playerCharacterCards,
                                               const std::vector<UCharacterCard*>& opponentCharacterCards,
                                               UButton* fightBtn, UButton* winBtn) {
    // The cards are kept for PostAddedToViewport, while the buttons are bound here and not stored.
    // Calling this again replaces the cards but adds the click handlers once more.
    mPlayerCards.assign(playerCharacterCards.begin(), playerCharacterCards.end());
    mOpponentCards.assign(opponentCharacterCards.begin(), opponentCharacterCards.end());
    if (fightBtn) fightBtn->OnClicked.Add(this, &ThisClass::OnFightBtnClicked);
    if (winBtn) winBtn->OnClicked.Add(this, &ThisClass::OnWinBtnClicked);
}

void UDEPRECATED_MPPreFightMenu::PostAddedToViewport() {
    Super::PostAddedToViewport();
    // Each card widget shows the card of its place, as far as both go.
    const auto Show = [](std::span<const TObjectPtr<UCharacterCard>> Widgets,
                         std::span<const TObjectPtr<UCharacterCardData>> Cards) {
        // The shorter side sets the limit: 3 widgets and 2 cards fill two places and leave the
        // third widget untouched. A null on either side skips that place without shifting the
        // others.
        for (size_t Index = 0; Index < std::min(Widgets.size(), Cards.size()); ++Index) {
            if (!Widgets[Index] || !Cards[Index]) continue;
            Widgets[Index]->SetData(Cards[Index]);
        }
    };
    Show(mPlayerCards, PlayerClientChars);
    // The opponent may be absent; the player's own team is shown regardless.
    if (OpponentData) Show(mOpponentCards, OpponentData->CharacterCards);
}

void UDEPRECATED_MPPreFightMenu::OnFightBtnClicked() {
    // The answer names the map to travel to, so the menu has to wait for it. After a failure the
    // player simply stays here.
    GetOnlineGameData()->StartArenaBattle(GetOpponentAccountID(), {this, [this](bool bSuccess, const FString& Map) {
                                                                       if (!bSuccess) return;
                                                                       GetMenuManager()->TravelToLevel(
                                                                           GetWorld()->GetFirstPlayerController(), Map);
                                                                   }});
}

void UDEPRECATED_MPPreFightMenu::OnWinBtnClicked() {
    // No callback is passed: the menu stays as it is and doesn't learn the outcome.
    GetOnlineGameData()->SimulateMPBattle(GetOpponentAccountID());
}
