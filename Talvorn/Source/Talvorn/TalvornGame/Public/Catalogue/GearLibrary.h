#pragma once

#include "GameEnums.h"
#include "Object/Object.h"

class UCharacterEffectDefinition;
class UGearBaseStats;
class UGearCardData;
class UOnlineGameDataManager;
class UPlayerProfile;
struct FAIGearRecord;
struct FGearData;
struct FGearRecord;

struct FGearLevelUpPreview {
    int32 Level = 0;
    int32 Points = 0;
};

/// Gear cards and the gear menus' tuning questions, read from the game data of its outer, the game instance.
/// A lookup outside a downloaded table gives -1, and gear without a definition gives no card.
class UGearLibrary : public UObject {
    DECLARE_CLASS(UGearLibrary, UObject)
public:
    const FGearData& GetGearData() const;
    int32 GetRerollCost(int32 Index) const;
    int32 GetRandomEffectUnlockLevel(int32 Index) const;
    int32 GetBreakdownCost(int32 Count) const;
    /// The points from this level to the next.
    int32 GetGearPointsNeeded(int32 Level, EGearRarity Rarity) const;
    /// How far Points go towards the level after Level, from 0 to 1: the points that this level spends on rising, as
    /// the level-up counts them. Full at the highest level, and empty where the table has no such level.
    float GetLevelProgress(int32 Level, int32 Points, EGearRarity Rarity) const;
    /// Points beyond the highest level are kept.
    FGearLevelUpPreview PreviewGearLevelUp(const UGearCardData* Gear, int32 AddedPoints) const;
    /// The points that Target gains from consuming Feed.
    int32 GetFeedValue(const UGearCardData* Target, const UGearCardData* Feed) const;

    const std::vector<TObjectPtr<UGearBaseStats>>& GetAllGearBaseStats() const;
    UGearBaseStats* FindGearBaseStats(FName GearId) const;
    UCharacterEffectDefinition* FindRandomGearEffect(FName EffectName) const;

    UGearCardData* CreateGearCardData(const FGearRecord& Record) const;
    /// A fresh piece of that definition, at level 1.
    UGearCardData* CreateGearCard(FName GearId) const;
    UGearCardData* CreateAIGearCardData(const FAIGearRecord& Record) const;
    std::vector<TObjectPtr<UGearCardData>> CreateGearCards(const std::vector<FGearRecord>& Records) const;
    /// The profile's whole gear collection.
    std::vector<TObjectPtr<UGearCardData>> CreateGearCards(const UPlayerProfile* Profile) const;

private:
    const UOnlineGameDataManager& GetGameData() const;
};
