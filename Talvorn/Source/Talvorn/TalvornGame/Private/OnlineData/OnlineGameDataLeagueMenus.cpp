// What the league menus show, read from the league manager.

#include "Core/Strings.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"

namespace {

/// Outside the three, the first.
ERaidDifficulty RaidDifficultyOf(const FLeagueRaidInstance* Raid) {
    // A null raid is read as difficulty 0, which passes the range check like a stored 0. A stored
    // -1, or a value equal to Max, fails it and becomes Difficulty1, so the cast never yields a
    // value outside the enum's range.
    const int32 Difficulty = Raid ? Raid->server_data.Difficulty : 0;
    return Difficulty >= 0 && Difficulty < static_cast<int32>(ERaidDifficulty::Max) ? ERaidDifficulty(Difficulty)
                                                                                    : ERaidDifficulty::Difficulty1;
}

}  // namespace

void UOnlineGameData::GetLeagueIntroMenuData(TCompletion<const FLeagueIntroMenuData&> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    // The cast to void lets the guard call and return in one statement from a void function,
    // whatever ExecuteIfBound returns.
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, FLeagueIntroMenuData{}));
    // Only the outcome of the sync matters to this menu: the data passed on is default-built on
    // success as well as on failure.
    Leagues->RequestSync(FOrvexResponseDelegate([OnComplete](const FOrvexResponse& Response) {
        OnComplete.ExecuteIfBound(Response.IsSuccess(), FLeagueIntroMenuData{});
    }));
}

void UOnlineGameData::GetLeagueHubMenuData(TCompletion<const FLeagueHubMenuData&> OnComplete) {
    ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, FLeagueHubMenuData{}));
    Leagues->RequestSync(FOrvexResponseDelegate([this, OnComplete](const FOrvexResponse& Response) {
        FLeagueHubMenuData Data;
        // The manager is looked up again rather than captured, since the reply may come after the
        // profile or its manager has changed. If it is gone, Data keeps its defaults.
        if (const ULeagueManager* Leagues = GetLeagueManager()) {
            Data.PublicData = MakePlayerLeaguePublicData();
            Data.CurrentUserRank = Leagues->GetLocalPlayerRank();
            Data.IsRaidAvailable = true;
            const FLeagueRaidInstance* Raid = Leagues->GetCurrentRaidInstance();
            // Needs both a fetched instance and a battle named in it; an instance with an empty
            // CurrentBattle counts as not selected.
            Data.IsRaidBattleSelected = Raid && !Raid->server_data.CurrentBattle.empty();
        }
        // The flag comes from the sync alone. After a failed sync the menu still gets what the
        // manager holds locally, so Data may be filled although the flag is false.
        OnComplete.ExecuteIfBound(Response.IsSuccess(), Data);
    }));
}

void UOnlineGameData::GetLeagueRosterMenuData(TCompletion<const FLeagueRosterMenuData&> OnComplete) {
    FLeagueRosterMenuData Data;
    const ULeagueManager* Leagues = GetLeagueManager();
    // No early return here: without a manager ActiveMembers stays empty, and the call at the end
    // then reports failure by itself.
    if (Leagues) {
        Data.PublicData = MakePlayerLeaguePublicData();
        Leagues->GetLeagueMemberData(Data.ActiveMembers, Data.PendingMembers);
        Data.CurrentUserRank = Leagues->GetLocalPlayerRank();
        // A non-null manager was reached through the profile, so the profile needs no check of its
        // own inside this block.
        const FString AccountId = GetPlayerProfile()->GetAccountId();
        // Looks for the local player's own entry, ignoring case in the account ID, and asks
        // whether that entry is checked in. Check-ins of other members do not count, and a player
        // absent from the active list counts as not checked in.
        Data.UserCheckedIn = std::ranges::any_of(Data.ActiveMembers, [&](const auto& Member) {
            return EqualsIgnoreCase(Member->AccountID, AccountId) && Member->CheckedIn;
        });
    }
    // Success means at least one active member. A league with pending members only, or no league
    // manager, gives false, though Data is passed either way.
    OnComplete.ExecuteIfBound(!Data.ActiveMembers.empty(), Data);
}

void UOnlineGameData::GetLeagueEditMenuData(TCompletion<const FLeagueEditMenuData&> OnComplete) {
    FLeagueEditMenuData Data;
    const ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, Data));
    // One menu serves both editing and founding. League data is created only for an existing
    // league, so a reader must look at State before using LeagueData.
    if (Leagues->IsInLeague()) {
        Data.State = ELeagueEditMenuState::Edit;
        Data.CurrentUserRank = ELeagueRank::ELR_None;
        Data.LeagueData = std::make_shared<FLeagueData>();
        Data.LeagueData->PublicData = MakePlayerLeaguePublicData();
    } else {
        // The rank that the founder will hold.
        Data.State = ELeagueEditMenuState::New;
        Data.CurrentUserRank = ELeagueRank::ELR_Leader;
    }
    std::vector<TObjectPtr<UCurrencyPrice>> Prices;
    Leagues->GetLeagueCreationPrices(Prices);
    // Copied element by element because the manager fills a vector of TObjectPtr, while the menu's
    // field may hold another pointer type. The prices are given in both states, not just for a new
    // league.
    Data.LeagueCreationCost.assign(Prices.begin(), Prices.end());
    OnComplete.ExecuteIfBound(true, Data);
}

