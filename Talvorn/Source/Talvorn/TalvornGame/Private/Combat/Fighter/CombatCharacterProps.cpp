// What the fighter carries, and the materials that it and its props wear.

#include "Animation/SkeletalMeshComponent.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Effects/BuffComponent.h"
#include "FighterControl/CharacterProp.h"
#include "GameConstants.h"
#include "World/Visual/Particles.h"
#include "World/World.h"

namespace {

// Keeps the fighter's props in two lists, CharacterProps and AnimatedCharacterProps, and passes
// visibility, attachment and material changes on to them. SpawnProps fills the lists; later
// methods find one prop by name or walk a whole list, and entries that have become null are
// skipped. Visibility goes to both lists through ForEachProp, while some attachment and material
// steps reach just one of them. The actor's hidden flag overrules the props' own visibility when
// they are reset. Materials follow a similar order: the default look comes back first, then the
// gradient, then a buff's material if one is active.
template <class T>
T* FindByName(const std::vector<TObjectPtr<T>>& Props, FName PropName) {
    // Names need not be unique: the first match in list order wins, so of two props with the same
    // name the one added earlier is found.
    const auto Found = std::ranges::find_if(Props, [&](const T* Prop) { return Prop && Prop->PropName == PropName; });
    return Found == Props.end() ? nullptr : Found->Get();
}

/// A script may have destroyed a prop.
template <class T, class FVisit>
void ForEachPresent(const std::vector<TObjectPtr<T>>& Objects, FVisit&& Visit) {
    // Visit must not add to or remove from the list it is called for, since that would invalidate
    // the iterators of this loop.
    for (T* Object : Objects) {
        if (Object) Visit(*Object);
    }
}

void DressAs(ASkeletalMeshActor* StandIn, const USkeletalMeshComponent& Model) {
    if (!StandIn || !Model.SkeletalMesh) return;

    USkeletalMeshComponent& Mesh = *StandIn->GetSkeletalMeshComponent();
    Mesh.SetSkeletalMesh(Model.SkeletalMesh);
    Mesh.SetMaterial(0, Model.GetMaterial(0));
}

}  // namespace

// Plain props come before animated ones. Both kinds are handed over as IFighterProp, so a visitor
// can use just what that interface offers.
void ACombatCharacter::ForEachProp(const std::function<void(IFighterProp&)>& Visit) const {
    ForEachPresent(CharacterProps, Visit);
    ForEachPresent(AnimatedCharacterProps, Visit);
}

// Hands animated props over as game characters, which lets ApplyGradient treat them and the
// fighter itself alike.
void ACombatCharacter::ForEachAnimatedProp(const std::function<void(ABaseGameCharacter&)>& Visit) const {
    ForEachPresent(AnimatedCharacterProps, Visit);
}

ACharacterProp* ACombatCharacter::GetProp(FName PropName) const {
    return FindByName(CharacterProps, PropName);
}

ACharacterPropAnimated* ACombatCharacter::GetAnimatedProp(FName PropName) const {
    return FindByName(AnimatedCharacterProps, PropName);
}

// ---- Spawning and attachment

void ACombatCharacter::SpawnProps() {
    // The props of the fighter's class come first, then those of the visual template, which is
    // optional.
    for (TSubclassOf<ACharacterPropAnimated> PropClass : AnimatedCharacterPropBlueprints) SpawnAnimatedProp(PropClass);
    if (VisualTemplate) {
        ForEachPresent(VisualTemplate->CharacterPropTemplates, [&](const UCharacterPropTemplate& Template) {
            ACharacterProp* Prop = Template.SetupForCharacter(this, VisualVariant, false);
            // A template may yield no prop for this fighter, and then nothing is listed.
            if (Prop) CharacterProps.push_back(Prop);
        });
        for (const FVisualTemplateTemplateAnimatedPropDef& Definition : VisualTemplate->CharacterPropDefs) {
            SpawnAnimatedProp(Definition.AnimatedCharacterPropBlueprint);
        }
    }
    // SpawnAnimatedProp resets each prop without looking at whether the fighter is hidden. This
    // pass does look, so props spawned on a hidden fighter end up hidden too.
    ResetAllPropsVisibility();
}

