#include "Effects/CharacterEffectDefinition.h"

REFLECT(UCharacterEffectDefinition) {
    ABSTRACT();
    FIELDS(EffectName, WhoIsAffected);
}
