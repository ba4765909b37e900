/*
 * Creates, dresses and attaches the props that fighters carry, and drives the animated props that
 * have poses and reactions of their own. A mesh and material pair is picked for a character
 * variant, loaded at once or in the background, then put on the prop's mesh component. The
 * materials found in the slots afterwards are remembered as the defaults, so that an effect
 * material can later be undone. Carried props store their socket and rotation for later
 * attachment, while animated props pass combat questions on to the fighter that owns them.
 */
#include "FighterControl/CharacterProp.h"

#include "Animation/AnimInstance.h"
#include "Animation/SkeletalMeshComponent.h"
#include "App/PerformanceSystem.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Strings.h"
#include "Object/StreamableManager.h"
#include "World/Visual/SkeletalMesh.h"
#include "World/World.h"

// One list for both the template and the animated prop, so a flag added here is reflected in the
// two alike.
#define PROP_VISIBILITY_FIELDS()                                                                            \
    FIELDS(InitiallyHidden, HideOnHitReact, HideOnSpecial, HideInSuperWhenAttacking, HideInSuperWhenVictim, \
           HideWhenIsIntroChar, HideWhenIsntIntroChar, HideInVictory, HideInClash)

REFLECT(UCharacterPropTemplate) {
    FIELDS(SkeletalMeshes, SkelMeshMaterials, SkelMeshMaterialsLow, PropName, PropAttachmentName,
           PropAtttachmentMirrorName, InitialRotation);
    PROP_VISIBILITY_FIELDS();
}

REFLECT(ACharacterProp) {
    FIELDS(DefaultMaterials);
}

REFLECT(ACharacterPropAnimated) {
    FIELDS(SkeletalMeshes, SkelMeshMaterials, PropName, InitialBoneSocketName, InitialRotation,
           MirrorInitialBoneSocketName, MirrorInitialRotation, InitialOffset);
    PROP_VISIBILITY_FIELDS();
    FIELDS(SyncToOwner, MiscAnims, HitReactAnims);
    FUNCTIONS(AttachToCharacter, MoveToDistanceFromEnemy);
}

namespace {

/// The assets of one visual variant of a prop.
struct FPropLook {
    TAssetPtr<USkeletalMesh> Mesh;
    TAssetPtr<UMaterialInterface> Material;

    // A look with only a mesh or only a material still counts and is applied.
    bool IsEmpty() const { return Mesh.IsNull() && Material.IsNull(); }

    void Load(EPropLoading Loading, FSimpleDelegate OnLoaded) const {
        if (Loading == EPropLoading::AtOnce) {
            // Nothing is preloaded on this path: the callback runs inside this call, and PutOn
            // then loads what it needs synchronously.
            OnLoaded.ExecuteIfBound();
            return;
        }
        std::vector<FStringAssetReference> Assets{Mesh, Material};
        // Mesh or material may be unset on its own, so null references are dropped before the
        // request.
        std::erase_if(Assets, [](const FStringAssetReference& Asset) { return Asset.IsNull(); });
        FStreamableManager::RequestAsyncLoad(std::move(Assets), std::move(OnLoaded));
    }

    /// Returns what the material slots hold afterwards.
    std::vector<TObjectPtr<UMaterialInterface>> PutOn(USkeletalMeshComponent& Component) const {
        // The mesh goes on first because the number of material slots is read from the component
        // that wears it.
        Component.SetSkeletalMesh(Mesh.LoadSynchronous());
        std::vector<TObjectPtr<UMaterialInterface>> Worn;
        for (int32 Slot = 0; Slot < Component.GetNumMaterials(); ++Slot) {
            // Without a material of its own the look leaves the slot as it is, and the line below
            // records whatever is there.
            if (UMaterialInterface* Loaded = Material.LoadSynchronous()) Component.SetMaterial(Slot, Loaded);
            Worn.push_back(Component.GetMaterial(Slot));
        }
        return Worn;
    }
};

FPropLook GetLook(const ACharacterPropAnimated& Prop, ECharacterMeshType Variant) {
    return {Prop.SkeletalMeshes.Get(Variant), Prop.SkelMeshMaterials.Get(Variant)};
}

ACharacterProp* SpawnProp(AActor& Owner, const FPropVisibilityFlags& Flags, FName PropName) {
    ACharacterProp* Prop =
        Owner.GetWorld()->SpawnActor<ACharacterProp>(ACharacterProp::StaticClass(), {}, {}, {.Owner = &Owner});
    if (!Prop) return nullptr;

    // The cast limits the assignment to the visibility flags. They must be in place before
    // ResetVisibility is called below.
    static_cast<FPropVisibilityFlags&>(*Prop) = Flags;
    Prop->PropName = PropName;
    Prop->ResetVisibility();
    return Prop;
}

}  // namespace

