/*
 * Dresses and poses a character figure for a menu screen. Init drives the work: it reads the
 * menu's settings, puts on mesh and skin, adds props and effects, starts the animations, and
 * finally places the figure and attaches its plain props. Whether the figure is mirrored is fixed
 * at the start and decides yaw signs, sockets and animation flags along the way. The props are
 * separate actors, so later calls to hide, recolour or destroy them go through one combined list.
 */
#include "UI/Scene/CharacterViewerMesh.h"

#include "Animation/CurveFloat.h"
#include "Animation/SkeletalMeshComponent.h"
#include "App/TalvornGameInstance.h"
#include "Combat/CharacterVisualTemplate.h"
#include "Core/Containers.h"
#include "FighterControl/CharacterProp.h"
#include "UI/Scene/FrontendAnimInstance.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"
#include "World/GameplayStatics.h"
#include "World/Visual/Particles.h"
#include "World/Visual/SkeletalMesh.h"
#include "World/World.h"

REFLECT(FViewerMeshAnimatedPropResources) {
    FIELDS(AnimatedCharacterProp, UpgradeCelebrationMontage, RewardCelebrationMontage);
}

REFLECT(ACharacterViewerMesh) {
    FIELDS(CharacterVisual, DefaultMaterials, CharacterProps, AnimatedCharacterProps, TraitParticleSysComp,
           UpgradeCelebrationAnim, RewardCelebrationAnim, LoadedAnimBluePrint, OriginalGradient, TempGradient,
           FresnelExpCurve);
    FUNCTIONS(ApplyGradientTexture, ApplyTemporaryGradient, PlayRewardCelebration, SetPropsHidden);
}

namespace {

/// Turns a prop over, for the other hand.
constexpr FRotator MirroredPropRotation{0, 0, 179.91f};

}  // namespace

// The order matters. The mirror flag is needed to read the menu settings, and the idle type found
// there is needed to set up the animations. The mesh has to be on before effects and props attach
// to its sockets. Without a character visual, only the menu settings are taken in.
void ACharacterViewerMesh::Init(EMenuType MenuType, bool bMirror, bool bSpawnProps) {
    m_bMirrored = bMirror;
    ReadMenuSpecifics(MenuType);
    if (!CharacterVisual) return;

    PutOnSkin();
    // The flag covers the plain props only; animated props are spawned further down in either
    // case.
    if (bSpawnProps) SpawnProps();
    SpawnTraitParticles();
    LoadedAnimBluePrint = CharacterVisual->AnimBluePrint.LoadSynchronous();
    SetUpAnimation(*SkeletalMeshComponent, LoadedAnimBluePrint);
    for (const auto& Definition : CharacterVisual->CharacterPropDefs) SpawnAnimatedProp(Definition);
    UpgradeCelebrationAnim = CharacterVisual->UpgradeCelebrationMontage.LoadSynchronous();
    RewardCelebrationAnim = CharacterVisual->RewardCelebrationMontage.LoadSynchronous();
    PlaceForMenu(MenuType);
    AttachProps();
}

void ACharacterViewerMesh::ReadMenuSpecifics(EMenuType MenuType) {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const FMenuSpecifics* Specifics = Game ? Game->GetUIAssetMgr()->GetMenuSpecifics(MenuType) : nullptr;
    // Without settings for this menu, the scale, rotation and idle type keep the values they had.
    if (!Specifics) return;

    MenuScale = Specifics->scalar;
    MenuRotation = Specifics->rotator;
    // Placements are authored for the mirrored figure.
    if (!m_bMirrored) MenuRotation.Yaw = -MenuRotation.Yaw;
    m_IdleType = Specifics->idleType;
}

void ACharacterViewerMesh::PutOnSkin() {
    SkeletalMeshComponent->SetSkeletalMesh(CharacterVisual->SkeletalMesh.Get(MeshLook).LoadSynchronous());
    DefaultMaterials.clear();
    UMaterialInterface* Skin = CharacterVisual->GetSkinMaterial(MeshLook).LoadSynchronous();
    // Without a skin material the mesh keeps its own materials, and the list of defaults stays
    // empty.
    if (!Skin) return;

    for (int32 Slot = 0; Slot < SkeletalMeshComponent->GetNumMaterials(); ++Slot) {
        SkeletalMeshComponent->SetMaterial(Slot, Skin);
        // One entry per slot, so that the index in this list is the material slot.
        DefaultMaterials.push_back(Skin);
    }
}