ACharacterPropAnimated* ACombatCharacter::SpawnAnimatedProp(TSubclassOf<ACharacterPropAnimated> PropClass,
                                                            FName PropName) {
    ACharacterPropAnimated* Prop = GetWorld()->SpawnActor<ACharacterPropAnimated>(PropClass, GetActorLocation(),
                                                                                  GetActorRotation(), {.Owner = this});
    if (!Prop) return nullptr;

    Prop->RequestAssetLoad(VisualVariant);
    // With no name given, the prop keeps the one it was spawned with.
    if (!PropName.IsNone()) Prop->PropName = PropName;
    AnimatedCharacterProps.push_back(Prop);
    // The prop is listed and returned even while the body has no mesh; it is just not attached
    // here.
    if (GetMesh()->SkeletalMesh) AttachAnimatedProp(*Prop);
    Prop->ResetVisibility();
    return Prop;
}

// A prop without a socket name is left unattached. For the others, rotation and offset come from
// the prop's own initial values.
void ACombatCharacter::AttachAnimatedProp(ACharacterPropAnimated& Prop) {
    if (Prop.InitialBoneSocketName.IsNone()) return;
    Prop.AttachToCharacter(this, Prop.InitialRotation, Prop.InitialBoneSocketName, Prop.InitialOffset);
}

/// Runs as the fight starts and again when the body has loaded, since either may come first.
void ACombatCharacter::FitPropsToBody() {
    // This step covers CharacterProps and the next one the animated props. As the method can run
    // twice, both steps have to bear being repeated.
    ResetAllPropsAttachments();
    ForEachPresent(AnimatedCharacterProps, std::mem_fn(&ACharacterPropAnimated::SyncAnimationToOwner));
}

// Looks among CharacterProps alone, and an unknown name does nothing. ResetPropAttachment with the
// same name is the counterpart.
void ACombatCharacter::AttachMoveProp(FName PropName, FName NewBoneSocketName, FRotator NewLocalRotation) {
    ACharacterProp* Prop = GetProp(PropName);
    if (!Prop) return;

    Prop->AttachToComponent(GetMesh(), NewBoneSocketName, EAttachmentRule::SnapToTarget);
    // Has to follow the attachment: snapping to the socket sets the relative transform, and would
    // overwrite a rotation given earlier.
    Prop->GetRootComponent()->SetRelativeRotation(NewLocalRotation);
}

void ACombatCharacter::ResetPropAttachment(FName PropName) {
    if (ACharacterProp* Prop = GetProp(PropName)) Prop->ResetAttachment(GetMesh());
}

void ACombatCharacter::ResetAllPropsAttachments() {
    ForEachPresent(CharacterProps, [&](ACharacterProp& Prop) { Prop.ResetAttachment(GetMesh()); });
}

// ---- Visibility

void ACombatCharacter::ChangePropVisibility(bool Hide, FName PropName) {
    // An animated prop is not found by this name lookup, whereas ChangeAllPropsVisibility reaches
    // both kinds.
    if (ACharacterProp* Prop = GetProp(PropName)) Prop->SetPropHidden(Hide);
}

void ACombatCharacter::ChangeAllPropsVisibility(bool Hide) {
    ForEachProp([&](IFighterProp& Prop) { Prop.SetPropHidden(Hide); });
}

// While the fighter is hidden every prop is hidden with it; otherwise each prop goes back to its
// own visibility rules. This also ends the special, super move and similar visibility states.
void ACombatCharacter::ResetAllPropsVisibility() {
    if (IsHidden()) return ChangeAllPropsVisibility(true);
    ForEachProp(&IFighterProp::ResetVisibility);
}

