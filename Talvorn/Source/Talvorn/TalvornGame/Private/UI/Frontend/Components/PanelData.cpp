/*
 * Registers the fields of the plain data objects that the frontend panels read: gear slots, item
 * lines, XP consumables, currency packs, match results and character rewards. It holds no logic. A
 * field must be named in its type's FIELDS list to be visible to reflection.
 */
#include "UI/Frontend/Components/PanelData.h"

#include "Catalogue/CharacterCardData.h"
#include "World/Visual/Material.h"

REFLECT(UGearSlotData) {
    FIELDS(SlotType, gearCardData);
}

REFLECT(UPossibleItemData) {
    FIELDS(Text, GearSlots);
}

REFLECT(UXPConsumableEntryData) {
    FIELDS(XPAmount, XPCardData);
}

REFLECT(UTimeBasedCurrencyPackRewardAndData) {
    FIELDS(Reward, CurrencyPackData);
}

REFLECT(UMatchResultsCharacterWidgetData) {
    FIELDS(CardData, PreMatchLevel, PostMatchLevel, PreMatchXP, PostMatchXP, EarnedXP, PreMatchLevelXPCap,
           PostMatchLevelXPCap, PercentXP);
}

REFLECT(URewardMenuCharacterInfoPanelData) {
    FIELDS(CharacterName, BaseNameText, VariantNameText, ClassNameText, TierText, CharacterTier, ThreatValue,
           SummaryText, StarRating, ClassIconMaterial, ShardsToUnlock, Shards, ShardsToNextStar, bShowShardReward);
}
