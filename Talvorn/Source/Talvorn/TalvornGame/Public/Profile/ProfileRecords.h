#pragma once

#include "GameCore/GameEnums.h"
#include "Object/Object.h"

/// The first three name the profile's team sets; remote missions have none.
DECLARE_ENUM(ETeamType, Singleplayer, Multiplayer, LeagueRaid, RemoteMission);

/// The GUID of the gear worn in each slot; empty for an empty slot.
struct FGearSlots {
    DECLARE_STRUCT(FGearSlots)
    FString Equipment;
    FString Head;
    FString Legs;
    FString Torso;
    FString Arms;

    /// Whether one of the slots holds this piece. Letter case is ignored.
    bool Contains(FName GearGuid) const;
};

struct FTalentSlot {
    DECLARE_STRUCT(FTalentSlot)
    bool purchased = false;
    FString talentID;
    ETalentRarity rarity = ETalentRarity::Common;
};

/// One character of a player's collection. A star rating of 0 marks one that is still locked; it may hold shards.
struct FCharacterRecord {
    DECLARE_STRUCT(FCharacterRecord)
    FName ID;
    int32 level = 0;
    int32 curXP = 0;
    int32 starRating = 0;
    int32 shards = 0;
    FGearSlots gearSlots;
    std::array<FTalentSlot, 5> talentSlots{};
    std::array<FDateTime, 2> lastTwoTalentRerollUTCDays{};
    /// By ESpecialAbilities.
    std::array<int32, NumSpecialAbilities> specialLevels{};
    int32 pipRefillsPurchasedToday = 0;
    int32 mpPipCount = 0;
};

/// One piece of gear that a player owns.
struct FGearRecord {
    DECLARE_STRUCT(FGearRecord)
    /// Identifies this very piece.
    FName GUID;
    /// The key of its definition.
    FName ID;
    int32 level = 0;
    int32 points = 0;
    std::vector<FString> randomEffectNames;
    /// The player has not seen it yet.
    bool New = false;
};