void ACombatCharacter::SetHiddenWithProps(bool bHide) {
    // The flag must be set before the reset, which reads it through IsHidden. In the other order,
    // showing a fighter would hide its props again.
    SetActorHiddenInGame(bHide);
    ResetAllPropsVisibility();
}

void ACombatCharacter::SetPropsHitReactVisibility() {
    ForEachProp(&IFighterProp::ApplyHitReactVisibility);
}

void ACombatCharacter::SetPropsIntroVisibility(bool bIsIntroCharacter) {
    ForEachProp([&](IFighterProp& Prop) { Prop.ApplyIntroVisibility(bIsIntroCharacter); });
}

void ACombatCharacter::SetPropsVictoryVisibility() {
    ForEachProp(&IFighterProp::ApplyVictoryVisibility);
}

void ACombatCharacter::SetPropsClashVisibility() {
    ForEachProp(&IFighterProp::ApplyClashVisibility);
}

void ACombatCharacter::SetTraitEffectsVisibility(bool bVisible) {
    ForEachPresent(TraitParticleSysComp, [&](UParticleSystemComponent& Trait) { Trait.SetVisibility(bVisible); });
}

// ---- Meshes and materials

void ACombatCharacter::SetMatineeActorMesh(ASkeletalMeshActor* MatineeProp) const {
    DressAs(MatineeProp, *GetMesh());
}

void ACombatCharacter::SetMatineePropActorMeshBasedOnProp(ASkeletalMeshActor* MatineeProp,
                                                          FName CharacterPropName) const {
    if (const ACharacterProp* Prop = GetProp(CharacterPropName))
        DressAs(MatineeProp, *Prop->GetSkeletalMeshComponent());
}

// The texture is kept so that RestoreDefaultMaterial can put it back after an effect. A null
// texture is stored but leaves the materials as they are.
void ACombatCharacter::SetGradientTexture(UTexture2D* Texture) {
    OriginalGradient = Texture;
    ApplyGradient();
}

void ACombatCharacter::ApplyGradient() {
    if (!OriginalGradient) return;

    const auto Apply = [&](const ABaseGameCharacter& Character) {
        Character.GetMesh()->SetTextureParameterValueOnMaterials(FighterMaterialParam::Gradient, OriginalGradient);
    };
    // The body and the animated props get the gradient; CharacterProps are not touched.
    Apply(*this);
    ForEachAnimatedProp(Apply);
}

// The first buff with a managed material decides, in component order. Null means that no buff
// claims the look.
UMaterialInterface* ACombatCharacter::GetOverrideMaterial() const {
    for (const UBuffComponent* Buff : GetComponents<UBuffComponent>()) {
        if (Buff->ManagedMaterial) return Buff->ManagedMaterial;
    }
    return nullptr;
}

void ACombatCharacter::RestoreDefaultMaterial() {
    Super::RestoreDefaultMaterial();
    // The gradient is a parameter on the materials worn at this moment, so it comes after the base
    // class has restored them.
    ApplyGradient();
    // When an effect ends while a buff still holds a material, the plain props take that material
    // and the trait effects are not shown by this call.
    if (UMaterialInterface* Override = GetOverrideMaterial()) {
        ForEachPresent(CharacterProps, [&](ACharacterProp& Prop) { Prop.ApplyMaterialToAllSlots(Override); });
    } else {
        ForEachPresent(CharacterProps, std::mem_fn(&ACharacterProp::RestoreDefaultMaterials));
        SetTraitEffectsVisibility(true);
    }
}

void ACombatCharacter::UseEffectMaterial(ECharacterMaterialTypes MaterialType) {
    Super::UseEffectMaterial(MaterialType);
    ForEachPresent(CharacterProps, [&](ACharacterProp& Prop) { Prop.ApplyEffectMaterial(MaterialType); });
    // Trait effects stay off until RestoreDefaultMaterial runs with no buff material left, or
    // until they are switched on directly.
    SetTraitEffectsVisibility(false);
}
