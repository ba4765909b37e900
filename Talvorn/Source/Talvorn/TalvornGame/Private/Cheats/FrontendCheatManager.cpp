#include "Cheats/FrontendCheatManager.h"

#include "GameCore/Rewards.h"
#include "GameCore/TalvornGameInstance.h"
#include "Leagues/LeagueManager.h"
#include "OnlineData/OnlineGameData.h"
#include "OrvexIntegration.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/ArenaRecords.h"
#include "Progression/ArenaManager.h"
#include "Progression/ServerReplies.h"
#include "Store/StoreItemLibrary.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Menus/RewardMenu.h"

REFLECT(UFrontendCheatManager) {
    FUNCTIONS(CreateLeague, DeleteLeague, LeaveLeague, PromoteLeagueMember, DemoteLeagueMember, KickLeagueMember,
              ChangeLeagueOwnership, CheckInLeague, CheatGiveLeagueCoins, CheatSetMerc, CheatClaimArenaDailyRewards,
              CheatClaimArenaSeasonEndRewards, CheatRestockMainStore, CheatRestockMPStore, CheatRestockLeagueStore,
              CheatRefreshStores, CheatPromotion, CheatResetPromotionPurchases);
}

// ---- Leagues

void UFrontendCheatManager::CreateLeague(const FString&) {
    if (GetLeagueManager()) NOT_BUILT_YET("league administration");
}

void UFrontendCheatManager::DeleteLeague(const FString& _clanID) {
    UOrvexIntegration::Get().DeleteClan("league", _clanID, {});
}

void UFrontendCheatManager::LeaveLeague() {
    if (GetLeagueManager()) NOT_BUILT_YET("league administration");
}

void UFrontendCheatManager::PromoteLeagueMember(const FString& _accountID) {
    if (!_accountID.empty() && GetLeagueManager()) NOT_BUILT_YET("league administration");
}

void UFrontendCheatManager::DemoteLeagueMember(const FString& _accountID) {
    if (!_accountID.empty() && GetLeagueManager()) NOT_BUILT_YET("league administration");
}

void UFrontendCheatManager::KickLeagueMember(const FString&) {
    if (GetLeagueManager()) NOT_BUILT_YET("league administration");
}

void UFrontendCheatManager::ChangeLeagueOwnership(const FString&) {
    if (GetLeagueManager()) NOT_BUILT_YET("league administration");
}

void UFrontendCheatManager::CheckInLeague() {
    if (GetLeagueManager()) NOT_BUILT_YET("league administration");
}

void UFrontendCheatManager::CheatGiveLeagueCoins(int32) {
    if (GetLeagueManager()) NOT_BUILT_YET("the player's league id");
}

void UFrontendCheatManager::CheatSetMerc(const FString& CharacterID, int32 SlotIndex) {
    if (ULeagueManager* Leagues = GetLeagueManager()) Leagues->SetMercenary(CharacterID, SlotIndex, {});
}

// ---- Arena rewards

void UFrontendCheatManager::ClaimArenaRewards(int32 Rank, EArenaRewardType Type) {
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    const FArenaSeason* Season = Profile->GetArenaManager()->GetCurrentArenaSeason();
    if (!Season) return ShowMessage("No season Active!", NoticeColor);

    UTalvornGameInstance* Game = GetTalvornGameInstance();
    const TWeakObjectPtr<UFrontendCheatManager> Self(this);
    CallCheat("claim_arena_rewards_cheat",
              FJsonObject{{"seasonID", Season->id}, {"rankOverride", double(Rank)}, {"type", GetEnumValueName(Type)}},
              [Game, Self](const FOrvexResponse& Response) {
                  if (!Response.IsSuccess()) {
                      if (Self) Self->ShowMessage("Failed to claim season rewards", FailureColor);
                      return;
                  }
                  if (UPlayerProfile* Player = Game->m_PlayerAccountManager->GetPlayerProfile())
                      UOrvexIntegration::ApplyProfileResponse(Player, Response, "playerProfile");
                  if (!Self) return;
                  FRewardsReceipt Receipt;
                  FillFromJson(Receipt, Response.GetJsonValue()["rewardsReceipt"].AsObject());
                  auto* State = NewObject<URewardMenuCachedState>();
                  for (const UResolvedReward* Reward : Receipt.rewards)
                      State->ItemDataArr.push_back(Game->m_OnlineGameData->CreateRewardItemData(Reward));
                  Game->GetMenuMgr()->TransitionToMenuWithState(EMenuType::EMT_RewardMenu, State, true);
                  Self->ShowMessage("Claimed season rewards!");
              });
}

void UFrontendCheatManager::CheatClaimArenaDailyRewards(int32 rank) {
    ClaimArenaRewards(rank, EArenaRewardType::Daily);
}

void UFrontendCheatManager::CheatClaimArenaSeasonEndRewards(int32 rank) {
    ClaimArenaRewards(rank, EArenaRewardType::SeasonEnd);
}

// ---- Stores and promotions

void UFrontendCheatManager::CheatRestockMainStore() {
    if (UTalvornGameInstance* Game = GetTalvornGameInstance())
        Game->m_StoreItemLibrary->RestockStore(EStoreType::Main, {});
}

void UFrontendCheatManager::CheatRestockMPStore() {
    if (UTalvornGameInstance* Game = GetTalvornGameInstance())
        Game->m_StoreItemLibrary->RestockStore(EStoreType::MP, {});
}

void UFrontendCheatManager::CheatRestockLeagueStore() {
    if (UTalvornGameInstance* Game = GetTalvornGameInstance())
        Game->m_StoreItemLibrary->RestockStore(EStoreType::League, {});
}

void UFrontendCheatManager::CheatRefreshStores() {
    if (UTalvornGameInstance* Game = GetTalvornGameInstance()) Game->m_StoreItemLibrary->RefreshStores(true, {});
}

void UFrontendCheatManager::CheatPromotion(const FString& PromotionTemplateKey, int32 Minutes) {
    CallCheat("start_promotion_cheat",
              FJsonObject{{"template_key", PromotionTemplateKey}, {"minutes", double(std::max(Minutes, 1))}},
              [](const FOrvexResponse&) {});
}

void UFrontendCheatManager::CheatResetPromotionPurchases() {
    CallCheatForProfile("reset_promotion_purchases_cheat", FJsonObject());
}
