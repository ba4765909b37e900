#pragma once

#include "Cheats/BaseCheatManager.h"

/// Which of a season's rewards an arena claim is for.
DECLARE_ENUM(EArenaRewardType, SeasonEnd, Daily);

/// The console's commands in the menus: leagues, arena rewards, the stores and promotions. A command whose condition
/// fails does nothing and says nothing.
class UFrontendCheatManager : public UBaseCheatManager {
    DECLARE_CLASS(UFrontendCheatManager, UBaseCheatManager)
public:
    static constexpr FLinearColor NoticeColor = FLinearColor::FromBytes(255, 255, 0);

    void CreateLeague(const FString& _clanName);
    void DeleteLeague(const FString& _clanID);
    void LeaveLeague();
    void PromoteLeagueMember(const FString& _accountID);
    void DemoteLeagueMember(const FString& _accountID);
    void KickLeagueMember(const FString& _accountID);
    void ChangeLeagueOwnership(const FString& _newLeaderID);
    void CheckInLeague();
    void CheatGiveLeagueCoins(int32 CoinAmount);
    void CheatSetMerc(const FString& CharacterID, int32 SlotIndex);
    void CheatClaimArenaDailyRewards(int32 rank);
    void CheatClaimArenaSeasonEndRewards(int32 rank);
    void CheatRestockMainStore();
    void CheatRestockMPStore();
    void CheatRestockLeagueStore();
    void CheatRefreshStores();
    void CheatPromotion(const FString& PromotionTemplateKey, int32 Minutes);
    void CheatResetPromotionPurchases();

private:
    void ClaimArenaRewards(int32 Rank, EArenaRewardType Type);
};
