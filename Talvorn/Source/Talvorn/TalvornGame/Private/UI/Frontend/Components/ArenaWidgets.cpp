/*
 * Fills the arena's list entries from data objects and registers their fields for reflection. The
 * leaderboard, rewards and tier entries accept data at any time: before construction SetData only
 * stores it and NativeConstruct fills the widget, while on a live widget SetData fills it
 * directly. The older activity and opponent entries are handed their child widgets through
 * SetReferences, and both show a team's cards through ShowCards.
 */
#include "UI/Frontend/Components/ArenaWidgets.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Object/DataTable.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/CharacterCard.h"
#include "UI/Image.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/TextBlock.h"
#include "UI/Texture.h"

REFLECT(UMPLeaderboardEntryData) {
    FIELDS(Rank, AvatarTextureAssetPtr, ProfileName, Rating);
}

REFLECT(UMPRewardsListData) {
    FIELDS(SeasonRewards, DailyReward);
}

REFLECT(UMPTierListData) {
    FIELDS(Tier);
}

REFLECT(UMPTierRewardListData) {
    FIELDS(Rewards);
}

REFLECT(UMPTierLeaderListData) {
    FIELDS(Leaders);
}

REFLECT(UMPTierRankLeaderListData) {
    FIELDS(MinRank);
}

REFLECT(UMPTierPercentileLeaderListData) {
    FIELDS(MinPercentile);
}

REFLECT(UMPTierRankRewardListData) {
    FIELDS(MinRank);
}

REFLECT(UMPTierPercentileRewardListData) {
    FIELDS(MinPercentile);
}

REFLECT(UMPHubMenuData) {
    FIELDS(PlayerAvatarTexturePtr, TierLeaders, SeasonStart, SeasonEnd, ArenaRating, SeasonRank, SeasonPercentile,
           TierRewards, CurrentPlayerTierIndex, NextPlayerTierIndex, CurrentPlayerTierMinRank, NextPlayerTierMinRank,
           CurrentPlayerTierMinPct, NextPlayerTierMinPct, NumOpponents, PlayerTierRewards);
}

REFLECT(UMPLeaderboardEntry) {
    FIELDS(Data);
    FUNCTIONS(SetData);
}

REFLECT(UMPRewardsListEntry) {
    FIELDS(Data);
    FUNCTIONS(SetData, FillOut);
}

REFLECT(UMPTierListEntry) {
    FIELDS(UIDataTable, Data);
    FUNCTIONS(SetData);
}

REFLECT(FActivityLogEntry) {
    FIELDS(startedBattle, won, opponentData, playerData);
}

REFLECT(UDEPRECATED_MPActivityEntry) {
    FIELDS(mScreenNameTxt, mWinStatusTxt, mOffensiveStatusTxt, mCards, mData);
    FUNCTIONS(SetReferences, SetData, FillOutEntry);
}

REFLECT(UDEPRECATED_MPOpponentEntry) {
    FIELDS(ClickDelegate, mScreenNameTxt, mThreatLevelTxt, mCards, mEntryBtn, mData);
    FUNCTIONS(SetReferences, SetData, FillOutEntry, OnClick);
}

// ---- Leaderboard, rewards and tiers

void UMPLeaderboardEntry::NativeConstruct() {
    Super::NativeConstruct();
    // Covers data that was set before the widget was live.
    if (Data) FillOut();
}

void UMPLeaderboardEntry::SetData(UMPLeaderboardEntryData* InData) {
    Data = InData;
    // Null replaces the stored data but leaves on screen what was shown before.
    if (Data && IsLive()) FillOut();
}

// Both callers check Data first, so it is not checked again here.
void UMPLeaderboardEntry::FillOut() {
    // The avatar is loaded on the spot, so a texture not yet in memory holds up the filling of the
    // entry.
    SetAvatar(Data->AvatarTextureAssetPtr.LoadSynchronous());
    SetRank(Data->Rank);
    SetRating(Data->Rating);
    SetProfileName(Data->ProfileName);
}

void UMPRewardsListEntry::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UMPRewardsListEntry::SetData(UMPRewardsListData* rewardsData) {
    Data = rewardsData;
    if (Data && IsLive()) FillOut();
}

void UMPRewardsListEntry::FillOut() {
    // Checked here as well, because FillOut is also exposed as a reflected function and can be
    // called without data.
    if (!Data) return;
    SetSeasonRewardsData(Data->SeasonRewards);
    SetDailyRewardData(Data->DailyReward);
}

void UMPTierListEntry::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UMPTierListEntry::SetData(UMPTierListData* InData) {
    Data = InData;
    if (Data && IsLive()) FillOut();
}

