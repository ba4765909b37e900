#pragma once

#include "GameEnums.h"
#include "Object/Object.h"
#include "Progression/TutorialType.h"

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

    /// Empty for a value that is no slot.
    FString GetGuid(EGearSlotType Slot) const;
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

/// When a chest of the store can next be had.
struct FStoreChestRecord {
    DECLARE_STRUCT(FStoreChestRecord)
    FName itemID;
    FDateTime nextAvailabilityTime;
};

struct FStoreRestockRecord {
    DECLARE_STRUCT(FStoreRestockRecord)
    FDateTime lastRestockTime;
    int32 numTimesRestockedInPeriod = 0;
    FDateTime lastShardRotationTime;
    FString availableShards;
};

/// A bought pack that pays out every day until it expires.
struct FTimedCurrencyPackRecord {
    DECLARE_STRUCT(FTimedCurrencyPackRecord)
    FName itemID;
    FDateTime startDate;
    FDateTime expirationDate;
};

/// A rerolled talent that the player has yet to keep or decline.
struct FTalentReroll {
    DECLARE_STRUCT(FTalentReroll)
    FName characterID;
    int32 slotIndex = 0;
    FString talentID;
    ETalentRarity rarity = ETalentRarity::Common;
};

/// What the player has done on one day of their own calendar.
struct FDailyRecord {
    DECLARE_STRUCT(FDailyRecord)
    FDateTime date;
    /// When the day ends, in UTC: at the midnight of the zone that began it.
    FDateTime endsAt;
    bool calendarRewardsClaimed = false;
    bool timedCurrencyPacksClaimed = false;
    int32 numTimesEnergyRefilled = 0;
    /// Whether the player has checked into their league on the day.
    bool leagueCheckedIn = false;
};

struct FDailyRecordSet {
    DECLARE_STRUCT(FDailyRecordSet)
    std::array<FDailyRecord, 2> records{};
};

/// How far the player has come through the tutorials.
struct FPlayerFTUEProgress {
    DECLARE_STRUCT(FPlayerFTUEProgress)
    int32 tutorialIndex = 0;
    bool bCompleted = false;
    std::vector<ETutorialType> completedTutorials;
};