// ---- Carried props

ACharacterProp* UCharacterPropTemplate::SetupForCharacter(AActor* Owner, ECharacterMeshType Variant, bool bMirrored,
                                                          EPropLoading Loading) const {
    // The low-quality material is used only where this variant has one; otherwise the normal
    // material serves at low quality too.
    const bool bLowQuality = UPerformanceSystem::IsLowMaterialQuality() && !SkelMeshMaterialsLow.Get(Variant).IsNull();
    const FPropLook Look{SkeletalMeshes.Get(Variant),
                         (bLowQuality ? SkelMeshMaterialsLow : SkelMeshMaterials).Get(Variant)};
    // No actor is spawned without an owner or for an empty look, so callers must expect null.
    ACharacterProp* Prop = Owner && !Look.IsEmpty() ? SpawnProp(*Owner, *this, PropName) : nullptr;
    if (!Prop) return nullptr;

    // A mirrored character without a mirror socket falls back to the normal one. The socket is
    // only stored here; ResetAttachment does the attaching.
    Prop->AttachSocketName =
        bMirrored && !PropAtttachmentMirrorName.IsNone() ? PropAtttachmentMirrorName : PropAttachmentName;
    Prop->AttachRotation = InitialRotation;
    // With background loading the prop is returned before it is dressed, and DefaultMaterials
    // stays empty until the callback has run.
    Look.Load(Loading,
              {Prop, [Prop, Look] { Prop->DefaultMaterials = Look.PutOn(*Prop->GetSkeletalMeshComponent()); }});
    return Prop;
}

void ACharacterProp::ResetAttachment(USkeletalMeshComponent* OwnerMesh) {
    USceneComponent& Root = *GetRootComponent();
    // Both parent and socket must match. The same socket name on another mesh still leads to a new
    // attachment.
    const bool bInPlace = Root.GetAttachParent() == OwnerMesh && Root.GetAttachSocketName() == AttachSocketName;
    if (AttachSocketName.IsNone() || bInPlace) return;

    Root.SetRelativeRotation(AttachRotation);
    AttachToComponent(OwnerMesh, AttachSocketName);
}

bool ACharacterProp::IsSidedSocket() const {
    // Goes by the socket's name alone, so sockets must carry "Left" or "Right" in any letter case
    // to count as sided.
    const FString Socket = AttachSocketName.ToString();
    return ContainsIgnoreCase(Socket, "Right") || ContainsIgnoreCase(Socket, "Left");
}

ACharacterProp* ACharacterProp::CreateCopyForCharacter(ACombatCharacter* Replacement) const {
    ACharacterProp* Copy = Replacement ? SpawnProp(*Replacement, *this, PropName) : nullptr;
    if (!Copy) return nullptr;

    // The copy takes over the mesh worn now and the remembered materials, so no asset has to be
    // requested again.
    Copy->GetSkeletalMeshComponent()->SetSkeletalMesh(GetSkeletalMeshComponent()->SkeletalMesh);
    Copy->DefaultMaterials = DefaultMaterials;
    Copy->AttachSocketName = AttachSocketName;
    Copy->AttachRotation = AttachRotation;
    Copy->AttachToComponent(Replacement->GetMesh(), AttachSocketName, EAttachmentRule::SnapToTarget);
    // Snapping to the socket resets the relative rotation, so the stored one has to be applied
    // after attaching.
    Copy->GetRootComponent()->SetRelativeRotation(AttachRotation);
    return Copy;
}

void ACharacterProp::RestoreDefaultMaterials() {
    // Runs over the remembered slots, so it changes nothing as long as none have been recorded.
    for (int32 Slot = 0; Slot < std::ssize(DefaultMaterials); ++Slot) {
        GetSkeletalMeshComponent()->SetMaterial(Slot, DefaultMaterials[Slot]);
    }
}

void ACharacterProp::ApplyMaterialToAllSlots(UMaterialInterface* Material) {
    USkeletalMeshComponent& Mesh = *GetSkeletalMeshComponent();
    // DefaultMaterials is left alone here, which is what lets RestoreDefaultMaterials undo the
    // change.
    for (int32 Slot = 0; Slot < Mesh.GetNumMaterials(); ++Slot) Mesh.SetMaterial(Slot, Material);
}

void ACharacterProp::ApplyEffectMaterial(ECharacterMaterialTypes MaterialType) {
    if (const ACombatGameMode* GameMode = ACombatGameMode::Get(this)) {
        ApplyMaterialToAllSlots(GameMode->CharacterMaterials.Get(MaterialType));
    }
}