void ACharacterViewerMesh::SpawnProps() {
    for (const UCharacterPropTemplate* Template : CharacterVisual->CharacterPropTemplates) {
        if (!Template || Template->InitiallyHidden) continue;
        if (ACharacterProp* Prop = Template->SetupForCharacter(this, MeshLook, m_bMirrored, EPropLoading::AtOnce)) {
            // Only props that were really made are kept, which lets AttachProps use them without a
            // null test.
            CharacterProps.push_back(Prop);
        }
    }
}

void ACharacterViewerMesh::SpawnTraitParticles() {
    for (const FTraitParticleDefinition& Trait : CharacterVisual->TraitParticleDefs) {
        UParticleSystemComponent* Effect = UGameplayStatics::SpawnEmitterAttached(
            Trait.PartSystem.Get(MeshLook).LoadSynchronous(), SkeletalMeshComponent, Trait.BoneSocketAttachName);
        if (Effect) TraitParticleSysComp.push_back(Effect);
    }
}

void ACharacterViewerMesh::SpawnAnimatedProp(const FVisualTemplateTemplateAnimatedPropDef& Definition) {
    if (!Definition.AnimatedCharacterPropBlueprint) return;
    auto* Prop = GetWorld()->SpawnActor<ACharacterPropAnimated>(Definition.AnimatedCharacterPropBlueprint, {}, {},
                                                                {.Owner = this});
    if (!Prop) return;

    // The assets are requested at once, so that the mesh is there for the animation set up below.
    Prop->RequestAssetLoad(MeshLook, EPropLoading::AtOnce);
    if (!Prop->InitialBoneSocketName.IsNone() && SkeletalMeshComponent->SkeletalMesh) {
        Prop->GetRootComponent()->SetRelativeRotation(m_bMirrored ? Prop->MirrorInitialRotation
                                                                  : Prop->InitialRotation);
        Prop->AttachToComponent(SkeletalMeshComponent,
                                m_bMirrored ? Prop->MirrorInitialBoneSocketName : Prop->InitialBoneSocketName);
    }
    SetUpAnimation(*Prop->GetMesh(), Definition.AnimBluePrint.LoadSynchronous());
    // This has to follow SetUpAnimation, which gives the prop the anim instance tested here.
    if (Prop->SyncToOwner && Prop->GetAnimInstance()) {
        Prop->GetAnimInstance()->FollowPoseOf(SkeletalMeshComponent->GetAnimInstance());
    }
    // The montages are loaded now and kept beside their prop, so a celebration can start without
    // loading anything.
    AnimatedCharacterProps.push_back({Prop, Definition.UpgradeCelebrationMontage.LoadSynchronous(),
                                      Definition.RewardCelebrationMontage.LoadSynchronous()});
}

// Serves both the body and the animated props, so they share idle type and mirroring. Without a
// class the mesh is left as it is. An anim instance of another type still runs, but does not
// receive these settings.
void ACharacterViewerMesh::SetUpAnimation(USkeletalMeshComponent& Mesh, TSubclassOf<UAnimInstance> AnimClass) const {
    if (!AnimClass) return;
    Mesh.SetAnimInstanceClass(AnimClass);
    if (auto* Animator = Cast<UFrontendAnimInstance>(Mesh.GetAnimInstance())) {
        Animator->IdleLoopBlendRate = 0;
        Animator->IdleType = m_IdleType;
        Animator->MirrorAnimations = m_bMirrored;
    }
}

