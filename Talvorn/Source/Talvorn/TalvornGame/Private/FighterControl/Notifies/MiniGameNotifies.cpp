/*
 * These animation notifies start a mini-game on the fighter they are handed. Each concrete notify
 * passes the shared MiniGameSettings to one Start call on that fighter, and all but the mashable
 * one add a settings struct of their own. The base is abstract and only supplies the shared
 * defaults plus two presets that overwrite parts of them.
 */
#include "FighterControl/Notifies/MiniGameNotifies.h"

#include "Combat/Fighter/CombatCharacter.h"

REFLECT(UAnimNotify_MiniGameBase) {
    ABSTRACT();
    FIELDS(MiniGameSettings);
}
REFLECT(UAnimNotify_MiniGameMashable) {}
REFLECT(UAnimNotify_MiniGameHoldNCharge) {
    FIELDS(HoldNChargeSettings);
}
REFLECT(UAnimNotify_MiniGameMultiSelect) {
    FIELDS(MultiSelectProperties);
}
REFLECT(UAnimNotify_MiniGameMultiStab) {
    FIELDS(MultiStabProperties);
}
REFLECT(UAnimNotify_MiniGameMultiSwipeStab) {
    FIELDS(MultiSwipeStabProperties);
}
REFLECT(UAnimNotify_MiniGameSlotMachine) {
    FIELDS(SlotMachineProperties);
}
REFLECT(UAnimNotify_MiniGameAccuracyMeter) {
    FIELDS(AccuracyMeterProperties);
}
REFLECT(UAnimNotify_MiniGameHazardPlacement) {
    FIELDS(HazardPlacementSettings);
}

UAnimNotify_MiniGameBase::UAnimNotify_MiniGameBase() {
    // Both targets are set in the base constructor, so a derived notify begins with the attack
    // receiving finish and update until something overwrites it.
    MiniGameSettings.OnFinishTarget = EMiniGameDelegateTarget::ATTACK;
    MiniGameSettings.OnUpdateTarget = EMiniGameDelegateTarget::ATTACK;
}

// Writes MaxDuration as FreezeFight does, so the later call decides it. Called second, this cuts
// the limit from 5 to 3 and leaves the time dilation at zero.
void UAnimNotify_MiniGameBase::AllowFlurry() {
    MiniGameSettings.MaxDuration = 3.0f;
    MiniGameSettings.MaxInputCount = 20;
}

// Does not touch MaxInputCount. After AllowFlurry the cap of 20 inputs stays, while the limit
// grows from 3 to 5.
void UAnimNotify_MiniGameBase::FreezeFight() {
    MiniGameSettings.TimeDilation = 0.0f;
    MiniGameSettings.MaxDuration = 5.0f;
}

void UAnimNotify_MiniGameMashable::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.StartCinemaMiniGame(MiniGameSettings);
}

void UAnimNotify_MiniGameHoldNCharge::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.StartHoldNChargeMiniGame(MiniGameSettings, HoldNChargeSettings);
}

void UAnimNotify_MiniGameMultiSelect::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.StartMultiSelectMiniGame(MiniGameSettings, MultiSelectProperties);
}

void UAnimNotify_MiniGameMultiStab::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.StartMultiStabMiniGame(MiniGameSettings, MultiStabProperties);
}

void UAnimNotify_MiniGameMultiSwipeStab::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.StartMultiSwipeStabMiniGame(MiniGameSettings, MultiSwipeStabProperties);
}

void UAnimNotify_MiniGameSlotMachine::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.StartSlotMachineMiniGame(MiniGameSettings, SlotMachineProperties);
}

void UAnimNotify_MiniGameAccuracyMeter::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.StartAccuracyMeterMiniGame(MiniGameSettings, AccuracyMeterProperties);
}

void UAnimNotify_MiniGameHazardPlacement::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.StartHazardPlacementMiniGame(MiniGameSettings, HazardPlacementSettings);
}