// ---- Animated props

void ACharacterPropAnimated::RequestAssetLoad(ECharacterMeshType Variant, EPropLoading Loading) {
    // Stored before loading starts, since the callback reads it when it runs and not when it was
    // requested.
    CurrentVariant = Variant;
    if (const FPropLook Look = GetLook(*this, Variant); !Look.IsEmpty()) {
        // Of several requests under way, each puts on the variant that was asked for last.
        Look.Load(Loading, {this, [this] { DefaultMaterials = GetLook(*this, CurrentVariant).PutOn(*GetMesh()); }});
    }
}

void ACharacterPropAnimated::AttachToCharacter(ACombatCharacter* InAttachCharacter, FRotator RotationOffset,
                                               FName BoneSocketName, FVector Offset) {
    // Without a character the prop keeps its present attachment and place.
    if (!InAttachCharacter) return;

    DetachFromActor();
    SetActorTransform({Offset, RotationOffset});
    AttachToComponent(InAttachCharacter->GetMesh(), BoneSocketName);
}

void ACharacterPropAnimated::MoveToDistanceFromEnemy(float Distance, FRotator NewRotation) {
    const ACombatCharacter* Enemy = GetEnemyCharacter();
    if (!Enemy) return;

    DetachFromActor();
    // Measured along the enemy's facing: an enemy at X 100 looking towards positive X with
    // Distance 50 puts the prop at X 150, and a negative Distance puts it behind. The prop stays
    // detached, so it does not follow the enemy afterwards.
    SetActorLocationAndRotation(Enemy->GetActorLocation() + Enemy->GetActorForwardVector() * Distance, NewRotation);
}

void ACharacterPropAnimated::SyncAnimationToOwner() {
    if (SyncToOwner && GetOwnerFighter() && GetAnimInstance()) {
        GetAnimInstance()->FollowPoseOf(GetOwnerFighter()->GetAnimInstance());
    }
}

void ACharacterPropAnimated::CopyTo(ACharacterPropAnimated* NewProp) const {
    if (!NewProp) return;

    NewProp->GetMesh()->SetSkeletalMesh(GetMesh()->SkeletalMesh);
    // A source without an animation class must not wipe the one the new prop already has.
    if (GetMesh()->AnimClass) NewProp->GetMesh()->SetAnimInstanceClass(GetMesh()->AnimClass);
    static_cast<FPropVisibilityFlags&>(*NewProp) = *this;
    NewProp->PropName = PropName;
    NewProp->InitialBoneSocketName = InitialBoneSocketName;
    NewProp->InitialOffset = InitialOffset;
    NewProp->SyncToOwner = SyncToOwner;
    NewProp->MiscAnims = MiscAnims;
    NewProp->HitReactAnims = HitReactAnims;
    // Comes last because it depends on the SyncToOwner value and the animation class set above.
    NewProp->SyncAnimationToOwner();
}

ACombatCharacter* ACharacterPropAnimated::GetOwnerFighter() const {
    return Cast<ACombatCharacter>(GetOwner());
}

ACombatCharacter* ACharacterPropAnimated::GetDamageInitiator() {
    return GetOwnerFighter();
}

ACombatCharacter* ACharacterPropAnimated::GetEnemyCharacter() const {
    return GetOwnerFighter() ? GetOwnerFighter()->GetEnemyCharacter() : nullptr;
}

EAttackResult ACharacterPropAnimated::GetLastAttackResult() const {
    return GetOwnerFighter() ? GetOwnerFighter()->GetLastAttackResult() : EAttackResult::None;
}

bool ACharacterPropAnimated::IsHitNegatedByBuff(const FCombatDamageEvent& Event, ACombatCharacter* Victim) {
    // A prop without an owning fighter reports every hit as negated.
    return !GetOwnerFighter() || GetOwnerFighter()->IsHitNegatedByBuff(Event, Victim);
}

FAnimDefinition ACharacterPropAnimated::GetHitReactEntry(ECombatReactionType Type) const {
    return HitReactAnims.Reactions.Get(Type);
}

FAnimDefinition ACharacterPropAnimated::GetBlockReactEntry(ECombatBlockReactionType Type) const {
    return HitReactAnims.BlockReactions.Get(Type);
}

FAnimDefinition ACharacterPropAnimated::GetGetUpEntry(ECombatGetUpType Type) const {
    return HitReactAnims.GetUps.Get(Type);
}

FAnimDefinition ACharacterPropAnimated::GetMiscAnimEntry(ECombatMiscAnimType Type) const {
    return MiscAnims.MiscAnims.Get(Type);
}
