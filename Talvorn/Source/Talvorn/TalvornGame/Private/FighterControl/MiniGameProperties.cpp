/*
 * Lists the settings of the various minigames for reflection, one block for each struct, from the
 * shared timing, input and callback options down to the textures, sounds, animations and hazards
 * of single games. There is no game logic here, just the names under which the fields are
 * registered.
 */
#include "FighterControl/MiniGameProperties.h"

#include "Animation/AnimMontage.h"
#include "Combat/Hazards/HazardBase.h"
#include "UI/Texture.h"
#include "World/Audio/Sound.h"

REFLECT(FMinigameInitProperties) {
    FIELDS(OnFinishFunctionName, OnUpdatedFunctionName, WhoToTimeDilate, TimeDilation, MaxDuration, MaxInputCount,
           OnFinishTarget, OnUpdateTarget, DelegateOverrideObject, IsInfiniteLifetime, bPlayResultAudioComments);
}
REFLECT(FSwipeMinigameInitProperties) {
    FIELDS(GestureType, SwipePosition);
}
REFLECT(FAccuracyMeterMinigameProperties) {
    FIELDS(IndicatorSpeed);
}
REFLECT(FMultiSelectMinigameProperties) {
    FIELDS(Selection1Texture, Selection2Texture, Selection3Texture, Selection1SoundCue, Selection2SoundCue,
           Selection3SoundCue);
}
REFLECT(FSlotMachineResources) {
    FIELDS(SelectionTexture, SelectionSoundCue);
}
REFLECT(FSlotMachineMinigameProperties) {
    FIELDS(Resources, MinDisplayTime, MaxDisplayTime);
}
REFLECT(FMultiStabMinigameProperties) {
    FIELDS(RandomAnimations, MaxEnemyDistance, NoInputCancelTime, CancelIfMiss, CancelIfVictimDies, PlayAnimOnVictim);
}
// Registered without fields, so that the type itself is still known to reflection.
REFLECT(FMultiSwipeStabMinigameProperties) {}
REFLECT(FHoldNChargeMinigameProperties) {
    FIELDS(ScorePerSecond, MaxScore);
}
REFLECT(FHazardPlacementMinigameProperties) {
    FIELDS(HazardBlueprint);
}
