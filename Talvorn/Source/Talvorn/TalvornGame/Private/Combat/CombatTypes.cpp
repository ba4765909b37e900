/*
 * Registers the reflected fields of four combat structs and holds three helpers that keep no
 * state: a chance roll, a filter for which fighters a notify applies to, and a lookup that turns a
 * camera focus into a fighter.
 */
#include "Combat/CombatTypes.h"

#include "Combat/Fighter/CombatCharacter.h"
#include "Core/Random.h"
#include "World/Visual/Particles.h"

REFLECT(FParticleSystemAttachData) {
    FIELDS(CombatFXType, PartSystem, BoneSocketAttachName, EffectOffset, EffectRotation);
}

REFLECT(FGameModifierSourceDescription) {
    FIELDS(SourceType, SourceName, SourceID, Instigator);
}

REFLECT(FCombatLightSettings) {
    FIELDS(Duration, FadeTime, LightColor, Intensity, AttenuationRadius, LightFalloffExponent, Offset, AttachLight,
           CenterBetween);
}

REFLECT(FAttackBranchPermittance) {
    FIELDS(AllowProjDash, AllowDashBack, AllowJump, AllowLow, AllowCombos, AllowSpecials);
}

// Chances up to CombatEpsilon fail and chances from 1 succeed without drawing a random number, so
// the two pass rules differ only when the roll equals the chance exactly.
bool RollChance(float Chance, ERollPasses Passes) {
    if (Chance <= CombatEpsilon) return false;
    if (Chance >= 1.0f) return true;
    const float Roll = FRand();
    return Passes == ERollPasses::AtMostChance ? Roll <= Chance : Roll < Chance;
}

bool IsEnabledFor(ENotifyEnabledFor Filter, const ABaseGameCharacter& Fighter) {
    switch (Filter) {
        case ENotifyEnabledFor::PlayerCharactersOnly: return Fighter.IsPlayerCharacter();
        case ENotifyEnabledFor::EnemyCharactersOnly: return !Fighter.IsPlayerCharacter();
        case ENotifyEnabledFor::LastEnemyCharacterOnly:
        case ENotifyEnabledFor::LastPlayerCharacterOnly: return Fighter.IsLastActive();
        default: return true;
    }
}

ACombatCharacter* ResolveCameraFocus(ECameraFocusTarget Focus, ACombatCharacter& Fighter) {
    // For a fighter that is not the player, OnPlayer compares true with false and picks its enemy,
    // while a focus that is neither OnOwner nor OnPlayer compares false with false and stays on
    // the fighter.
    const bool bOnFighter =
        Focus == ECameraFocusTarget::OnOwner || (Focus == ECameraFocusTarget::OnPlayer) == Fighter.IsPlayerCharacter();
    return bOnFighter ? &Fighter : Fighter.GetEnemyCharacter();
}
