/*
 * Answers questions about gear from the game data: what rerolls, breakdowns and level-ups cost,
 * and which definition or effect belongs to a name. It also turns gear records into card objects.
 * Settings and definitions are reached through the game instance that owns the library, so it must
 * have one as an outer. The player, AI and single-card paths all end in CreateGearCardData, which
 * gives null for gear without a definition.
 */
#include "Catalogue/GearLibrary.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/ItemData.h"
#include "Core/Containers.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"

#include <algorithm>

REFLECT(UGearLibrary) {
    FUNCTIONS(CreateGearCard);
}

const UOnlineGameDataManager& UGearLibrary::GetGameData() const {
    return *GetTypedOuter<UTalvornGameInstance>()->m_OnlineGameDataManager;
}

const FGearData& UGearLibrary::GetGearData() const {
    return GetGameData().GetGlobalGameData().Gear;
}

// An index outside the table gives -1, so callers have to check for that before they treat the
// result as a cost.
int32 UGearLibrary::GetRerollCost(int32 Index) const {
    return ValueAt(GetGearData().RerollCost, Index, -1);
}

int32 UGearLibrary::GetRandomEffectUnlockLevel(int32 Index) const {
    return ValueAt(GetGearData().LevelsWhereRandomEffectsAreAdded, Index, -1);
}

int32 UGearLibrary::GetBreakdownCost(int32 Count) const {
    return TruncToInt(static_cast<float>(Count) * GetGearData().GearBreakdownCostBaseline);
}

int32 UGearLibrary::GetGearPointsNeeded(int32 Level, EGearRarity Rarity) const {
    const FGearPointsData& Points = GetGearData().GearPointsNeededToLevelUp;
    // The tables are picked by the value of the rarity, so their order has to follow EGearRarity.
    const auto* Table = ValueAt(std::array{&Points.Common, &Points.Rare, &Points.Epic, &Points.Legendary}, Rarity);
    // Entry 0 holds the points for leaving level 1, hence the - 1. An unknown rarity, a level
    // above the maximum or a missing entry gives -1.
    return Table && Level <= GetGearData().MaxGearLevel ? ValueAt(*Table, int64{Level} - 1, -1) : -1;
}

float UGearLibrary::GetLevelProgress(int32 Level, int32 Points, EGearRarity Rarity) const {
    if (Level >= GetGearData().MaxGearLevel) return 1.0f;
    const int32 Needed = GetGearPointsNeeded(Level, Rarity);
    // Covers both the -1 of a missing entry and a need of zero, which would otherwise be a
    // divisor.
    if (Needed <= 0) return 0.0f;
    return std::clamp(static_cast<float>(Points) / static_cast<float>(Needed), 0.0f, 1.0f);
}

// Works on a copy of level and points; the card stays as it is. At level 1 with 50 points, adding
// 200 when the levels need 100 and 120 leaves 250 - 100 - 120 = 30 points at level 3.
FGearLevelUpPreview UGearLibrary::PreviewGearLevelUp(const UGearCardData* Gear, int32 AddedPoints) const {
    FGearLevelUpPreview Result{Gear->Level, Gear->Points + AddedPoints};
    int32 Needed = GetGearPointsNeeded(Result.Level, Gear->Rarity);
    if (Needed <= 0) return Result;

    // The test for Needed >= 0 ends the loop at a missing entry: -1 would pass as affordable, and
    // subtracting it would add a point.
    while (Result.Level < GetGearData().MaxGearLevel && Needed >= 0 && Needed <= Result.Points) {
        Result.Points -= Needed;
        ++Result.Level;
        Needed = GetGearPointsNeeded(Result.Level, Gear->Rarity);
    }
    return Result;
}

// A piece is worth its level times the first level-up cost of its own rarity. At level 3 with a
// cost of 100 that is 300, or 450 if the target is the same gear and the multiplier is 1.5.
int32 UGearLibrary::GetFeedValue(const UGearCardData* Target, const UGearCardData* Feed) const {
    const int64 Base = int64{Feed->Level} * GetGearPointsNeeded(1, Feed->Rarity);
    const float Multiplier = Target->Name == Feed->Name ? GetGearData().IdenticalGearFeedMultiplier : 1.0f;
    return TruncToInt(static_cast<float>(Base) * Multiplier);
}

const std::vector<TObjectPtr<UGearBaseStats>>& UGearLibrary::GetAllGearBaseStats() const {
    return GetGameData().GetGear();
}

UGearBaseStats* UGearLibrary::FindGearBaseStats(FName GearId) const {
    return FindObjectBy(GetAllGearBaseStats(), &UGearBaseStats::uniqueKey, GearId);
}

UCharacterEffectDefinition* UGearLibrary::FindRandomGearEffect(FName EffectName) const {
    const FRandomGearEffects& Effects = GetGearData().RandomGearEffects;
    for (const auto* List : {&Effects.Common, &Effects.Rare, &Effects.Epic, &Effects.Legendary}) {
        if (auto* Effect = FindObjectBy(*List, &UCharacterEffectDefinition::EffectName, EffectName)) return Effect;
    }
    return nullptr;
}

UGearCardData* UGearLibrary::CreateGearCardData(const FGearRecord& Record) const {
    const UGearBaseStats* Definition = FindGearBaseStats(Record.ID);
    if (!Definition) return nullptr;

    UGearCardData* Card = NewObject<UGearCardData>();
    Card->Name = Record.ID;
    Card->GUID = Record.GUID;
    Card->Rarity = Definition->rarity;
    Card->SlotType = Definition->gearSlot;
    Card->CharacterName = Definition->characterName;
    Card->Level = Record.level;
    Card->Points = Record.points;
    Card->bNew = Record.New;
    Card->coreEffects = Definition->coreEffects;
    // A name without an effect adds a null entry, so code that walks randomEffects has to check
    // for null, as FCountedEffects does.
    for (const FString& Name : Record.randomEffectNames) Card->randomEffects.push_back(FindRandomGearEffect(Name));
    Card->DataAssetRef = Definition->UIData;
    return Card;
}

UGearCardData* UGearLibrary::CreateGearCard(FName GearId) const {
    return CreateGearCardData({.ID = GearId, .level = 1});
}

UGearCardData* UGearLibrary::CreateAIGearCardData(const FAIGearRecord& Record) const {
    FGearRecord Gear{.ID = Record.gearName, .level = Record.level};
    for (const FName Name : Record.randomEffectNames) {
        if (!Name.IsNone()) Gear.randomEffectNames.push_back(Name.ToString());
    }
    return CreateGearCardData(Gear);
}

std::vector<TObjectPtr<UGearCardData>> UGearLibrary::CreateGearCards(const std::vector<FGearRecord>& Records) const {
    std::vector<TObjectPtr<UGearCardData>> Cards;
    for (const FGearRecord& Record : Records) {
        // Records without a definition are dropped, so positions in the result needn't match those
        // in Records.
        if (UGearCardData* Card = CreateGearCardData(Record)) Cards.push_back(Card);
    }
    return Cards;
}

std::vector<TObjectPtr<UGearCardData>> UGearLibrary::CreateGearCards(const UPlayerProfile* Profile) const {
    if (!Profile) return {};
    return CreateGearCards(Profile->GetGearCollection());
}
