/*
 * Handles a character's materials, particles, sounds, lights and beams. Materials have three
 * sources: the defaults cached per slot, an override that beats them, and effect materials from
 * the game mode, which stay on until RestoreDefaultMaterial is called. UsingCustomMaterial tells
 * RefreshMaterial to keep its hands off while an effect material is shown. Effects and sounds
 * chosen by type are looked up in the combat game mode, and beams are passed on to the beam
 * controller.
 */
#include "Animation/SkeletalMeshComponent.h"
#include "Combat/BeamParticleSystemsController.h"
#include "Combat/Fighter/BaseGameCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "Effects/BuffComponent.h"
#include "FighterControl/OverTimeComponent.h"
#include "World/Audio/Sound.h"
#include "World/GameplayStatics.h"
#include "World/Visual/Particles.h"

// Must run while the mesh still wears its normal materials, since whatever is on it now becomes
// the default. Clearing first keeps list positions equal to slot numbers when it runs again.
void ABaseGameCharacter::CacheDefaultMaterials() {
    DefaultMaterials.clear();
    for (int32 Slot = 0; Slot < GetMesh()->GetNumMaterials(); ++Slot) {
        DefaultMaterials.push_back(GetMesh()->GetMaterial(Slot));
    }
}

void ABaseGameCharacter::SetMaterialOnAllSlots(UMaterialInterface* Material) {
    for (int32 Slot = 0; Slot < GetMesh()->GetNumMaterials(); ++Slot) GetMesh()->SetMaterial(Slot, Material);
}

void ABaseGameCharacter::RestoreDefaultMaterial() {
    UsingCustomMaterial = false;
    // The override is asked for at the time of restoring, so one that appeared while an effect
    // material was shown takes hold now.
    if (UMaterialInterface* Override = GetOverrideMaterial()) return SetMaterialOnAllSlots(Override);

    // Stops at the shorter of the two lists: with four mesh slots and three cached materials, the
    // fourth slot keeps what it has. If nothing was cached, no slot changes.
    for (int32 Slot = 0; Slot < GetMesh()->GetNumMaterials() && IsValidIndex(DefaultMaterials, Slot); ++Slot) {
        GetMesh()->SetMaterial(Slot, DefaultMaterials[Slot]);
    }
}

// Lets a changed override show at once, but not over an effect material; in that case the change
// waits for RestoreDefaultMaterial.
void ABaseGameCharacter::RefreshMaterial() {
    // A buff that goes down with its fighter still asks for this.
    if (!UsingCustomMaterial && !IsActorBeingDestroyed()) RestoreDefaultMaterial();
}

void ABaseGameCharacter::UseEffectMaterial(ECharacterMaterialTypes MaterialType) {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    // Leaving before the flag is set matters: otherwise RefreshMaterial would be blocked although
    // no effect material was applied.
    if (!GameMode) return;

    SetMaterialOnAllSlots(GameMode->CharacterMaterials.Get(MaterialType));
    UsingCustomMaterial = true;
}

UParticleSystem* ABaseGameCharacter::GetCombatFX(ECombatFXTypes CombatFXType) const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    // None never reaches the game mode, so callers get null for it just as they do outside a
    // combat game.
    return GameMode && CombatFXType != ECombatFXTypes::None ? GameMode->GetCombatFX(CombatFXType) : nullptr;
}

UParticleSystemComponent* ABaseGameCharacter::PlayEffectAtLocation(UParticleSystem* Effect, FVector EffectLocation,
                                                                   FRotator EffectRotation) {
    return UGameplayStatics::SpawnEmitterAtLocation(this, Effect, EffectLocation, EffectRotation);
}

