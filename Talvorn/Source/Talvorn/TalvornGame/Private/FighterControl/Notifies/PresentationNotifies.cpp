/*
 * These animation notifies play particles, sounds, camera work and prop changes for the character
 * whose mesh runs the animation. Some look their owner up from the mesh component and do nothing
 * without one; those that override NotifyFighter are handed the fighter directly. Combat sounds
 * and grunts pass a common gate first, which checks the last attack result and then rolls a
 * chance. Of the notifies with a begin and an end, the beam and the camera style look the owner up
 * afresh at the end, while the timed effect remembers the mesh it began on.
 */
#include "FighterControl/Notifies/PresentationNotifies.h"

#include "App/PerformanceSystem.h"
#include "Combat/CombatCamera.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/Notifies/NotifyOwner.h"
#include "World/Audio/Sound.h"
#include "World/GameplayStatics.h"
#include "World/Visual/Particles.h"

REFLECT(FCombatSoundPlayConditions) {
    FIELDS(Always, LastHitWasSolid, LastHitWasScratch, LastHitWasMiss, LastHitWasBlocked);
}
REFLECT(UAnimNotify_PlayCombatFX) {
    FIELDS(CharacterType, CombatFXType, CustomFX, BoneSocketName, PlayOnEnemy, AttachParticle, EffectRotation);
}
REFLECT(UConditionalSoundNotify) {
    ABSTRACT();
    FIELDS(PlayConditions, PercentToPlay);
}
REFLECT(UAnimNotify_PlayCombatSound) {
    FIELDS(CombatSoundType, CustomSound);
}
REFLECT(UAnimNotify_PlayGrunt) {
    FIELDS(GruntType);
}
REFLECT(UAnimNotify_PlayLevelSpecificEffect) {
    FIELDS(EffectType, AttachParticle, BoneSocketName);
}
REFLECT(UAnimNotify_PlayLevelSpecificSound) {
    FIELDS(LevelSoundType);
}
REFLECT(UAnimNotify_PlayCameraShake) {
    FIELDS(ShakeClass, Scale, PlaySpace, UserPlaySpaceRot);
}
REFLECT(UAnimNotify_ChangePropVisibility) {
    FIELDS(Hide, AllProps, PropName);
}
REFLECT(UAnimNotify_MoveProp) {
    FIELDS(PropName, NewBoneSocketName, LocalRotation, OnlyDuringThisAttackType);
}
REFLECT(UAnimNotify_PlayBeamFX) {
    FIELDS(BeamParticleSettings);
}
REFLECT(UAnimNotify_SetCameraStyle) {
    FIELDS(CameraStyle, CutCamera, NotifyDisabled, CameraFocus, NotifyEnabledFor, Priority);
}
REFLECT(UAnimNotifyState_PlayTimedFX) {
    FIELDS(CharacterType, PlayOnEnemy);
}

namespace {

/// Null when the filter turns the owner away, or there is no enemy to play on.
ABaseGameCharacter* FindEffectTarget(const USkeletalMeshComponent* MeshComp, ECharacterType Filter, bool bOnEnemy) {
    ABaseGameCharacter* Owner = GetNotifyOwner<ABaseGameCharacter>(MeshComp);
    if (!Owner || !IsOfCharacterType(*Owner, Filter)) return nullptr;
    // The filter has tested the owner, not the target. Filtering for Opponent with bOnEnemy set
    // therefore plays on the enemy of an opponent.
    return bOnEnemy ? Owner->GetEnemyCharacter() : Owner;
}

void PlayEffect(ABaseGameCharacter& Target, UParticleSystem* Effect, FName Socket, FRotator Rotation, bool bAttach) {
    // An attached emitter follows the socket as the mesh moves; the other branch only uses the
    // socket to find a location.
    if (bAttach) {
        UGameplayStatics::SpawnEmitterAttached(Effect, Target.GetMesh(), Socket, {}, Rotation);
    } else {
        Target.PlayEffectAtBoneSocketLocation(Effect, Socket, {}, Rotation);
    }
}

// With both flags set the combined label wins over the single ones. With neither, the result is an
// empty string, which Describe tests for.
const char* NamePair(bool bFirst, const char* First, bool bSecond, const char* Second, const char* Both) {
    return bFirst && bSecond ? Both : bFirst ? First : bSecond ? Second : "";
}

}  // namespace

