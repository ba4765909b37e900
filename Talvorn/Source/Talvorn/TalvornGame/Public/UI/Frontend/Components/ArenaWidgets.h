/*
 * Displays arena standings, tier rewards and tiers, plus the log and opponent entries of the older
 * hub. The first three widgets take a data object through SetData and declare script events that
 * carry single values to the layout. The two older ones are handed their child widgets through
 * SetReferences, and their SetData only stores, leaving the drawing to FillOutEntry, which belongs
 * after both.
 */
#pragma once

#include "OnlineData/ArenaMenuData.h"
#include "OnlineData/PreFightMenuData.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UButton;
class UDataTable;
class UCharacterCard;
class UImage;
class UTextBlock;
class UTexture2D;

/// A player's line of the season's leaderboard.
class UMPLeaderboardEntry : public UComponentBase {
    DECLARE_CLASS(UMPLeaderboardEntry, UComponentBase)
public:
    void SetData(UMPLeaderboardEntryData* InData);

    SCRIPT_EVENT(SetAvatar, void(UTexture2D* avatar));
    SCRIPT_EVENT(SetRank, void(int32 rank));
    SCRIPT_EVENT(SetRating, void(int32 rating));
    SCRIPT_EVENT(SetProfileName, void(FString profileName));

    TObjectPtr<UMPLeaderboardEntryData> Data;

protected:
    void NativeConstruct() override;

private:
    void FillOut();
};

/// What a tier earns: at the season's end, and every day.
class UMPRewardsListEntry : public UComponentBase {
    DECLARE_CLASS(UMPRewardsListEntry, UComponentBase)
public:
    void SetData(UMPRewardsListData* rewardsData);
    // Public here, unlike in the leaderboard and tier entries, so outside code can run it again
    // after changing Data in place.
    void FillOut();

    SCRIPT_EVENT(SetSeasonRewardsData, void(std::vector<TObjectPtr<UItemData>> seasonRewards));
    SCRIPT_EVENT(SetDailyRewardData, void(UItemData* dailyReward));

    TObjectPtr<UMPRewardsListData> Data;

protected:
    void NativeConstruct() override;
};

/// A tier of the season, with either its rewards or its leaders.
class UMPTierListEntry : public UComponentBase {
    DECLARE_CLASS(UMPTierListEntry, UComponentBase)
public:
    void SetData(UMPTierListData* InData);

    SCRIPT_EVENT(SetRewardsData, void(UMPRewardsListData* rewards));
    SCRIPT_EVENT(SetTierName, void(FText tierName));
    SCRIPT_EVENT(SetTierIcon, void(UTexture2D* tierIcon));
    SCRIPT_EVENT(SetLeadersData, void(std::vector<TObjectPtr<UMPLeaderboardEntryData>> leaders));

    // A soft reference: holding it does not load the table, so it may be unset or not yet in
    // memory when read.
    TAssetPtr<UDataTable> UIDataTable;
    TObjectPtr<UMPTierListData> Data;

protected:
    void NativeConstruct() override;

private:
    void FillOut();
};

/// One fight of the arena's log, from the older hub.
struct FActivityLogEntry {
    DECLARE_STRUCT(FActivityLogEntry)
    /// The player attacked.
    bool startedBattle = false;
    bool won = false;
    TObjectPtr<UMultiplayerOpponentData> opponentData;
    TObjectPtr<UMultiplayerOpponentData> playerData;
};

class UDEPRECATED_MPActivityEntry : public UUserWidget {
    DECLARE_CLASS(UDEPRECATED_MPActivityEntry, UUserWidget)
public:
    void SetReferences(UTextBlock* screenNameTxt, UTextBlock* winStatusTxt, UTextBlock* offensiveStatusTxt,
                       const std::vector<UCharacterCard*>& cards);
    // Moves the entry in, so the flags are this widget's own copy, while the two data objects stay
    // shared with the caller.
    void SetData(FActivityLogEntry InData) { mData = std::move(InData); }
    void FillOutEntry();

    TObjectPtr<UTextBlock> mScreenNameTxt, mWinStatusTxt, mOffensiveStatusTxt;
    std::vector<TObjectPtr<UCharacterCard>> mCards;
    FActivityLogEntry mData;
};

/// An opponent on offer in the older hub; its threat counts only the cards that it shows.
class UDEPRECATED_MPOpponentEntry : public UUserWidget {
    DECLARE_CLASS(UDEPRECATED_MPOpponentEntry, UUserWidget)
public:
    void SetReferences(UTextBlock* screenNameTxt, const std::vector<UCharacterCard*>& cards, UButton* entryBtn,
                       UTextBlock* threatLevelTxt);
    // Without a FillOutEntry after it, a reused widget would still show the previous opponent
    // while OnClick already reports the new mData.
    void SetData(UMultiplayerOpponentData* InData) { mData = InData; }
    void FillOutEntry();
    // Passes the widget itself, so one handler can serve a whole list and read mData to learn
    // which opponent was tapped.
    void OnClick() { ClickDelegate.ExecuteIfBound(this); }

    TDelegate<void(UDEPRECATED_MPOpponentEntry*)> ClickDelegate;
    TObjectPtr<UTextBlock> mScreenNameTxt, mThreatLevelTxt;
    std::vector<TObjectPtr<UCharacterCard>> mCards;
    TObjectPtr<UButton> mEntryBtn;
    TObjectPtr<UMultiplayerOpponentData> mData;
};
