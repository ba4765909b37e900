/*
 * Reads damage and power damage amounts from the table in the game instance's character library,
 * unless the caller gives a custom damage amount above CombatEpsilon.
 */
#include "Combat/DamageAmounts.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/CombatTypes.h"
#include "Core/Containers.h"
#include "Profile/Records/CharacterData.h"

namespace {

// Needs a live game instance with its library already set.
const FDamageData& GetTable() {
    return UTalvornGameInstance::Get()->m_CharacterLibrary->GetDamageData();
}

}  // namespace

float GetDamageValue(EGameDamageAmount Amount, float CustomAmount) {
    return CustomAmount > CombatEpsilon ? CustomAmount : ValueAt(GetTable().DamageValues, Amount);
}

float GetPowerDamageValue(EGamePowerDamageAmount Amount) {
    return ValueAt(GetTable().PowerDamageValues, Amount);
}