// ---- Effects

FString UAnimNotify_PlayCombatFX::GetNotifyName() const {
    using enum ECombatFXTypes;
    // These types read as None in the label only; Notify still passes the real type to
    // GetCombatFX.
    const bool bUnlabelled =
        CombatFXType == Impact_Armored_FX || CombatFXType == Impact_Lethal_FX || CombatFXType == Impact_Scratch_FX;
    const char* Side = CharacterType == ECharacterType::Opponent ? "AI: "
                       : CharacterType == ECharacterType::Player ? "Player:"
                                                                 : "";
    // A custom effect's name replaces the type. With the player filter, an effect called Spark and
    // PlayOnEnemy set, the label is "FX: Player:Spark: PlayOnEnemy".
    return fmt::format("FX: {}{}{}", Side,
                       CustomFX ? CustomFX->GetName() : FString(EnumName(bUnlabelled ? None : CombatFXType)),
                       PlayOnEnemy ? ": PlayOnEnemy" : "");
}

void UAnimNotify_PlayCombatFX::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*) {
    if (ABaseGameCharacter* Target = FindEffectTarget(MeshComp, CharacterType, PlayOnEnemy)) {
        // A custom effect overrides the type. Otherwise the type is looked up on the target, so
        // with PlayOnEnemy it is the enemy's effect for that type that plays, not the owner's.
        PlayEffect(*Target, CustomFX ? CustomFX.Get() : Target->GetCombatFX(CombatFXType), BoneSocketName,
                   EffectRotation, AttachParticle);
    }
}

FString UAnimNotify_PlayLevelSpecificEffect::GetNotifyName() const {
    using enum ELevelSpecificEffectType;
    // Only the label swaps EffectCrouch for GroundEffectSmall; Notify asks the game mode for the
    // real type.
    return FString(EnumName(EffectType == EffectCrouch ? GroundEffectSmall : EffectType));
}

void UAnimNotify_PlayLevelSpecificEffect::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*) {
    ABaseGameCharacter* Owner = GetNotifyOwner<ABaseGameCharacter>(MeshComp);
    // A missing owner yields a null game mode, so this one test also covers the dereference of
    // Owner below.
    if (const ACombatGameMode* GameMode = Owner ? Owner->GetCombatGameMode() : nullptr) {
        PlayEffect(*Owner, GameMode->GetLevelSpecificEffect(EffectType), BoneSocketName, {}, AttachParticle);
    }
}

void UAnimNotify_PlayBeamFX::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*, float) {
    if (auto* Owner = GetNotifyOwner<ABaseGameCharacter>(MeshComp)) Owner->StartBeamEffect(BeamParticleSettings);
}

void UAnimNotify_PlayBeamFX::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*) {
    if (auto* Owner = GetNotifyOwner<ABaseGameCharacter>(MeshComp)) Owner->StopBeamEffect();
}

void UAnimNotifyState_PlayTimedFX::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation,
                                               float TotalDuration) {
    if (const ABaseGameCharacter* Target = FindEffectTarget(MeshComp, CharacterType, PlayOnEnemy)) {
        // Keyed by the animating mesh, so several characters can run this same notify at once and
        // each end finds its own target.
        m_Wearers[MeshComp] = Target->GetMesh();
        // The base class gets the target's mesh in place of the animating one, which is what moves
        // the effect to the enemy when PlayOnEnemy is set.
        Super::NotifyBegin(Target->GetMesh(), Animation, TotalDuration);
    }
}

