/*
 * Answers questions about characters by joining the downloaded game data with a player's records:
 * base stats, star scalars, shard and promotion costs, skill prices and which upgrade is open.
 * Most lookups go through GetGameData, so the game instance must have its data manager before they
 * are called. A star rating of 0 stands for a locked character throughout, and the shard rules
 * turn on it. Each profile update is compared with a kept copy of the previous records, so that a
 * newly reached unlock or promotion is broadcast once.
 */
#include "Catalogue/CharacterLibrary.h"

#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "Core/Strings.h"
#include "GameConstants.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "UI/Frontend/Components/ItemDataAssets.h"

#include <numeric>
#include <span>

REFLECT(FCharacterTypeDefinition) {
    FIELDS(CharacterType, CharacterBluePrintName, AIIntroLevelName, VictoryLevelName, SuperLevelName, ClashLevelName,
           BaseCharViewerLevelName, Upgrade1CharViewerLevelName, Upgrade2CharViewerLevelName);
}

REFLECT(FRandomCharacterSelection) {
    FIELDS(RandomType, CharacterTypes, CardTier, LocKey);
}

REFLECT(UCharacterLibrary) {
    CONFIG("CharacterLibrary");
    FIELDS(CharacterRecordsCopy, FreeTalentPrice, Characters, RandomCharacterSelections);
    FUNCTIONS(GetCharacterCardDataList, CreateAICharacterCardData);
}

namespace {

// What GetRequiredXPForLevel answers for a level without a row in the table.
constexpr int32 XPBeyondTheTable = 100;
// Marks that there is no further star to buy. It is below any real shard count, so it has to be
// tested for before shards are compared with it.
constexpr int32 NoNextStar = -1;

// The span points into the given skill data and copies nothing, so it must not outlive that data.
// A slot without a table gives an empty span.
std::span<const FSkillUpgradeData> GetUpgradeTable(const FSkillData& Skills, ESpecialAbilities Slot) {
    switch (Slot) {
        case ESpecialAbilities::SPECIAL1: return Skills.Special1UpgradeData;
        case ESpecialAbilities::SPECIAL2: return Skills.Special2UpgradeData;
        case ESpecialAbilities::SPECIAL3: return Skills.Special3UpgradeData;
        case ESpecialAbilities::PASSIVE: return Skills.PassiveUpgradeData;
        case ESpecialAbilities::SUPER: return Skills.SuperUpgradeData;
        default: return {};
    }
}

}  // namespace

void UCharacterLibrary::Initialize() {
    // FindCharacterTypeDefinition finds nothing until this index is built.
    RebuildCharacterTypeIndex();
    // Created once here and handed out by GetTalentRerollPrice for each free reroll.
    FreeTalentPrice = UCurrencyPrice::Create(ECurrencyType::SoftCurrency, 0);
    // With no account manager yet there is no subscription, and upgrades are then not announced
    // through OnProfileUpdated.
    if (UPlayerAccountManager* Accounts = GetGameInstance().m_PlayerAccountManager) {
        ProfileUpdatedHandle = Accounts->OnProfileUpdated.Add(this, &UCharacterLibrary::OnProfileUpdated);
    }
}

void UCharacterLibrary::Shutdown() {
    if (UPlayerAccountManager* Accounts = GetGameInstance().m_PlayerAccountManager) {
        Accounts->OnProfileUpdated.Remove(ProfileUpdatedHandle);
    }
    ProfileUpdatedHandle.Reset();
}

UTalvornGameInstance& UCharacterLibrary::GetGameInstance() const {
    // The library must have been created inside a game instance, since the outer is dereferenced
    // unchecked.
    return *GetTypedOuter<UTalvornGameInstance>();
}

const UOnlineGameDataManager& UCharacterLibrary::GetGameData() const {
    // Game data must have been loaded and assigned to the game instance before this is called.
    return *GetGameInstance().m_OnlineGameDataManager;
}

// ---- Character types

void UCharacterLibrary::RebuildCharacterTypeIndex() {
    CharacterTypeIndex.clear();
    for (int32 Index = 0; Index < GetNumCharacterTypeDefinitions(); ++Index) {
        // Holds positions in Characters, so it has to be rebuilt when that list changes. If a type
        // is listed twice, the later definition wins.
        CharacterTypeIndex[Characters[Index].CharacterType] = Index;
    }
}

int32 UCharacterLibrary::GetNumCharacterTypeDefinitions() const {
    return static_cast<int32>(Characters.size());
}

const FCharacterTypeDefinition& UCharacterLibrary::GetCharacterTypeDefinition(int32 Index) const {
    return Characters.at(Index);
}

const FCharacterTypeDefinition* UCharacterLibrary::FindCharacterTypeDefinition(FName CharacterType) const {
    const int32* Index = FindValue(CharacterTypeIndex, CharacterType);
    return Index ? FindAt(Characters, *Index) : nullptr;
}

