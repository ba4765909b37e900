// The perks that a member buys with the league's perk points, and which of them act in fights.

#include "Core/Strings.h"
#include "Leagues/LeagueManager.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"

namespace {

// GetPerkTrees returns the trees in this order, so a change here moves them for its callers.
constexpr std::array PerkTreeKeys{"AttackPerkTree", "DefensePerkTree", "UtilityPerkTree"};

template <class T>
int32 IndexByKey(const std::vector<T>& Records, const FString& Key) {
    // Keys are compared exactly, and the first match wins if a key occurs twice. The result is -1
    // when there is none.
    const auto Found = std::ranges::find(Records, Key, [](const T& Record) { return Record.data.uniqueKey; });
    return Found == Records.end() ? -1 : int32(Found - Records.begin());
}

}  // namespace

const UOnlineGameDataManager* ULeagueManager::GetGameData() const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    return Profile ? Profile->GetOnlineGameDataManager() : nullptr;
}

// The read-only counterpart of FindMember for the signed-in player. It gives null without a
// profile or when the player is not in the roster, and the level and point queries below turn that
// into zero.
const FOrvexLeagueMember* ULeagueManager::FindLocalMember() const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return nullptr;
    const auto Found = std::ranges::find_if(PlayerLeague.Members, [&](const FOrvexLeagueMember& Member) {
        return EqualsIgnoreCase(Member.account_id, Profile->GetAccountId());
    });
    return Found == PlayerLeague.Members.end() ? nullptr : &*Found;
}

// Missing game data and an unknown key both give -1, so callers need a single test.
int32 ULeagueManager::FindPerkTreeIndex(const FString& TreeKey) const {
    const UOnlineGameDataManager* Data = GetGameData();
    return Data ? IndexByKey(Data->GetLeaguePerkTrees(), TreeKey) : -1;
}

int32 ULeagueManager::FindPerkIndex(const FString& PerkKey) const {
    const UOnlineGameDataManager* Data = GetGameData();
    return Data ? IndexByKey(Data->GetLeaguePerks(), PerkKey) : -1;
}

const FLeaguePerk* ULeagueManager::FindPerkDefinition(const FString& PerkKey) const {
    const int32 Index = FindPerkIndex(PerkKey);
    // GetGameData needs no null test here: an index of zero or more can come only from data that
    // is present.
    return Index < 0 ? nullptr : &GetGameData()->GetLeaguePerks()[size_t(Index)];
}

// Zero covers both a perk that was never bought and a player who has no member record.
int32 ULeagueManager::GetLocalMemberPerkLevel(const FString& PerkKey) const {
    const FOrvexLeagueMember* Member = FindLocalMember();
    if (!Member) return 0;
    const auto& Records = Member->server_data.PerkUpgradeRecords;
    const auto Found = std::ranges::find(Records, PerkKey, &FLeaguePerkUpgradeRecord::PerkUniqueKey);
    return Found == Records.end() ? 0 : Found->AssignedPoints;
}

// Adds up the points of all the player's records, whichever tree they belong to. BuildPerkTree
// keeps a separate count for each tree.
int32 ULeagueManager::GetLocalMemberSpentPerkPoints() const {
    const FOrvexLeagueMember* Member = FindLocalMember();
    if (!Member) return 0;
    int32 Spent = 0;
    for (const FLeaguePerkUpgradeRecord& Record : Member->server_data.PerkUpgradeRecords)
        Spent += Record.AssignedPoints;
    return Spent;
}

void ULeagueManager::GetPerkTrees(std::vector<std::shared_ptr<FPerkTreeData>>& OutTrees) const {
    OutTrees.clear();
    for (const char* Key : PerkTreeKeys) {
        auto Tree = std::make_shared<FPerkTreeData>();
        // A tree the game data does not know stays without title or tiers but is still added, so
        // that a tree's position in the result always matches its key.
        BuildPerkTree(Key, *Tree);
        OutTrees.push_back(std::move(Tree));
    }
}

void ULeagueManager::BuildPerkTree(const FString& TreeKey, FPerkTreeData& Tree) const {
    const int32 TreeIndex = FindPerkTreeIndex(TreeKey);
    if (TreeIndex < 0) return;
    const FLeaguePerkTreeData& Source = GetGameData()->GetLeaguePerkTrees()[size_t(TreeIndex)].data;
    Tree.TreeTitle = Source.Title;
    // A tier opens once the points in it and in the tiers before it reach its minimum.
    int32 Spent = 0;
    // Spent carries over from tier to tier. With minimums of 0 and 5, three points in the first
    // tier and one in the second make 4, and the second is locked; one more point in either makes
    // 5 and opens it.
    for (const FLeaguePerkTier& SourceTier : Source.Tiers) {
        auto Tier = std::make_shared<FPerkTierData>();
        Tier->RequiredSpentAmount = SourceTier.MinimumPointsUsedToUnlock;
        for (const FString& Key : SourceTier.PerkUniqueKeys) {
            const FLeaguePerk* Perk = FindPerkDefinition(Key);
            // A perk without a definition is left out of the tier, and points put into it do not
            // count towards opening one.
            if (!Perk) continue;
            auto Entry = std::make_shared<FPerkData>();
            Entry->PerkID = Perk->data.uniqueKey;
            Entry->DataAssetRef = Perk->data.DataAssetRef;
            Entry->CurrentLevel = GetLocalMemberPerkLevel(Key);
            // The limits come from the tuning copied at login; a perk of any other type gets a
            // maximum of 0.
            Entry->MaxLevel = Perk->data.Type == EPerkType::Normal  ? GlobalData.NormalPerkMaxUpgradeLevel
                              : Perk->data.Type == EPerkType::Final ? GlobalData.FinalPerkMaxUpgradeLevel
                                                                    : 0;
            Spent += Entry->CurrentLevel;
            Tier->Perks.push_back(std::move(Entry));
        }
        // Has to follow the loop over the perks, because the tier's own points count towards its
        // minimum. The state is then copied to each perk, so that a perk can be shown without its
        // tier.
        Tier->Locked = Spent < Tier->RequiredSpentAmount;
        for (const auto& Perk : Tier->Perks) Perk->Locked = Tier->Locked;
        Tree.Tiers.push_back(std::move(Tier));
    }
}

void ULeagueManager::GetActivePerks(std::vector<std::shared_ptr<FPerkData>>& OutPerks) const {
    std::vector<std::shared_ptr<FPerkTreeData>> Trees;
    GetPerkTrees(Trees);
    // Takes the perks that are bought and lie in open tiers. They are shared pointers, so they
    // outlive the local list of trees.
    OutPerks.clear();
    for (const auto& Tree : Trees) {
        for (const auto& Tier : Tree->Tiers) {
            // The first locked tier ends its tree, and the next tree is still examined. With
            // minimums of 0, 5 and 6 and points of 3, 1 and 2, the running counts are 3, 4 and 6:
            // the third tier would be open by its own count, but its perks stay inactive behind
            // the locked second.
            if (Tier->Locked) break;
            for (const auto& Perk : Tier->Perks) {
                if (Perk->CurrentLevel > 0) OutPerks.push_back(Perk);
            }
        }
    }
}
