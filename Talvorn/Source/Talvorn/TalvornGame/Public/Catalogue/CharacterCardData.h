#pragma once

#include "Catalogue/ItemData.h"
#include "Profile/Records/CharacterData.h"

#include <memory>

/// Picks the widget that shows a card.
DECLARE_ENUM(ECharacterCardType, STANDARD, MINIMAL_DETAILS, MERCENARY_INTERNAL, MERCENARY_EXTERNAL, REMOTE_MISSION);

/// The extras that the character library can be asked to add to a card.
DECLARE_ENUM(ECharacterCardDecorations, Price, MP, Merc_Internal, Merc_External, Remote_Mission_Restriction);

/// A character as a league mercenary.
struct FMercenaryCardInfo {
    FString OwnerDisplayName;
    int32 Earned = 0;
    int32 Hired = 0;
    /// The card offers its select button only while there is a price.
    TObjectPtr<UCurrencyPrice> HirePrice;
    int32 RemainingHires = 0;
    int32 CurrentMercSlot = INDEX_NONE;
};

/// Its presence on a card says that the character is out on a remote mission.
class URemoteMissionCharData : public UObject {
    DECLARE_CLASS(URemoteMissionCharData, UObject)
public:
    FDateTime RemoteMissionExpirationTime;
};

/// One character as the frontend shows it, owned or not; Name is the character's key.
class UCharacterCardData : public UItemData {
    DECLARE_CLASS(UCharacterCardData, UItemData)
public:
    bool IsOwned() const { return StarRating > 0; }

    /// Basic while a gear slot is empty, Elite with all five pieces at MaxGearLevel, else Upgraded.
    ECharacterMeshType GetMeshType(int32 MaxGearLevel) const;

    ECharacterCardType CardType = ECharacterCardType::STANDARD;
    int32 StarRating = 0;
    /// A locked card shows this many stars, disabled.
    int32 StartingStarLevel = 0;

    int32 Attack = 0;
    int32 Health = 0;
    float Defense = 0.0f;
    float CritChance = 0.0f;
    float CritDamageMult = 0.0f;
    float StunChance = 0.0f;
    float StunResistChance = 0.0f;
    float LethalChance = 0.0f;
    float LethalDamageMult = 0.0f;
    float PowerGenerationRate = 0.0f;

    /// The name of the character's EBaseCharacterType value: its row of the text table CharacterBaseNames.
    FName BaseCharacterName;
    int32 Level = 0;
    int32 CurrentXP = 0;
    int32 XPToNextLevel = 0;
    int32 Shards = 0;
    /// For a locked character, the shards that unlock it; -1 when there is no next star.
    int32 ShardsToNextStar = 0;
    int32 ThreatValue = 0;

    bool bIsDraggable = false;
    /// Shows the placeholder head instead of the character's own.
    bool bShowDefaultCharacter = false;
    /// Already slotted in the team being edited.
    bool bCurrentlyOnTeam = false;
    /// Stands on the other side of a coming fight.
    bool bIsOpponent = false;

    /// By ESpecialAbilities.
    std::array<TObjectPtr<UCharacterSkill>, NumSpecialAbilities> Skills{};
    int32 NewGearCount = 0;
    ECharacterCardClasses CharacterClass = ECharacterCardClasses::Agility;
    ECharacterCardTiers CharacterTier = ECharacterCardTiers::Silver;

    /// Absent unless asked for. Widgets write pip changes here, so that all who show this card agree.
    std::shared_ptr<int32> ArenaPips;
    /// Absent unless asked for.
    std::shared_ptr<FMercenaryCardInfo> MercenaryInfo;
    TObjectPtr<URemoteMissionCharData> RemoteMissionData;

    FGearSet gearSet;
    /// By EGearSlotType; null for an empty slot.
    std::array<TObjectPtr<UGearCardData>, NumGearSlots> gearItems{};
};

/// The cards of one row, in display order.
class UCharacterCardGroupData : public UObject {
    DECLARE_CLASS(UCharacterCardGroupData, UObject)
public:
    std::vector<TObjectPtr<UCharacterCardData>> Cards;
};
