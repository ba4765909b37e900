#pragma once

#include "FighterControl/MiniGameProperties.h"
#include "FighterControl/Notifies/FighterNotify.h"

/// Starts a mini-game out of an attack, each time the animation passes it. Unless the settings say otherwise, the
/// results go to the attack's script.
class UAnimNotify_MiniGameBase : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_MiniGameBase, UFighterNotify)
public:
    UAnimNotify_MiniGameBase();

    FMinigameInitProperties MiniGameSettings;

protected:
    // Defaults for the kinds that take many inputs, and for those that want the player's whole attention.
    void AllowFlurry();
    void FreezeFight();
};

/// Tap as often as possible.
class UAnimNotify_MiniGameMashable : public UAnimNotify_MiniGameBase {
    DECLARE_CLASS(UAnimNotify_MiniGameMashable, UAnimNotify_MiniGameBase)
public:
    FString GetNotifyName() const override { return "Mash"; }

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Hold a finger down to charge.
class UAnimNotify_MiniGameHoldNCharge : public UAnimNotify_MiniGameBase {
    DECLARE_CLASS(UAnimNotify_MiniGameHoldNCharge, UAnimNotify_MiniGameBase)
public:
    FString GetNotifyName() const override { return "Mash"; }

    FHoldNChargeMinigameProperties HoldNChargeSettings{.ScorePerSecond = 2.0f, .MaxScore = 1.0f};

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Pick one of three.
class UAnimNotify_MiniGameMultiSelect : public UAnimNotify_MiniGameBase {
    DECLARE_CLASS(UAnimNotify_MiniGameMultiSelect, UAnimNotify_MiniGameBase)
public:
    FString GetNotifyName() const override { return "Mash"; }

    FMultiSelectMinigameProperties MultiSelectProperties;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Each tap is a blow.
class UAnimNotify_MiniGameMultiStab : public UAnimNotify_MiniGameBase {
    DECLARE_CLASS(UAnimNotify_MiniGameMultiStab, UAnimNotify_MiniGameBase)
public:
    UAnimNotify_MiniGameMultiStab() { AllowFlurry(); }
    FString GetNotifyName() const override { return "Mash"; }

    FMultiStabMinigameProperties MultiStabProperties;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Each swipe is a blow.
class UAnimNotify_MiniGameMultiSwipeStab : public UAnimNotify_MiniGameBase {
    DECLARE_CLASS(UAnimNotify_MiniGameMultiSwipeStab, UAnimNotify_MiniGameBase)
public:
    UAnimNotify_MiniGameMultiSwipeStab() { AllowFlurry(); }
    FString GetNotifyName() const override { return "Swipe MultiStab"; }

    FMultiSwipeStabMinigameProperties MultiSwipeStabProperties;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Stop the reel on the wanted picture.
class UAnimNotify_MiniGameSlotMachine : public UAnimNotify_MiniGameBase {
    DECLARE_CLASS(UAnimNotify_MiniGameSlotMachine, UAnimNotify_MiniGameBase)
public:
    UAnimNotify_MiniGameSlotMachine() { FreezeFight(); }
    FString GetNotifyName() const override { return "Slot Machine"; }

    FSlotMachineMinigameProperties SlotMachineProperties{
        .Resources = {}, .MinDisplayTime = 0.65f, .MaxDisplayTime = 0.75f};

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Stop the needle in the middle.
class UAnimNotify_MiniGameAccuracyMeter : public UAnimNotify_MiniGameBase {
    DECLARE_CLASS(UAnimNotify_MiniGameAccuracyMeter, UAnimNotify_MiniGameBase)
public:
    UAnimNotify_MiniGameAccuracyMeter() { FreezeFight(); }
    FString GetNotifyName() const override { return "Slot Machine"; }

    FAccuracyMeterMinigameProperties AccuracyMeterProperties;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Choose where a hazard goes.
class UAnimNotify_MiniGameHazardPlacement : public UAnimNotify_MiniGameBase {
    DECLARE_CLASS(UAnimNotify_MiniGameHazardPlacement, UAnimNotify_MiniGameBase)
public:
    FString GetNotifyName() const override { return "Hazard Placement"; }

    FHazardPlacementMinigameProperties HazardPlacementSettings;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};