void UAnimNotifyState_PlayTimedFX::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) {
    // extract removes the entry and gives an empty handle when begin recorded none, for example
    // because the filter turned the owner away. The base end thus runs only after a matching
    // begin, and on the same mesh even if the owner has a different enemy by now.
    if (const auto Wearer = m_Wearers.extract(MeshComp)) Super::NotifyEnd(Wearer.mapped().Get(), Animation);
}

// ---- Sounds

bool FCombatSoundPlayConditions::Allows(EAttackResult Result) const {
    // Always outranks the four flags and lets even a result of None through.
    if (Always) return true;
    switch (Result) {
        case EAttackResult::SolidHit:
        // A killing blow counts as a solid hit.
        case EAttackResult::Death: return LastHitWasSolid;
        case EAttackResult::Scratch: return LastHitWasScratch;
        case EAttackResult::Miss: return LastHitWasMiss;
        case EAttackResult::Blocked: return LastHitWasBlocked;
        // None and any result not listed above can pass only through Always.
        default: return false;
    }
}

FString FCombatSoundPlayConditions::Describe() const {
    if (Always) return "";

    // Successes and failures are named separately and then joined. Solid, miss and blocked
    // together give "[Solid Hit + Miss/Blocked] ", with a trailing space because the sound's name
    // follows.
    FString Text = NamePair(LastHitWasSolid, "Solid Hit", LastHitWasScratch, "Scratch Hit", "Solid/Scratch Hit");
    const FString Failures = NamePair(LastHitWasMiss, "Miss", LastHitWasBlocked, "Blocked", "Miss/Blocked");
    if (!Failures.empty()) Text += " + " + Failures;
    // Text is empty here only when no flag is set, the case in which Allows refuses every result.
    return fmt::format("[{}] ", Text.empty() ? "Never? Really?" : Text);
}

bool UConditionalSoundNotify::ShouldPlay(ABaseGameCharacter& Character) const {
    // The result is read from the fighter that GetDamageInitiator returns, not from Character
    // itself. Without one it counts as None, so only Always lets the sound play.
    const ACombatCharacter* Fighter = Character.GetDamageInitiator();
    // The chance is rolled only after the conditions have passed, because && stops at the first
    // failure.
    return PlayConditions.Allows(Fighter ? Fighter->GetLastAttackResult() : EAttackResult::None) &&
           RollChance(PercentToPlay);
}

FString UAnimNotify_PlayCombatSound::GetNotifyName() const {
    // Without a custom sound, every type but Hit_face_medium reads None in the label. Notify still
    // plays the real type.
    const char* TypeName = CombatSoundType == ECombatSoundTypes::Hit_face_medium ? "Hit_face_medium" : "None";
    return "SND: " + PlayConditions.Describe() + (CustomSound ? CustomSound->GetName() : TypeName);
}

void UAnimNotify_PlayCombatSound::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*) {
    ABaseGameCharacter* Owner = GetNotifyOwner<ABaseGameCharacter>(MeshComp);
    if (!Owner || !ShouldPlay(*Owner)) return;
    CustomSound ? Owner->PlaySoundCue(CustomSound) : Owner->PlayCombatSound(CombatSoundType);
}

FString UAnimNotify_PlayGrunt::GetNotifyName() const {
    // Compares by position in the enum, so grunts declared after React_pain_med_lng get no name,
    // and reordering the enum changes which ones are labelled.
    const bool bLabelled = GruntType <= ECharacterGruntTypes::React_pain_med_lng;
    return fmt::format("Grunt : {}{}", PlayConditions.Describe(), bLabelled ? EnumName(GruntType) : "");
}

void UAnimNotify_PlayGrunt::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*) {
    // Needs a fighter, whereas the combat sound above accepts any ABaseGameCharacter; other owners
    // stay silent.
    ACombatCharacter* Fighter = GetNotifyOwner(MeshComp);
    if (Fighter && ShouldPlay(*Fighter)) Fighter->PlayGrunt(GruntType);
}

