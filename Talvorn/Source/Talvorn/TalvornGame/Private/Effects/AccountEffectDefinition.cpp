/*
 * Defines the kinds of account effect as data: an abstract base holds the amount, the change per
 * level and the name, and the subclasses add what they apply to, such as game modes or a currency.
 */
#include "Effects/AccountEffectDefinition.h"

#include "App/TalvornGameInstance.h"

REFLECT(UAccountEffectDefinition) {
    ABSTRACT();
    FIELDS(bIsPercentBoost, BaseEffect, PerLevelChange, EffectName);
}

void UAccountEffectDefinition::PostInitProperties() {
    Super::PostInitProperties();
    // Runs after the base class has set up the properties, so a configured name is kept and the
    // class name is just the fallback.
    if (EffectName.IsNone()) EffectName = GetClass()->GetFName();
}

UWorld* UAccountEffectDefinition::GetWorld() const {
    return GetGameWorld();
}

REFLECT(UAccountEffectDefinition_EnergyRegen) {}
REFLECT(UAccountEffectDefinition_EnergyMax) {}
REFLECT(UAccountEffectDefinition_GearFeed) {}

REFLECT(UAccountEffectDefinition_Currency) {
    FIELDS(EffectedGameModes, Currency, RewardRate);
}

REFLECT(UAccountEffectDefinition_XP) {
    FIELDS(EffectedGameModes, bEffectsConsumables);
}

REFLECT(UAccountEffectDefinition_RerollEffectiveness) {
    FIELDS(RerollType);
}

REFLECT(UAccountEffectDefinition_RandomInboxLoot) {
    FIELDS(RewardRate);
}

REFLECT(UAccountEffectDefinition_Shards) {
    FIELDS(EffectedGameModes);
}