// ---- The game data

const std::vector<FCharacterBaseStats>& UCharacterLibrary::GetAllCharacterBaseStats() const {
    return GetGameData().GetCharacters();
}

const FCharacterBaseStats* UCharacterLibrary::FindCharacterBaseStats(FName CharacterId) const {
    // The result points into the game data's own table and is valid only as long as that table is.
    return FindBy(GetAllCharacterBaseStats(), &FCharacterBaseStats::uniqueKey, CharacterId);
}

const FCharacterBaseStats& UCharacterLibrary::GetCharacterBaseStats(FName CharacterId) const {
    // An unknown id gets this shared default row, so callers can read fields without a null check.
    // Those that must tell an unknown character apart use FindCharacterBaseStats.
    static const FCharacterBaseStats DefaultRow;
    const FCharacterBaseStats* Row = FindCharacterBaseStats(CharacterId);
    return Row ? *Row : DefaultRow;
}

const FCharacterGlobalData& UCharacterLibrary::GetCharacterGlobalData() const {
    return GetGameData().GetGlobalGameData().CharacterData;
}

const FDamageData& UCharacterLibrary::GetDamageData() const {
    return GetGameData().GetGlobalGameData().DamageData;
}

UTalent* UCharacterLibrary::FindTalentDefinition(FName TalentId) const {
    return FindObjectBy(GetGameData().GetTalents(), &UTalent::uniqueKey, TalentId);
}

const FAIGearSet* UCharacterLibrary::FindAIGearSet(FName GearSetId) const {
    // None means no gear set and must not be compared as text with the keys below.
    if (GearSetId.IsNone()) return nullptr;
    for (const FAIGearSet& GearSet : GetGameData().GetAIGearSets()) {
        if (EqualsIgnoreCase(GearSet.unique_key, GearSetId.ToString())) return &GearSet;
    }
    return nullptr;
}

FText UCharacterLibrary::GetCharacterDisplayName(FName CharacterId) const {
    return GetGameInstance().GetText(TextTable::CharacterBaseNames,
                                     EnumName(GetCharacterBaseStats(CharacterId).BaseCharacterType));
}

// ---- Levels, stars and their prices

FStarRatingStatScalars UCharacterLibrary::GetStarRatingStatScalars(const FCharacterBaseStats& BaseStats,
                                                                   int32 StarRating) const {
    const std::vector<FStarRatingStatScalars>& Table = BaseStats.OverrideGlobalStarRatingStats
                                                           ? BaseStats.StarRatingStatTable
                                                           : GetCharacterGlobalData().StarRatingStatTable;
    // Without a table each scalar is 1.
    if (Table.empty()) return {1, 1, 1, 1, 1, 1, 1};

    // A locked character is rated as if it had its starting stars: with a StartingStarLevel of 3,
    // a rating of 0 reads row 2, the same as a rating of 3. A star without a row falls back to the
    // first row.
    const int64 Star = StarRating == 0 ? BaseStats.StartingStarLevel : StarRating;
    return ValueAt(Table, Star - 1, Table.front());
}

int32 UCharacterLibrary::GetRequiredXPForLevel(int32 Level) const {
    // Levels start at 1 and rows at 0, so level 1 reads the first row.
    return ValueAt(GetCharacterGlobalData().RequiredXpToNextCharacterLevel, int64{Level} - 1, XPBeyondTheTable);
}

FXPConsumableAmount UCharacterLibrary::GetXPConsumableAmount(EXPCurrencyAmount Size) const {
    return ValueAt(GetCharacterGlobalData().XPConsumableAmounts, Size);
}

const std::vector<int32>* UCharacterLibrary::GetShardGrowthTable(const FCharacterBaseStats& BaseStats) const {
    const FShardGrowthData& Growth = GetCharacterGlobalData().ShardGrowthTables;
    // The enum value is used as the position, so the order of this array must match that of the
    // ShardGrowth enum. Callers have to allow for a null result.
    return ValueAt(std::array{&Growth.Fast, &Growth.Normal, &Growth.Slow, &Growth.VerySlow, &Growth.Extreme},
                   BaseStats.ShardGrowth);
}

