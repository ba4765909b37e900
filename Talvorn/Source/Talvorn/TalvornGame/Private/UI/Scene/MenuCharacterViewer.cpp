/*
 * Shows a character in the menus as two meshes in nearly the same place: the figure itself and a
 * hidden copy that wears the phase-in material. Init spawns both from the same info, so they match
 * in look, and then sets the copy apart by material, offset and visibility.
 * SpawnCharacterViewerForCard gathers what a viewer needs from a card and leaves the spawning to
 * the UI utilities. A viewer should be removed through DestroyViewer, which takes both meshes with
 * it.
 */
#include "UI/Scene/MenuCharacterViewer.h"

#include "Animation/SkeletalMeshComponent.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/GearLibrary.h"
#include "Combat/CharacterVisualTemplate.h"
#include "Profile/Records/GearData.h"
#include "UI/Scene/CharacterViewerMesh.h"
#include "UI/Scene/SceneParts.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Services/UIUtilities.h"
#include "World/World.h"

REFLECT(AMenuCharacterViewer) {
    FIELDS(OnRewardSequenceComplete, OnPromoteSequenceComplete, PhaseInParticlesComponent,
           PhaseInCompleteParticlesComponent, PhaseInCharacterMaterialConstant, PhaseInCharacterMaterialDynmaic,
           CharacterMesh, CharacterMesh_PhaseIn, PhaseInDuration, PhaseOutDuration);
    FUNCTIONS(BeginPhaseInSequence, BeginPromoteSequence, BeginRewardSequence, OnPromoteAnimationComplete,
              OnRewardAnimationComplete, SetParticlesActive);
}

namespace {

/// Keeps the phase-in copy clear of the figure that it covers.
constexpr float PhaseInCopyOffset = 3;

}  // namespace

AMenuCharacterViewer::AMenuCharacterViewer() {
    RootComponent = CreateDefaultSubobject<USceneComponent>("Root");
    PhaseInParticlesComponent = CreateDormantParticles(*this, "PhaseInParticlesComponent", RootComponent);
    PhaseInCompleteParticlesComponent =
        CreateDormantParticles(*this, "PhaseInCompleteParticlesComponent", RootComponent);
}

void AMenuCharacterViewer::Init(const FCharacterViewerSpawnInfo& Info) {
    // One dynamic instance is shared by the copy's body and props, so a single parameter change
    // drives the whole copy.
    PhaseInCharacterMaterialDynmaic = UMaterialInstanceDynamic::Create(PhaseInCharacterMaterialConstant, this);
    CharacterMesh = SpawnViewerMesh(Info);
    CharacterMesh_PhaseIn = SpawnViewerMesh(Info);
    // If just one mesh was spawned, it stays in its field for DestroyViewer to remove, and the
    // setup of the pair is skipped.
    if (!CharacterMesh || !CharacterMesh_PhaseIn) return;

    USkeletalMeshComponent& Copy = *CharacterMesh_PhaseIn->GetSkeletalMeshComponent();
    // Every slot is replaced, as a slot left out would keep the character's normal material. This
    // also covers the materials that received the gradient in SpawnViewerMesh.
    for (int32 Slot = 0; Slot < Copy.GetNumMaterials(); ++Slot) Copy.SetMaterial(Slot, PhaseInCharacterMaterialDynmaic);
    CharacterMesh_PhaseIn->SetPropsMaterial(PhaseInCharacterMaterialDynmaic);
    // The copy is moved along the viewer's own forward axis, so the gap stays in front of the
    // figure whichever way the viewer faces. At the same spot the two surfaces would coincide and
    // flicker.
    CharacterMesh_PhaseIn->SetActorLocation(CharacterMesh->GetActorLocation() +
                                            GetActorForwardVector() * PhaseInCopyOffset);

    CharacterMesh->SetPropsHidden(false);
    // The copy starts hidden and the figure's props are shown, so at first the character appears
    // as usual.
    CharacterMesh_PhaseIn->SetActorHiddenInGame(true);
    CharacterMesh_PhaseIn->SetPropsHidden(true);
}

ACharacterViewerMesh* AMenuCharacterViewer::SpawnViewerMesh(const FCharacterViewerSpawnInfo& Info) {
    // The viewer already stands on the spawn point.
    auto* Mesh = GetWorld()->SpawnActor<ACharacterViewerMesh>(ACharacterViewerMesh::StaticClass(), GetActorLocation(),
                                                              GetActorRotation(), {.Owner = this});
    // The caller gets null and must check, as Init does for both meshes.
    if (!Mesh) return nullptr;

    // The look and the visual are not arguments of Init, so they are set before it is called.
    Mesh->MeshLook = Info.MeshLook;
    Mesh->CharacterVisual = Info.VisualTemplate;
    Mesh->Init(Info.MenuType, Info.bMirror, Info.bSpawnProps);
    // The mesh was spawned at the viewer's placement, and keeping the world transform leaves it
    // there while it follows the viewer from now on.
    Mesh->AttachToActor(this, {}, EAttachmentRule::KeepWorld);
    // Comes after Init, once the mesh is set up. A null gradient changes nothing.
    Mesh->ApplyGradientTexture(Info.GradientTexture);
    return Mesh;
}

void AMenuCharacterViewer::DestroyViewer() {
    // The meshes are actors of their own, so they are destroyed here before the viewer goes.
    DestroyAndClear(CharacterMesh);
    DestroyAndClear(CharacterMesh_PhaseIn);
    Destroy();
}

void AMenuCharacterViewer::SetParticlesActive(UParticleSystemComponent* InParticles, bool bInActive) {
    SwitchParticles(InParticles, bInActive);
}

AMenuCharacterViewer* SpawnCharacterViewerForCard(UIUtilities* Utilities, UCharacterCardData* Card, EMenuType MenuType,
                                                  ECharacterSpawnPointType SpawnPointType, bool bMirror,
                                                  bool bSpawnProps) {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    // Null is a normal answer when something needed is absent, so callers must be ready to go on
    // without a viewer.
    if (!Utilities || !Card || !Game || !Game->m_GearLibrary) return nullptr;

    // The mesh type is asked for at the library's MaxGearLevel, not at the level of a player's own
    // gear.
    return Utilities->SpawnCharacterViewer(Game->GetUIAssetMgr()->GetCharacterVisualTemplate(Card->Name),
                                           Card->GetMeshType(Game->m_GearLibrary->GetGearData().MaxGearLevel), MenuType,
                                           SpawnPointType, bMirror, bSpawnProps);
}