// Starts from the mesh's present transform, takes the menu's scale and adds its rotation. An
// override for this menu then adds its own location and rotation but replaces the scale: a menu
// scale of 1.2 with an override of 0.9 gives 0.9. As the present rotation is part of the sum, a
// second call would turn the figure further.
void ACharacterViewerMesh::PlaceForMenu(EMenuType MenuType) {
    FTransform Placement = SkeletalMeshComponent->GetComponentTransform();
    Placement.Scale = MenuScale;
    Placement.Rotation = Placement.Rotation.Then(MenuRotation);

    if (const auto* Entry = FindValue(CharacterVisual->TransformOverrides, MenuType)) {
        FTransform Override = Entry->TransformOverride;
        // For the unmirrored figure the override is flipped sideways: a yaw of 15 and an X of 20
        // become -15 and -20.
        if (!m_bMirrored) {
            Override.Rotation.Yaw = -Override.Rotation.Yaw;
            Override.Location.X = -Override.Location.X;
        }
        Placement = {Placement.Location + Override.Location, Placement.Rotation.Then(Override.Rotation),
                     Override.Scale};
    }
    SkeletalMeshComponent->SetWorldTransform(Placement);
}

void ACharacterViewerMesh::AttachProps() {
    for (ACharacterProp* Prop : CharacterProps) {
        Prop->ResetAttachment(SkeletalMeshComponent);
        // Only props on a socket that belongs to one side are turned over; the others keep the
        // rotation the attachment gave them.
        if (m_bMirrored && Prop->IsSidedSocket()) Prop->GetRootComponent()->SetRelativeRotation(MirroredPropRotation);
    }
}

// Starts the celebration on the animated props and the body together. The returned value comes
// from the body's montage alone, and is 0 when the body has no frontend anim instance, even if
// props are playing.
float ACharacterViewerMesh::PlayRewardCelebration(float PlayRate) {
    for (const FViewerMeshAnimatedPropResources& Entry : AnimatedCharacterProps) {
        if (ACharacterPropAnimated* Prop = Entry.AnimatedCharacterProp) {
            Prop->PlayCustomAnim(Entry.RewardCelebrationMontage, PlayRate);
        }
    }
    auto* Animator = Cast<UFrontendAnimInstance>(SkeletalMeshComponent->GetAnimInstance());
    return Animator ? Animator->Montage_Play(RewardCelebrationAnim, PlayRate) : 0;
}

std::vector<AActor*> ACharacterViewerMesh::GetAllProps() const {
    std::vector<AActor*> Props;
    for (ACharacterProp* Prop : CharacterProps) Props.push_back(Prop);
    for (const auto& Entry : AnimatedCharacterProps) Props.push_back(Entry.AnimatedCharacterProp.Get());
    // Nulls are dropped here, so callers can use the entries directly.
    std::erase(Props, nullptr);
    return Props;
}

// The body's mesh comes first, then those of the animated props. Plain props are left out.
std::vector<USkeletalMeshComponent*> ACharacterViewerMesh::GetLitMeshes() const {
    std::vector<USkeletalMeshComponent*> Meshes{SkeletalMeshComponent.Get()};
    for (const auto& Entry : AnimatedCharacterProps) {
        if (Entry.AnimatedCharacterProp) Meshes.push_back(Entry.AnimatedCharacterProp->GetMesh());
    }
    return Meshes;
}

void ACharacterViewerMesh::SetPropsHidden(bool bAreHidden) {
    for (AActor* Prop : GetAllProps()) Prop->SetActorHiddenInGame(bAreHidden);
}

void ACharacterViewerMesh::SetPropsMaterial(UMaterialInterface* Material) {
    for (AActor* Prop : GetAllProps()) Prop->FindComponentByClass<USkeletalMeshComponent>()->SetMaterial(0, Material);
}

void ACharacterViewerMesh::EndPlay(EEndPlayReason Reason) {
    // Props do not go away with the figure they are attached to, so they are destroyed by hand
    // when it is. When play ends for another reason, such as a level change, they are left to the
    // world's own cleanup.
    if (Reason == EEndPlayReason::Destroyed) {
        for (AActor* Prop : GetAllProps()) Prop->Destroy();
        CharacterProps.clear();
        AnimatedCharacterProps.clear();
    }
    Super::EndPlay(Reason);
}