int32 UCharacterLibrary::GetShardsRequired(const FCharacterBaseStats& BaseStats, int32 StarRating) const {
    const FCharacterGlobalData& Global = GetCharacterGlobalData();
    const std::vector<int32>* Table = GetShardGrowthTable(BaseStats);
    // At the top rating there is nothing left to buy, even if the table has more rows.
    if (!Table || StarRating >= Global.MaxCharacterCardStarRating) return NoNextStar;
    // Row N holds the cost of going from N stars to N + 1. With a table of 10, 20, 30, 40 and a
    // starting level of 3, unlocking costs 10 + 20 + 30 = 60 and the next star then costs row 3,
    // which is 40.
    if (StarRating != 0) return ValueAt(*Table, StarRating, NoNextStar);

    // Unlocking buys all the starting stars at once.
    const int32 Stars = BaseStats.StartingStarLevel;
    // Keeps the end of the sum inside the table. A starting level equal to the table's size is
    // still allowed and sums all of it.
    if (Stars < 0 || Stars > std::ssize(*Table)) return NoNextStar;
    return static_cast<int32>(std::accumulate(Table->begin(), Table->begin() + Stars, int64{0}));
}

int32 UCharacterLibrary::GetShardsToUnlock(FName CharacterId) const {
    return GetShardsRequired(GetCharacterBaseStats(CharacterId), 0);
}

int32 UCharacterLibrary::GetStarShardAmount(FName CharacterId) const {
    const std::vector<int32>* Table = GetShardGrowthTable(GetCharacterBaseStats(CharacterId));
    // The first row is the cost of the first star alone, unlike GetShardsToUnlock, which sums up
    // to the starting level.
    return Table ? ValueAt(*Table, 0, NoNextStar) : NoNextStar;
}

FShardProgress UCharacterLibrary::GetCharacterShardProgress(const UPlayerProfile* Profile, FName CharacterId) const {
    if (!Profile) return {};
    bool bFound = false;
    const FCharacterRecord Record = Profile->GetCharacterRecord(CharacterId, &bFound);
    // Without a record the progress stays empty, rather than showing zero shards against an unlock
    // cost.
    if (!bFound) return {};
    return {Record.shards, GetShardsRequired(GetCharacterBaseStats(CharacterId), Record.starRating)};
}

UCurrencyPrice* UCharacterLibrary::GetPromotionPrice(const FCharacterBaseStats& BaseStats, int32 StarRating) const {
    const FCharacterGlobalData& Global = GetCharacterGlobalData();
    const FPromotionPriceData& Prices = Global.PromotionPriceTables;
    // The array order must match the order of the tier enum, whose value is the position.
    const auto* Table = ValueAt(
        std::array{&Prices.SilverPromotionPrices, &Prices.GoldPromotionPrices, &Prices.LegendaryPromotionPrices},
        BaseStats.CharacterTier);
    if (!Table || StarRating >= Global.MaxCharacterCardStarRating) return nullptr;
    // Prices are filed under the star being reached, whereas shard costs are filed under the star
    // being left: promoting from 3 to 4 reads row 4 here and row 3 in GetShardsRequired.
    return ValueAt(*Table, StarRating + 1);
}

UCurrencyPrice* UCharacterLibrary::GetTalentPurchasePrice(FName CharacterId) const {
    return ValueAt(GetGameData().GetGlobalGameData().Talents.PurchasePrice,
                   GetCharacterBaseStats(CharacterId).CharacterTier);
}

UCurrencyPrice* UCharacterLibrary::GetTalentRerollPrice(const FCharacterRecord& Record) const {
    const FDateTime Today = GetPlayersToday(GetGameInstance().GetPlayerProfile());
    // The reroll is free as long as no recorded reroll day equals the player's current day. After
    // one today, the price of the character's tier applies.
    if (!FindBy(Record.lastTwoTalentRerollUTCDays, &FDateTime::GetDate, Today)) return FreeTalentPrice;
    return ValueAt(GetGameData().GetGlobalGameData().Talents.RerollPrice,
                   GetCharacterBaseStats(Record.ID).CharacterTier);
}

// ---- Unlocking and promoting

UCharacterLibrary::EUpgrade UCharacterLibrary::GetAvailableUpgrade(int32 StarRating, int32 Shards,
                                                                   int32 ShardsRequired) const {
    // The sentinel is tested first, because even zero shards would pass a comparison with -1.
    if (ShardsRequired == NoNextStar || Shards < ShardsRequired) return EUpgrade::None;
    if (StarRating == 0) return EUpgrade::Unlock;
    return StarRating > 0 && StarRating < GetCharacterGlobalData().MaxCharacterCardStarRating ? EUpgrade::Promote
                                                                                              : EUpgrade::None;
}

UCharacterLibrary::EUpgrade UCharacterLibrary::GetAvailableUpgrade(const FCharacterRecord& Record) const {
    // Works out the cost from the game data, whereas the card checks below rely on the
    // ShardsToNextStar stored when the card was built.
    return GetAvailableUpgrade(Record.starRating, Record.shards,
                               GetShardsRequired(GetCharacterBaseStats(Record.ID), Record.starRating));
}

bool UCharacterLibrary::CanUnlockCharacter(const UCharacterCardData* Card) const {
    return Card && GetAvailableUpgrade(Card->StarRating, Card->Shards, Card->ShardsToNextStar) == EUpgrade::Unlock;
}