FString UAnimNotify_PlayLevelSpecificSound::GetNotifyName() const {
    using enum ELevelSpecificSoundType;
    return FString(EnumName(LevelSoundType == SoundCrouch ? GroundSoundSmall : LevelSoundType));
}

void UAnimNotify_PlayLevelSpecificSound::NotifyFighter(ACombatCharacter& Fighter) {
    if (const ACombatGameMode* GameMode = Fighter.GetCombatGameMode()) {
        Fighter.PlaySoundCue(GameMode->GetLevelSpecificSound(LevelSoundType));
    }
}

// ---- The camera

FString UAnimNotify_PlayCameraShake::GetNotifyName() const {
    return ShakeClass ? ShakeClass->GetName() : Super::GetNotifyName();
}

void UAnimNotify_PlayCameraShake::NotifyFighter(ACombatCharacter& Fighter) {
    ACombatCamera* Camera = Fighter.GetCombatCamera();
    // The shake is dropped silently when there is no camera or UPerformanceSystem reports no
    // support for it.
    if (Camera && UPerformanceSystem::IsCameraShakeSupported()) {
        Camera->PlayCameraShake(ShakeClass, Scale, PlaySpace, UserPlaySpaceRot);
    }
}

FString UAnimNotify_SetCameraStyle::GetNotifyName() const {
    // Indexed by the value of NotifyEnabledFor, so the order has to follow that enum. Index 2 with
    // a style named Close gives "Close Enemy Camera", and at throws for an index above 5.
    static constexpr std::array Audiences{"", " Player", " Enemy", " Last Enemy", " Last Player", ""};
    return fmt::format("{}{} Camera", CameraStyle.ToString(), Audiences.at(EnumIndex(NotifyEnabledFor)));
}

void UAnimNotify_SetCameraStyle::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*, float) {
    ACombatCharacter* Fighter = GetNotifyOwner(MeshComp);
    if (!Fighter || !IsEnabledFor(NotifyEnabledFor, *Fighter)) return;

    if (ACombatCamera* Camera = Fighter->GetCombatCamera()) {
        // The focus is resolved once, from the fighter as it is when the notify begins.
        Camera->StartTemporaryCameraStyle(CameraStyle, ResolveCameraFocus(CameraFocus, *Fighter), CutCamera, Priority);
    }
}

void UAnimNotify_SetCameraStyle::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*) {
    const ACombatCharacter* Fighter = GetNotifyOwner(MeshComp);
    if (!Fighter || !IsEnabledFor(NotifyEnabledFor, *Fighter)) return;

    // The style is cancelled by its name alone, so nothing has to be remembered from NotifyBegin.
    if (ACombatCamera* Camera = Fighter->GetCombatCamera()) Camera->CancelTemporaryCameraStyle(CameraStyle);
}

// ---- Props

FString UAnimNotify_ChangePropVisibility::GetNotifyName() const {
    return fmt::format("{} {}", Hide ? "Hide" : "Show", AllProps ? "All Props" : PropName.ToString());
}

void UAnimNotify_ChangePropVisibility::NotifyFighter(ACombatCharacter& Fighter) {
    // The flag says whether to hide, so true makes props disappear. PropName is ignored when
    // AllProps is set.
    AllProps ? Fighter.ChangeAllPropsVisibility(Hide) : Fighter.ChangePropVisibility(Hide, PropName);
}

void UAnimNotify_MoveProp::NotifyFighter(ACombatCharacter& Fighter) {
    // None means no restriction. Any other value moves the prop only while the fighter is
    // performing an attack of that type.
    if (OnlyDuringThisAttackType == ECombatAttackType::None ||
        Fighter.IsPerformingAttackOfType(OnlyDuringThisAttackType)) {
        Fighter.AttachMoveProp(PropName, NewBoneSocketName, LocalRotation);
    }
}