void UOnlineGameData::GetLeagueRaidManagementMenuData(TCompletion<const FLeagueRaidManagementMenuData&> OnComplete) {
    FLeagueRaidManagementMenuData Data;
    const ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, Data));
    Data.CurrentUserRank = Leagues->GetLocalPlayerRank();
    Data.CurrentDifficulty = RaidDifficultyOf(Leagues->GetCurrentRaidInstance());
    // Even when the raid's instance has not been fetched.
    Data.IsRaidActive = !Leagues->PlayerLeague.ProgressionData.server_data.CurrentRaidInstanceKey.empty();
    MakeSharedLeagueRaidMenuData(Data.RaidValue);
    Leagues->GetRaidManagementEnemyData(GetCharacters(), Data.EnemyLists);
    OnComplete.ExecuteIfBound(true, Data);
}

void UOnlineGameData::GetLeagueRaidLogMenuData(TCompletion<const FLeagueRaidLogMenuData&> OnComplete) {
    // An empty optional means no battle type is picked out. Both entry points share one body, so a
    // change to the log belongs in GetLeagueRaidLogMenuDataFor.
    GetLeagueRaidLogMenuDataFor({}, std::move(OnComplete));
}

void UOnlineGameData::GetLeagueRaidLogMenuDataFor(std::optional<ELeagueRaidBattleType> Battle,
                                                  TCompletion<const FLeagueRaidLogMenuData&> OnComplete) {
    FLeagueRaidLogMenuData Data;
    // Allocated before the manager is checked, so even the failure reply carries a non-null, empty
    // EnemyData that a menu can read.
    Data.EnemyData = std::make_shared<FLeagueRaidEnemyData>();
    const ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, Data));
    Data.CurrentUserRank = Leagues->GetLocalPlayerRank();
    Leagues->GetRaidEnemyData(GetCharacters(), Data.EnemyData, Battle);
    OnComplete.ExecuteIfBound(true, Data);
}

void UOnlineGameData::GetLeagueRaidMenuData(TCompletion<const FLeagueRaidMenuData&> OnComplete) {
    FLeagueRaidMenuData Data;
    Data.EnemyData = std::make_shared<FLeagueRaidEnemyData>();
    const ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, Data));
    Data.CurrentUserRank = Leagues->GetLocalPlayerRank();
    Data.IsAvailable = true;
    // With no raid instance this gives the same result as a stored difficulty of 0, so the menu
    // can be filled before a raid is known.
    Data.Difficulty = RaidDifficultyOf(Leagues->GetCurrentRaidInstance());
    Leagues->GetRaidEnemyData(GetCharacters(), Data.EnemyData);
    MakeSharedLeagueRaidMenuData(Data.RaidValue);
    Leagues->GetRaidTeam(Data.Team);
    std::vector<TObjectPtr<UReward>> Rewards;
    AddFixedRaidReward(Rewards);
    // Rewards for which no item data can be made are left out rather than added as null. The items
    // are appended to the EnemyData that GetRaidEnemyData has already worked on, so this loop has
    // to stay after that call.
    for (const UReward* Reward : Rewards) {
        if (UItemData* Item = CreateRewardItemData(Reward)) Data.EnemyData->RewardItems.push_back(Item);
    }
    OnComplete.ExecuteIfBound(true, Data);
}

void UOnlineGameData::GetPerksMenuData(TCompletion<const FPerksMenuData&> OnComplete) {
    // MakePerksMenuData checks for the manager itself and returns defaults without one, so data is
    // passed in both cases and only the flag tells them apart.
    OnComplete.ExecuteIfBound(GetLeagueManager() != nullptr, MakePerksMenuData());
}

void UOnlineGameData::GetLeagueUpgradesMenuData(TCompletion<const FLeagueUpgradeMenuData&> OnComplete) {
    FLeagueUpgradeMenuData Data;
    const ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, Data));
    // A reference into the manager's live league data, not a copy. The levels are copied into Data
    // before the completion runs, so a completion that changes the league does not alter what it
    // was given.
    const FLeagueProgressionServerData& Progress = Leagues->PlayerLeague.ProgressionData.server_data;
    Data.CurrentUserRank = Leagues->GetLocalPlayerRank();
    Data.LeagueCoins = GetPlayerProfile()->GetLeagueCurrency();
    Data.PerkLevel = Progress.PerkUpgradeLevel;
    Data.ArmoryLevel = Progress.ArmoryUpgradeLevel;
    Data.MercenaryLevel = Progress.MercenaryUpgradeLevel;
    Leagues->GetPerkUpgradeLevels(Data.PerkUpgradeList);
    Leagues->GetArmoryUpgradeLevels(Data.ArmoryUpgradeList);
    Leagues->GetMercenaryUpgradeLevels(Data.MercenaryUpgradeList);
    OnComplete.ExecuteIfBound(true, Data);
}

void UOnlineGameData::GetMercMenuData(TCompletion<const FMercenaryMenuData&> OnComplete) {
    FMercenaryMenuData Data;
    const ULeagueManager* Leagues = GetLeagueManager();
    if (!Leagues) return void(OnComplete.ExecuteIfBound(false, Data));
    Data.CurrentUserRank = Leagues->GetLocalPlayerRank();
    // Must come before the next line, which dereferences it. The failure reply above is sent
    // earlier, so there UpgradeData has not been allocated.
    Data.UpgradeData = std::make_shared<FMercenaryUpgradeData>();
    Leagues->GetMercenaryUpgradeData(*Data.UpgradeData);
    Leagues->GetOwnMercenaryCards(GetCharacters(), Data.CharacterCollection);
    Leagues->GetLeagueMercenaryCards(GetCharacters(), Data.LeagueMercenaries);
    OnComplete.ExecuteIfBound(true, Data);
}
