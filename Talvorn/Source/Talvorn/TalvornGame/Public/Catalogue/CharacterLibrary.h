#pragma once

#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterCardStats.h"
#include "Profile/ProfileRecords.h"
#include "Profile/Records/CharacterData.h"

#include <map>

class UOnlineGameDataManager;
class UPlayerProfile;
class USkillAssetLegend;
class UTalvornGameInstance;
struct FAIData;
struct FAIDataBase;
struct FAIGearSet;

using FCardDecorations = std::vector<ECharacterCardDecorations>;
using FCharacterCards = std::vector<TObjectPtr<UCharacterCardData>>;

/// The names of a character's blueprint and of the levels that feature it.
struct FCharacterTypeDefinition {
    DECLARE_STRUCT(FCharacterTypeDefinition)
    FName CharacterType;
    FName CharacterBluePrintName;
    FName AIIntroLevelName;
    FName VictoryLevelName;
    FName SuperLevelName;
    FName ClashLevelName;
    FName BaseCharViewerLevelName;
    FName Upgrade1CharViewerLevelName;
    FName Upgrade2CharViewerLevelName;
};

/// A named pool of characters to pick from.
struct FRandomCharacterSelection {
    DECLARE_STRUCT(FRandomCharacterSelection)
    FName RandomType;
    std::vector<FName> CharacterTypes;
    ECharacterCardTiers CardTier = ECharacterCardTiers::Silver;
    FString LocKey;
};

struct FShardProgress {
    int32 Shards = -1;
    int32 ShardsRequired = -1;
};

/// Everything about characters as data: their stats, tables, prices and cards. It reads the downloaded game data of its
/// outer, the game instance, on every call, so it stays right across a restart. A character id is the uniqueKey of
/// its base stats. A lookup outside a downloaded table never fails; each says what it gives then.
class UCharacterLibrary : public UObject {
    DECLARE_CLASS(UCharacterLibrary, UObject)
public:
    void Initialize();
    void Shutdown();

    // Character types, from the configuration.

    void RebuildCharacterTypeIndex();
    int32 GetNumCharacterTypeDefinitions() const;
    const FCharacterTypeDefinition& GetCharacterTypeDefinition(int32 Index) const;
    const FCharacterTypeDefinition* FindCharacterTypeDefinition(FName CharacterType) const;

    // The game data.

    const std::vector<FCharacterBaseStats>& GetAllCharacterBaseStats() const;
    const FCharacterBaseStats* FindCharacterBaseStats(FName CharacterId) const;
    /// A default row for an unknown id.
    const FCharacterBaseStats& GetCharacterBaseStats(FName CharacterId) const;
    const FCharacterGlobalData& GetCharacterGlobalData() const;
    const FDamageData& GetDamageData() const;
    UTalent* FindTalentDefinition(FName TalentId) const;
    const FAIGearSet* FindAIGearSet(FName GearSetId) const;
    FText GetCharacterDisplayName(FName CharacterId) const;

    // Levels, stars and their prices.

    /// A rating of 0 means the starting stars. One outside the table gives its first row.
    FStarRatingStatScalars GetStarRatingStatScalars(const FCharacterBaseStats& BaseStats, int32 StarRating) const;
    /// 100 outside the table.
    int32 GetRequiredXPForLevel(int32 Level) const;
    FXPConsumableAmount GetXPConsumableAmount(EXPCurrencyAmount Size) const;
    /// The shards for the next star, or at rating 0 for unlocking the character; -1 when there is no next star.
    int32 GetShardsRequired(const FCharacterBaseStats& BaseStats, int32 StarRating) const;
    int32 GetShardsToUnlock(FName CharacterId) const;
    /// What a second copy of the character is worth: the first entry of its shard growth table; -1 without one.
    int32 GetStarShardAmount(FName CharacterId) const;
    /// Both -1 when the profile has no record of the character.
    FShardProgress GetCharacterShardProgress(const UPlayerProfile* Profile, FName CharacterId) const;
    /// Null at the highest rating, and for tiers that cannot be promoted.
    UCurrencyPrice* GetPromotionPrice(const FCharacterBaseStats& BaseStats, int32 StarRating) const;
    UCurrencyPrice* GetTalentPurchasePrice(FName CharacterId) const;
    /// The first reroll of each server day is free.
    UCurrencyPrice* GetTalentRerollPrice(const FCharacterRecord& Record) const;

    bool CanUnlockCharacter(const UCharacterCardData* Card) const;
    bool CanPromoteCharacter(const UCharacterCardData* Card) const;
    bool HasUnlockableCharacter() const;
    bool HasPromotableCharacter() const;

    // Skills.

    int32 GetMaxSkillLevel(ESpecialAbilities Slot) const;
    /// What unlocks the skill slot of that index.
    int32 GetSkillDataValue(int32 Index) const;
    bool IsSkillUnlockLevel(int32 Level) const;
    /// The upgrade price in that row of the slot's table; null from the slot's highest level on.
    UCurrencyPrice* GetSkillLevelData(ESpecialAbilities Slot, int32 Row) const;
    /// 0 for the passive.
    float GetSkillDamageScale(ESpecialAbilities Slot, int32 SkillLevel) const;
    static USkillAssetLegend* GetSkillAssetLegend(const UCharacterSkill* Skill);
    /// Points each definition's skills at those of its character's base stats.
    void ResolveCharacterSkills(std::vector<FCharacterDefinition>& Definitions) const;