bool UCharacterLibrary::CanPromoteCharacter(const UCharacterCardData* Card) const {
    return Card && GetAvailableUpgrade(Card->StarRating, Card->Shards, Card->ShardsToNextStar) == EUpgrade::Promote;
}

bool UCharacterLibrary::HasUnlockableCharacter() const {
    // Locked characters have to be included, since only a rating of 0 can be unlocked. This builds
    // a card for each listed character, so it is costly to call often.
    return std::ranges::any_of(GetCharacterCardDataList(GetGameInstance().GetPlayerProfile(), {}, true, true),
                               [this](const UCharacterCardData* Card) { return CanUnlockCharacter(Card); });
}

bool UCharacterLibrary::HasPromotableCharacter() const {
    return std::ranges::any_of(GetCharacterCardDataList(GetGameInstance().GetPlayerProfile(), {}, true, true),
                               [this](const UCharacterCardData* Card) { return CanPromoteCharacter(Card); });
}

void UCharacterLibrary::OnProfileUpdated(UPlayerProfile* Profile) {
    if (Profile) AnnounceUpgrades(Profile->GetCharacterRecords());
}

void UCharacterLibrary::AnnounceUpgrades(const std::vector<FCharacterRecord>& Records) {
    // The copy is replaced before anything is broadcast, so a listener that causes another update
    // is compared with these records and not with the old ones.
    const std::vector<FCharacterRecord> OldRecords = std::exchange(CharacterRecordsCopy, Records);
    for (const FCharacterRecord& Record : Records) {
        const EUpgrade Upgrade = GetAvailableUpgrade(Record);
        const FCharacterRecord* Old = FindBy(OldRecords, &FCharacterRecord::ID, Record.ID);
        // Only a change is announced. For a locked character that needs 60 shards, going from 50
        // to 60 broadcasts, and going on from 60 to 70 does not. A character missing from the old
        // copy is skipped, so the first profile to arrive announces nothing.
        if (Upgrade != EUpgrade::None && Old && GetAvailableUpgrade(*Old) != Upgrade) {
            OnCharacterUpgradeAvailable.Broadcast(GetCharacterBaseStats(Record.ID), Record);
        }
    }
}

// ---- Skills

int32 UCharacterLibrary::GetMaxSkillLevel(ESpecialAbilities Slot) const {
    return ValueAt(GetCharacterGlobalData().MaxSkillLevel, Slot);
}

int32 UCharacterLibrary::GetSkillDataValue(int32 Index) const {
    return ValueAt(GetGameData().GetGlobalGameData().Skills.SkillUnlockLevels, Index);
}

bool UCharacterLibrary::IsSkillUnlockLevel(int32 Level) const {
    return HasElement(GetGameData().GetGlobalGameData().Skills.SkillUnlockLevels, Level);
}

UCurrencyPrice* UCharacterLibrary::GetSkillLevelData(ESpecialAbilities Slot, int32 Row) const {
    // Rows count from 0, so with a maximum level of 7 the last row that can have a price is 6.
    if (Row >= GetMaxSkillLevel(Slot)) return nullptr;
    return ValueAt(GetUpgradeTable(GetGameData().GetGlobalGameData().Skills, Slot), Row).UpgradePrice;
}

float UCharacterLibrary::GetSkillDamageScale(ESpecialAbilities Slot, int32 SkillLevel) const {
    const std::span<const FSkillUpgradeData> Table = GetUpgradeTable(GetGameData().GetGlobalGameData().Skills, Slot);
    // The empty table must be caught here: clamping between 1 and a size of 0 would be undefined.
    if (Slot == ESpecialAbilities::PASSIVE || Table.empty()) return 0.0f;
    // A level outside the table uses its nearest end: with five rows, level 0 reads row 0 and
    // level 9 reads row 4.
    return Table[std::clamp(SkillLevel, 1, static_cast<int32>(Table.size())) - 1].DamageScale;
}

USkillAssetLegend* UCharacterLibrary::GetSkillAssetLegend(const UCharacterSkill* Skill) {
    // The cast gives null when the loaded asset is of another class, so callers must check the
    // result.
    return Skill ? Cast<USkillAssetLegend>(Skill->AssetLegend.LoadObject()) : nullptr;
}

void UCharacterLibrary::ResolveCharacterSkills(std::vector<FCharacterDefinition>& Definitions) const {
    for (FCharacterDefinition& Definition : Definitions) {
        // The copy overwrites existing elements and does not grow the target, so Definition.Skills
        // must have room for all the skills of the base stats.
        std::ranges::copy(GetCharacterBaseStats(Definition.CharacterType).Skills, Definition.Skills.begin());
    }
}
