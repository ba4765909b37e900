#pragma once

#include "GameEnums.h"

class UCharacterCardData;
class UCharacterEffectDefinition;
class UPrice;
class UTexture2D;

/// One skill of a character, as the upgrade menu shows it.
class USkillEntryData : public UObject {
    DECLARE_CLASS(USkillEntryData, UObject)
public:
    FName CharacterID;
    /// The skill definition's key.
    FName SkillKey;
    /// In ESpecialAbilities order: 0 to 2 the specials, 3 the passive, 4 the super.
    int32 SlotIndex = 0;
    int32 SkillLevel = 0;
    int32 PowerCost = 0;
    FText SkillName;
    FText SkillDescription;
    TObjectPtr<UCharacterCardData> CharacterData;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> Effects;
    TAssetPtr<UTexture2D> SkillTextureStringReference;
    bool bCanUpgrade = false;
    /// The character has too few stars for the slot.
    bool bLocked = false;
    bool bMaxed = false;
    /// Null when there is no next level.
    TObjectPtr<UPrice> UpgradePrice;
};

/// One talent slot of a character.
class UTalentEntryData : public UObject {
    DECLARE_CLASS(UTalentEntryData, UObject)
public:
    ETalentRarity Rarity = ETalentRarity::Common;
    int32 StarRequirement = 0;
    int32 CharacterStarRating = 0;
    bool bUnlocked = false;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> TalentEffects;
    TObjectPtr<UPrice> RerollPrice;
    TObjectPtr<UPrice> PurchasePrice;
    int32 SlotIndex = 0;
};

struct FXPConsumableUseCommand {
    DECLARE_STRUCT(FXPConsumableUseCommand)
    ECharacterCardClasses Class = ECharacterCardClasses::Agility;
    EXPCurrencyAmount AmountType = EXPCurrencyAmount::ExtraSmall;
    int32 Count = 0;
};
