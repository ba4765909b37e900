#pragma once

#include "Combat/CombatEnums.h"
#include "Object/EnumTable.h"

#include <vector>

class ABaseGameCharacter;
class ACombatCharacter;
class UParticleSystem;

/// Chances, amounts and durations up to this size count as not given.
inline constexpr float CombatEpsilon = 0.0001f;

using FFighterList = std::vector<TObjectPtr<ACombatCharacter>>;

/// Whether a draw equal to the chance passes; each rule of the fight says which it takes.
enum class ERollPasses : uint8 { BelowChance, AtMostChance };

/// Succeeds when a draw passes the chance. A chance that is certain either way leaves the dice alone.
bool RollChance(float Chance, ERollPasses Passes = ERollPasses::BelowChance);

/// The two "Last" filters ignore the side.
bool IsEnabledFor(ENotifyEnabledFor Filter, const ABaseGameCharacter& Fighter);
ACombatCharacter* ResolveCameraFocus(ECameraFocusTarget Focus, ACombatCharacter& Fighter);

/// An effect to hang on a fighter: PartSystem, or else the fight's shared effect of that type.
struct FParticleSystemAttachData {
    DECLARE_STRUCT(FParticleSystemAttachData)
    ECombatFXTypes CombatFXType = ECombatFXTypes::None;
    TObjectPtr<UParticleSystem> PartSystem;
    FName BoneSocketAttachName;
    FVector EffectOffset;
    FRotator EffectRotation;
};

/// Who granted a buff, an over-time effect or a power-generation modifier.
struct FGameModifierSourceDescription {
    DECLARE_STRUCT(FGameModifierSourceDescription)
    EGameModifierSourceType SourceType = EGameModifierSourceType::Passive;
    FName SourceName{};
    int32 SourceID = -1;
    TWeakObjectPtr<ACombatCharacter> Instigator{};
};

/// One flash of the fight light.
struct FCombatLightSettings {
    DECLARE_STRUCT(FCombatLightSettings)
    float Duration = 0.125f;
    float FadeTime = 0.0f;
    FLinearColor LightColor{1.0f, 1.0f, 1.0f, 1.0f};
    float Intensity = 5.0f;
    float AttenuationRadius = 250.0f;
    float LightFalloffExponent = 2.0f;
    FVector Offset;
    bool AttachLight = false;
    bool CenterBetween = false;
};

/// What a combo window lets the fighter chain into.
struct FAttackBranchPermittance {
    DECLARE_STRUCT(FAttackBranchPermittance)
    bool AllowProjDash = false;
    bool AllowDashBack = false;
    bool AllowJump = false;
    bool AllowLow = false;
    bool AllowCombos = false;
    bool AllowSpecials = false;

    static constexpr FAttackBranchPermittance All() { return {true, true, true, true, true, true}; }
};

/// The running attacks that a special may be started out of.
struct FSpecialMoveContext {
    bool bDuringCombo = false;
    bool bDuringSpecial = false;
    bool bDuringMovement = false;
    bool bDuringTag = false;
};