// The class of the data decides what the tier shows: a reward list sets rewards, name and icon, a
// leader list sets only the leaders. Null or data of another class changes nothing.
void UMPTierListEntry::FillOut() {
    if (const auto* Rewards = Cast<UMPTierRewardListData>(Data.Get())) {
        const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
        SetRewardsData(Rewards->Rewards);
        // The name and icon come from the game instance's asset manager; without a game instance a
        // placeholder text and no icon are set.
        SetTierName(Game ? Game->GetUIAssetMgr()->GetMPTierName(Data->Tier) : FText::FromString("#BUGME"));
        SetTierIcon(Game ? Game->GetUIAssetMgr()->GetMPTierAsset(Data->Tier) : nullptr);
    } else if (const auto* Leaders = Cast<UMPTierLeaderListData>(Data.Get())) {
        SetLeadersData(Leaders->Leaders);
    }
}

// ---- The older hub's entries

namespace {

/// Gives each card widget the card of the same place, as far as both go.
void ShowCards(std::span<const TObjectPtr<UCharacterCard>> Widgets, const UMultiplayerOpponentData* Team,
               const std::function<void(const UCharacterCardData&)>& OnShown = {}) {
    if (!Team) return;
    // The shorter list sets the limit. With five widgets and three cards the first three widgets
    // are filled, and the last two keep what they showed.
    const size_t Count = std::min(Widgets.size(), Team->CharacterCards.size());
    for (size_t Index = 0; Index < Count; ++Index) {
        UCharacterCardData* Card = Team->CharacterCards[Index];
        // A gap on either side skips that place only; the cards after it keep their own positions.
        if (!Widgets[Index] || !Card) continue;
        Widgets[Index]->SetData(Card);
        // Runs only for a card that was really given to a widget, which is what the threat total
        // below depends on.
        if (OnShown) OnShown(*Card);
    }
}

FText GetActivityText(const char* Key) {
    return GetGameText("UI", Key);
}

}  // namespace

void UDEPRECATED_MPActivityEntry::SetReferences(UTextBlock* screenNameTxt, UTextBlock* winStatusTxt,
                                                UTextBlock* offensiveStatusTxt,
                                                const std::vector<UCharacterCard*>& cards) {
    mScreenNameTxt = screenNameTxt;
    mWinStatusTxt = winStatusTxt;
    mOffensiveStatusTxt = offensiveStatusTxt;
    // Replaces the earlier cards rather than adding to them. Null widgets are allowed, since
    // ShowCards skips them.
    mCards.assign(cards.begin(), cards.end());
}

void UDEPRECATED_MPActivityEntry::FillOutEntry() {
    const UMultiplayerOpponentData* Opponent = mData.opponentData;
    // Without an opponent the name is cleared, so a reused entry does not keep the last one; the
    // cards are left as they are.
    if (mScreenNameTxt) mScreenNameTxt->SetText(FText::FromString(Opponent ? Opponent->DisplayName : FString()));
    if (mWinStatusTxt) {
        // Win or loss and attacked or defended are separate flags, so all four pairings can
        // appear.
        mWinStatusTxt->SetText(GetActivityText(mData.won ? "ActivityEntryWinTxt" : "ActivityEntryLossTxt"));
    }
    if (mOffensiveStatusTxt) {
        mOffensiveStatusTxt->SetText(
            GetActivityText(mData.startedBattle ? "ActivityEntryAttackedTxt" : "ActivityEntryDefendedTxt"));
    }
    ShowCards(mCards, Opponent);
}

void UDEPRECATED_MPOpponentEntry::SetReferences(UTextBlock* screenNameTxt, const std::vector<UCharacterCard*>& cards,
                                                UButton* entryBtn, UTextBlock* threatLevelTxt) {
    mScreenNameTxt = screenNameTxt;
    mCards.assign(cards.begin(), cards.end());
    mEntryBtn = entryBtn;
    mThreatLevelTxt = threatLevelTxt;
    // The button is optional; without it the entry still shows its data but has no click bound
    // here.
    if (mEntryBtn) mEntryBtn->OnClicked.Add(this, &UDEPRECATED_MPOpponentEntry::OnClick);
}

void UDEPRECATED_MPOpponentEntry::FillOutEntry() {
    int32 Threat = 0;
    // The threat is summed while the cards are shown, so it counts the visible cards only. For
    // cards of 100, 200 and 50 with no widget in the second place, the total is 150.
    ShowCards(mCards, mData, [&Threat](const UCharacterCardData& Card) { Threat += Card.ThreatValue; });
    if (mScreenNameTxt) mScreenNameTxt->SetText(FText::FromString(mData ? mData->DisplayName : FString()));
    // With no data nothing is added up and the level reads 0.
    if (mThreatLevelTxt) mThreatLevelTxt->SetText(FText::AsNumber(Threat));
}
