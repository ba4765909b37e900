/*
 * Cheats for leagues, arena rewards, stores and promotions, which turn their arguments into
 * requests. Some go through the league manager or the store library, others directly to the server
 * by way of CallCheat. Local checks cover only what a request needs, such as a manager, a
 * membership or a season, and a cheat that fails one sends nothing. Claiming arena rewards is the
 * one flow that unpacks its reply here: it updates the profile, builds a reward menu from the
 * receipt and reports the outcome.
 */
#include "Cheats/FrontendCheatManager.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/Rewards.h"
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

void UFrontendCheatManager::CreateLeague(const FString& _clanName) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return;
    FLeagueCreateData Data;
    // The name is the only value taken from the caller, and it is passed on unchecked. Everything
    // else is fixed, giving a public league that is open to join.
    Data.Name = _clanName;
    Data.IconName = FName("grinnet_icon");
    Data.LanguageName = FName("English");
    Data.Visibility = ELeagueVisibility::ELV_Public;
    Data.Joinability = ELeagueJoinability::ELJ_Open;
    Data.IntroMessage = "Join us!";
    Leagues->CreateLeague(Data, {});
}

void UFrontendCheatManager::DeleteLeague(const FString& _clanID) {
    // Bypasses the league manager, so it acts on the id it is given and does not depend on the
    // player being in a league.
    UOrvexIntegration::Get().DeleteClan("league", _clanID, {});
}

void UFrontendCheatManager::LeaveLeague() {
    ULeagueManager* Leagues = GetLeagueManager();
    if (Leagues && Leagues->IsInLeague()) Leagues->LeaveLeague({});
}

void UFrontendCheatManager::PromoteLeagueMember(const FString& _accountID) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!_accountID.empty() && Leagues && Leagues->IsInLeague()) Leagues->PromoteMember(_accountID, {});
}

void UFrontendCheatManager::DemoteLeagueMember(const FString& _accountID) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!_accountID.empty() && Leagues && Leagues->IsInLeague()) Leagues->DemoteMember(_accountID, {});
}

// An empty id still goes to the server, which refuses it; only promote and demote guard it here.
void UFrontendCheatManager::KickLeagueMember(const FString& _accountID) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (Leagues && Leagues->IsInLeague()) Leagues->KickMember(_accountID, {});
}

void UFrontendCheatManager::ChangeLeagueOwnership(const FString& _newLeaderID) {
    ULeagueManager* Leagues = GetLeagueManager();
    const UPlayerProfile* Profile = GetPlayerProfile();
    // The profile is required as well as the manager, because the next check compares the new
    // leader with the player's own account id.
    if (!Leagues || !Profile || !Leagues->IsInLeague()) return;
    // Handing the league to oneself would change nothing, so no request is made. The rank check
    // that follows stops members who are not the leader and so have no ownership to give.
    if (_newLeaderID == Profile->GetAccountId()) return;
    if (Leagues->GetLocalPlayerRank() != ELeagueRank::ELR_Leader) return;
    Leagues->ChangeLeagueOwnership(_newLeaderID, {});
}

void UFrontendCheatManager::CheckInLeague() {
    ULeagueManager* Leagues = GetLeagueManager();
    if (Leagues && Leagues->IsInLeague()) Leagues->CheckIntoLeague({});
}

// Outside a league the id goes out empty; the server decides what that means.
void UFrontendCheatManager::CheatGiveLeagueCoins(int32 CoinAmount) {
    const ULeagueManager* Leagues = GetLeagueManager();
    // A missing manager also leads to an empty id. The amount becomes a double for JSON, which
    // holds every int32 exactly, so even a negative or very large number goes out unchanged. The
    // reply is dropped, so the caller sees no message either way.
    CallCheat(
        "give_league_coins",
        FJsonObject{{"league_id", Leagues ? Leagues->GetLeagueID() : FString()}, {"league_coins", double(CoinAmount)}},
        [](const FOrvexResponse&) {});
}

void UFrontendCheatManager::CheatSetMerc(const FString& CharacterID, int32 SlotIndex) {
    // Unlike the member cheats above, this does not ask for league membership first, and the slot
    // index is handed on without a range check.
    if (ULeagueManager* Leagues = GetLeagueManager()) Leagues->SetMercenary(CharacterID, SlotIndex, {});
}

// ---- Arena rewards

void UFrontendCheatManager::ClaimArenaRewards(int32 Rank, EArenaRewardType Type) {
    // Serves both the daily and the season-end cheat, which differ only in the reward type they
    // pass.
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    const FArenaSeason* Season = Profile->GetArenaManager()->GetCurrentArenaSeason();
    // The request has to carry the season's id, so without a current season the player is told and
    // nothing is sent.
    if (!Season) return ShowMessage("No season Active!", NoticeColor);

    UTalvornGameInstance* Game = GetTalvornGameInstance();
    // The reply arrives later, when this manager may already be gone; the weak pointer then tests
    // false inside the callback. Game is captured as a plain pointer and so has to outlive the
    // request.
    const TWeakObjectPtr<UFrontendCheatManager> Self(this);
    // The rank goes out as typed, with no range check, and the type is sent as its enum name, not
    // its number.
    CallCheat("claim_arena_rewards_cheat",
              FJsonObject{{"seasonID", Season->id}, {"rankOverride", double(Rank)}, {"type", GetEnumValueName(Type)}},
              [Game, Self](const FOrvexResponse& Response) {
                  if (!Response.IsSuccess()) {
                      if (Self) Self->ShowMessage("Failed to claim season rewards", FailureColor);
                      return;
                  }
                  // Applied before Self is tested, so the claimed rewards reach the profile even
                  // if this manager has been destroyed. Only the menu and the messages depend on
                  // it.
                  if (UPlayerProfile* Player = Game->m_PlayerAccountManager->GetPlayerProfile())
                      UOrvexIntegration::ApplyProfileResponse(Player, Response, "playerProfile");
                  if (!Self) return;
                  FRewardsReceipt Receipt;
                  // The receipt sits beside the profile in the same reply, under its own key. Each
                  // reward in it becomes one menu item in the same order, and an empty receipt
                  // opens the menu with no items.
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
    // Names no single store, unlike the three restock cheats, which each pass one store type.
    if (UTalvornGameInstance* Game = GetTalvornGameInstance()) Game->m_StoreItemLibrary->RefreshStores(true, {});
}

void UFrontendCheatManager::CheatPromotion(const FString& PromotionTemplateKey, int32 Minutes) {
    // The duration is raised to at least one minute: 0 and -5 both become 1, while 30 stays 30.
    // The template key is not checked here, and the reply is ignored.
    CallCheat("start_promotion_cheat",
              FJsonObject{{"template_key", PromotionTemplateKey}, {"minutes", double(std::max(Minutes, 1))}},
              [](const FOrvexResponse&) {});
}

void UFrontendCheatManager::CheatResetPromotionPurchases() {
    // The one cheat whose reply holds the profile under a key rather than being it.
    CallCheatForProfile("reset_promotion_purchases_cheat", FJsonObject(), {}, {}, "playerProfile");
}
