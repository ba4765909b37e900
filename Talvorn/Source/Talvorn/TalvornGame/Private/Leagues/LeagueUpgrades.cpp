// The three upgrades that a league buys with its coins, level by level.

#include "Catalogue/ItemData.h"
#include "Leagues/LeagueManager.h"
#include "Store/Price.h"

namespace {

/// The entry of that level, or none for a level outside the table (a negative stored level included).
template <class T>
const T* AtLevel(const std::vector<T>& Table, int32 Level) {
    // The pointer leads into the table itself, so it holds only until the table is changed. With
    // three entries, levels 0 to 2 give an entry, while -1 and 3 give none.
    return Level >= 0 && size_t(Level) < Table.size() ? &Table[size_t(Level)] : nullptr;
}

UCurrencyPrice* LeagueCoinPrice(int32 Amount) {
    return UCurrencyPrice::Create(ECurrencyType::LeagueCurrency, Amount);
}

std::shared_ptr<FCurrencyAmount> CoinsPerHour(int32 Amount) {
    return std::make_shared<FCurrencyAmount>(
        FCurrencyAmount{.CurrencyType = ECurrencyType::LeagueCurrency, .Amount = Amount});
}

// Each call makes a new object, so the same icon name on two levels gives two separate items.
UItemData* ArmoryItem(FName Name) {
    UItemData* Item = NewObject<UItemData>();
    Item->Name = Name;
    return Item;
}

}  // namespace

// The stored level serves as a zero-based index, and the price is that of the entry after it. With
// three entries and a stored level of 1, the total comes from the second entry and the price from
// the third; at level 2 there is no next entry and the price is 0.
void ULeagueManager::GetPerksUpgradeData(FPerksUpgradeData& Record) const {
    const int32 Level = PlayerLeague.ProgressionData.server_data.PerkUpgradeLevel;
    const FLeaguePerkUpgrade* Current = AtLevel(GlobalData.PerkUpgrades, Level);
    const FLeaguePerkUpgrade* Next = AtLevel(GlobalData.PerkUpgrades, Level + 1);
    Record.Level = Level;
    Record.UpgradePrice = LeagueCoinPrice(Next ? Next->LeaguePointCost : 0);
    Record.PerkPointsTotal = Current ? Current->PerkPointsTotal : 0;
}

void ULeagueManager::GetMercenaryUpgradeData(FMercenaryUpgradeData& Record) const {
    const int32 Level = PlayerLeague.ProgressionData.server_data.MercenaryUpgradeLevel;
    const FLeagueMercenaryUpgrade* Current = AtLevel(GlobalData.MercenaryUpgrades, Level);
    const FLeagueMercenaryUpgrade* Next = AtLevel(GlobalData.MercenaryUpgrades, Level + 1);
    Record.Level = Level;
    Record.UpgradePrice = LeagueCoinPrice(Next ? Next->LeaguePointCost : 0);
    Record.MercenarySlotCount = Current ? Current->TotalMercenarySlots : 0;
    // The list holds one amount even when the level has no entry; that amount is then 0.
    Record.CurrencyPerHour = {CoinsPerHour(Current ? Current->MercenaryCurrencyPerHour : 0)};
}

void ULeagueManager::GetPerkUpgradeLevels(std::vector<std::shared_ptr<FPerksUpgradeData>>& OutList) const {
    OutList.clear();
    for (const FLeaguePerkUpgrade& Entry : GlobalData.PerkUpgrades) {
        auto Record = std::make_shared<FPerksUpgradeData>();
        // The record is not in the list yet, so the size plus one numbers the levels from 1: the
        // third entry finds two records and becomes level 3.
        Record->Level = int32(OutList.size()) + 1;
        Record->UpgradePrice = LeagueCoinPrice(Entry.LeaguePointCost);
        Record->PerkPointsTotal = Entry.PerkPointsTotal;
        OutList.push_back(std::move(Record));
    }
}

void ULeagueManager::GetArmoryUpgradeLevels(std::vector<std::shared_ptr<FArmoryUpgradeData>>& OutList) const {
    OutList.clear();
    for (const FLeagueArmoryUpgrade& Entry : GlobalData.ArmoryUpgrades) {
        auto Record = std::make_shared<FArmoryUpgradeData>();
        // Taken before the push, it drives both the level and the icon counts: the third entry has
        // index 2, so it is level 3 with three of the first icon and four of the second.
        const int32 Index = int32(OutList.size());
        Record->Level = Index + 1;
        Record->UpgradePrice = LeagueCoinPrice(Entry.LeaguePointCost);
        // The armory's stock is not in the game data yet: every level shows two icons, one more of each per level.
        Record->ItemsCountMap = {{ArmoryItem("veyric_icon"), Index + 1}, {ArmoryItem("auridan_icon"), Index + 2}};
        OutList.push_back(std::move(Record));
    }
}

void ULeagueManager::GetMercenaryUpgradeLevels(std::vector<std::shared_ptr<FMercenaryUpgradeData>>& OutList) const {
    OutList.clear();
    for (const FLeagueMercenaryUpgrade& Entry : GlobalData.MercenaryUpgrades) {
        auto Record = std::make_shared<FMercenaryUpgradeData>();
        Record->Level = int32(OutList.size()) + 1;
        Record->UpgradePrice = LeagueCoinPrice(Entry.LeaguePointCost);
        Record->MercenarySlotCount = Entry.TotalMercenarySlots;
        Record->CurrencyPerHour = {CoinsPerHour(Entry.MercenaryCurrencyPerHour)};
        OutList.push_back(std::move(Record));
    }
}
