#include "Combat/CombatTypes.h"

#include "Combat/CombatCharacter.h"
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

bool RollChance(float Chance) {
    return Chance > CombatEpsilon && (Chance >= 1.0f || FRand() < Chance);
}
