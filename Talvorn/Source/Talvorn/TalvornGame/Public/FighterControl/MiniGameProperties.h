#pragma once

#include "Combat/CombatEnums.h"
#include "Object/Object.h"

#include <variant>

class AHazardBase;
class UAnimMontage;
class USoundCue;
class UTexture2D;

// What an attack or a cinematic asks of a mini-game.

/// Attack content relies on it: SelfOnly slows the opposing side, and OpponentOnly the instigator's own.
DECLARE_ENUM(EMiniGameTimeScaleCharacterType, None, All, SelfOnly, OpponentOnly);

/// Whose function is called: the fighter's, its current attack's, or that of DelegateOverrideObject.
DECLARE_ENUM(EMiniGameDelegateTarget, CHARACTER, ATTACK, CUSTOM);

DECLARE_ENUM(ESwipePosition, Default);

/// What every mini-game is started with.
struct FMinigameInitProperties {
    DECLARE_STRUCT(FMinigameInitProperties)
    /// Called with the score, and with each step of progress.
    FName OnFinishFunctionName;
    FName OnUpdatedFunctionName;
    EMiniGameTimeScaleCharacterType WhoToTimeDilate = EMiniGameTimeScaleCharacterType::All;
    float TimeDilation = 1.0f;
    float MaxDuration = 2.0f;
    int32 MaxInputCount = 1;
    EMiniGameDelegateTarget OnFinishTarget = EMiniGameDelegateTarget::CHARACTER;
    EMiniGameDelegateTarget OnUpdateTarget = EMiniGameDelegateTarget::CHARACTER;
    TWeakObjectPtr<UObject> DelegateOverrideObject;
    bool IsInfiniteLifetime = false;
    bool bPlayResultAudioComments = false;
};

struct FSwipeMinigameInitProperties {
    DECLARE_STRUCT(FSwipeMinigameInitProperties)
    EInputGestures GestureType = EInputGestures::Gesture_SwipeUp;
    ESwipePosition SwipePosition = ESwipePosition::Default;
};

struct FAccuracyMeterMinigameProperties {
    DECLARE_STRUCT(FAccuracyMeterMinigameProperties)
    float IndicatorSpeed = 1.0f;
};

struct FMultiSelectMinigameProperties {
    DECLARE_STRUCT(FMultiSelectMinigameProperties)
    TObjectPtr<UTexture2D> Selection1Texture, Selection2Texture, Selection3Texture;
    TObjectPtr<USoundCue> Selection1SoundCue, Selection2SoundCue, Selection3SoundCue;
};

struct FSlotMachineResources {
    DECLARE_STRUCT(FSlotMachineResources)
    TObjectPtr<UTexture2D> SelectionTexture;
    TObjectPtr<USoundCue> SelectionSoundCue;
};

struct FSlotMachineMinigameProperties {
    DECLARE_STRUCT(FSlotMachineMinigameProperties)
    std::vector<FSlotMachineResources> Resources;
    float MinDisplayTime = 0.0f;
    float MaxDisplayTime = 0.0f;
};

/// A flurry: each input plays one of the animations.
struct FMultiStabMinigameProperties {
    DECLARE_STRUCT(FMultiStabMinigameProperties)
    std::vector<TObjectPtr<UAnimMontage>> RandomAnimations;
    float MaxEnemyDistance = 1000.0f;
    float NoInputCancelTime = 1.5f;
    bool CancelIfMiss = true;
    bool CancelIfVictimDies = true;
    bool PlayAnimOnVictim = false;
};

struct FMultiSwipeStabMinigameProperties : FMultiStabMinigameProperties {
    DECLARE_STRUCT(FMultiSwipeStabMinigameProperties, FMultiStabMinigameProperties)
};

struct FHoldNChargeMinigameProperties {
    DECLARE_STRUCT(FHoldNChargeMinigameProperties)
    float ScorePerSecond = 0.0f;
    float MaxScore = 0.0f;
};

struct FHazardPlacementMinigameProperties {
    DECLARE_STRUCT(FHazardPlacementMinigameProperties)
    TSubclassOf<AHazardBase> HazardBlueprint;
};

/// The mash game takes nothing of its own.
struct FMashMinigameProperties {};

/// What sets one game apart from the others: the kind of game is the kind of properties.
struct FMiniGameProperties
    : std::variant<FMashMinigameProperties, FSwipeMinigameInitProperties, FMultiSelectMinigameProperties,
                   FMultiStabMinigameProperties, FMultiSwipeStabMinigameProperties, FSlotMachineMinigameProperties,
                   FAccuracyMeterMinigameProperties, FHoldNChargeMinigameProperties,
                   FHazardPlacementMinigameProperties> {
    using variant::variant;
};