UParticleSystemComponent* ABaseGameCharacter::PlayEffectAtBoneSocketLocation(UParticleSystem* Effect, FName BoneName,
                                                                             FVector EffectOffset,
                                                                             FRotator EffectRotation) {
    if (!Effect) return nullptr;

    // The offset turns with the actor and not with the bone, so an animated bone moves the effect
    // without swinging its offset. At a yaw of 90, an offset of 50 along X lands 50 along Y from
    // the socket.
    const FRotator Facing = GetActorRotation();
    return PlayEffectAtLocation(Effect, GetMesh()->GetSocketLocation(BoneName) + Facing.RotateVector(EffectOffset),
                                Facing + EffectRotation);
}

UParticleSystemComponent* ABaseGameCharacter::AttachParticleSystem(const FParticleSystemAttachData& AttachData,
                                                                   bool AutoDestroy) {
    // A particle system set directly wins over the effect type, which is used only as a fallback
    // and may itself give null.
    UParticleSystem* Template =
        AttachData.PartSystem ? AttachData.PartSystem.Get() : GetCombatFX(AttachData.CombatFXType);
    return UGameplayStatics::SpawnEmitterAttached(Template, GetMesh(), AttachData.BoneSocketAttachName,
                                                  AttachData.EffectOffset, AttachData.EffectRotation, AutoDestroy);
}

UParticleSystemComponent* ABaseGameCharacter::GetParticleSystem(FName ParticleName) const {
    for (UParticleSystemComponent* Effect : GetComponents<UParticleSystemComponent>()) {
        // Matches the name of the template asset, not of the component, so when several effects
        // share a template only the first one found is returned.
        if (Effect->Template && Effect->Template->GetFName() == ParticleName) return Effect;
    }
    return nullptr;
}

void ABaseGameCharacter::SetParticleSystemVisibility(bool InVisibiltity, FName ParticleName) {
    if (UParticleSystemComponent* Effect = GetParticleSystem(ParticleName)) Effect->SetVisibility(InVisibiltity);
}

// Covers effects owned by buffs and over-time components only; other particles on the character
// keep their visibility.
void ABaseGameCharacter::SetParticleSystemsVisibility(bool InVisibiltity) {
    for (const UBuffComponent* Buff : GetComponents<UBuffComponent>()) {
        for (UActorComponent* Managed : Buff->ManagedComponents) {
            // Managed components without a place in the scene have no visibility to set, so the
            // cast skips them.
            if (USceneComponent* Effect = Cast<USceneComponent>(Managed)) Effect->SetVisibility(InVisibiltity);
        }
    }
    for (UOverTimeComponent* OverTime : GetComponents<UOverTimeComponent>()) {
        OverTime->SetLoopingEffectsVisibility(InVisibiltity);
    }
}

void ABaseGameCharacter::PlaySoundCue(USoundCue* InSoundCue) const {
    UGameplayStatics::PlaySound2D(InSoundCue);
}

void ABaseGameCharacter::PlayCombatSound(ECombatSoundTypes CombatSoundType) const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    // A missing game mode or the None type simply plays nothing.
    if (GameMode && CombatSoundType != ECombatSoundTypes::None) PlaySoundCue(GameMode->GetCombatSound(CombatSoundType));
}

void ABaseGameCharacter::PlayLightFX(const FCombatLightSettings& InLightSettings, FName LightEffectBoneName,
                                     ABaseGameCharacter* Other) {
    if (ACombatGameMode* GameMode = GetCombatGameMode()) {
        GameMode->PlayLightFX(InLightSettings, this, LightEffectBoneName, Other);
    }
}

UParticleSystemComponent* ABaseGameCharacter::StartBeamEffect(const FBeamParticleSettings& InBeamParticleSettings) {
    // Returns null when there is no controller, so callers must check before using the beam.
    return BeamParticleSystemsController ? BeamParticleSystemsController->StartBeam(InBeamParticleSettings) : nullptr;
}

void ABaseGameCharacter::UpdateBeamSettings(const FBeamParticleSettings& InBeamParticleSettings) {
    if (BeamParticleSystemsController) BeamParticleSystemsController->UpdateSettings(InBeamParticleSettings);
}

void ABaseGameCharacter::StopBeamEffect() {
    if (BeamParticleSystemsController) BeamParticleSystemsController->StopBeam();
}