    // Stats and threat. A null gear list means the gear that the player has equipped on the character.

    int32 CalculateAttack(const FCharacterBaseStats& BaseStats, int32 Level, int32 StarRating) const;
    int32 CalculateHealth(const FCharacterBaseStats& BaseStats, int32 Level, int32 StarRating) const;
    FCharacterEffectSources CollectStatEffects(const FCharacterRecord& Record,
                                               const std::vector<FGearRecord>* Gear = nullptr) const;
    static void CopyAISkillLevels(FCharacterEffectSources& Sources, const FAIDataBase& AI);
    static void ApplyStatEffects(const FCharacterEffectSources& Sources, const FCharacterGlobalData& Caps,
                                 FCharacterCardStats& Stats);
    int32 CalculateThreatValue(const FCharacterBaseStats& BaseStats, int32 Level, int32 StarRating,
                               const FCharacterEffectSources& Sources) const;
    int32 CalculateCharacterThreatValue(const FCharacterRecord& Record,
                                        const std::vector<FGearRecord>* Gear = nullptr) const;
    /// Both sort the list, highest first.
    int32 CalculateTeamThreatValue(std::vector<int32>& ThreatValues) const;
    static int32 CombineTeamThreatValues(std::vector<int32>& ThreatValues,
                                         const FGlobalThreatCalculationVariables& Weights);

    // Cards. Each is a new object that the caller keeps.

    static FCharacterRecord MakeDefaultCharacterRecord(FName CharacterId);
    UCharacterCardData* BuildCharacterCardData(const FCharacterRecord& Record, const std::vector<FGearRecord>& Gear,
                                               const FCardDecorations& Decorations = {}) const;
    /// Null for an id that the game data lacks; an undecorated locked card when the profile has no record of it.
    UCharacterCardData* GetCharacterCardData(FName CharacterId, const UPlayerProfile* Profile,
                                             const FCardDecorations& Decorations = {}) const;
    UCharacterCardData* GetDefaultCharacterCardData(FName CharacterId) const;
    /// Without gear.
    FCharacterCards GetCharacterCardDataFromRecords(const std::vector<FCharacterRecord>& Records,
                                                    const FCardDecorations& Decorations = {}) const;
    /// Each character wears those pieces of the list that its slots name.
    FCharacterCards GetCharacterCardDataFromRecordsAndGear(const std::vector<FCharacterRecord>& Records,
                                                           const std::vector<FGearRecord>& Gear) const;
    /// The profile's collection; with bIncludeLocked it ends with every collectable character that it lacks.
    FCharacterCards GetCharacterCardDataList(const UPlayerProfile* Profile, const FCardDecorations& Decorations,
                                             bool bIncludeOnMission, bool bIncludeLocked) const;
    /// Null entries stand for members that the game data lacks.
    FCharacterCards GetTeamSetCharacterCardData(ETeamType Team, const UPlayerProfile* Profile,
                                                const FCardDecorations& Decorations = {}) const;
    UCharacterCardData* CreateAICharacterCardData(const FAIData& AI) const;
    bool IsGearEquipped(const UGearCardData* Gear) const;

    /// Compares the player's records with those of the last call, and raises the event below for what has changed.
    void AnnounceUpgrades(const std::vector<FCharacterRecord>& Records);

    /// A character of the player has just become ready to unlock or to promote.
    TEvent<const FCharacterBaseStats&, const FCharacterRecord&> OnCharacterUpgradeAvailable;

    std::vector<FCharacterTypeDefinition> Characters;
    std::vector<FRandomCharacterSelection> RandomCharacterSelections;

private:
    UTalvornGameInstance& GetGameInstance() const;
    const UOnlineGameDataManager& GetGameData() const;
    static std::vector<FGearRecord> GetEquippedGear(const UPlayerProfile* Profile, FName CharacterId);
    void OnProfileUpdated(UPlayerProfile* Profile);
    /// The table of the character's shard growth; null for a growth without one.
    const std::vector<int32>* GetShardGrowthTable(const FCharacterBaseStats& BaseStats) const;

    enum class EUpgrade { None, Unlock, Promote };
    EUpgrade GetAvailableUpgrade(int32 StarRating, int32 Shards, int32 ShardsRequired) const;
    EUpgrade GetAvailableUpgrade(const FCharacterRecord& Record) const;

    /// The stats before any effect.
    FCharacterCardStats MakeStartStats(const FCharacterBaseStats& BaseStats, int32 Level, int32 StarRating,
                                       float AdditionalAttack = 0.0f, float AdditionalHealth = 0.0f) const;
    int32 WeighThreat(const FCharacterCardStats& Stats, const FCharacterEffectSources& Sources) const;
    void Decorate(UCharacterCardData& Card, const FCharacterRecord& Record, ECharacterCardDecorations Decoration) const;

    /// The player's records as of the last profile update.
    std::vector<FCharacterRecord> CharacterRecordsCopy;
    TObjectPtr<UCurrencyPrice> FreeTalentPrice;
    std::map<FName, int32> CharacterTypeIndex;
    FDelegateHandle ProfileUpdatedHandle;
};
