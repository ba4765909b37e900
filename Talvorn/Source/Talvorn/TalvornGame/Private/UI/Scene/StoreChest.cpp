/*
 * Animates the chests of the store and holds their looks, particles and reward extras. A chest
 * gets its visual and opening data after it is spawned, plays its intro, and then bobs and spins
 * while idle until its opening is over. The Finish methods change the state and then tell the
 * listeners, which is how the level script moves from one step to the next. Sub chests add an
 * orbit to this motion, and the special reward chests add an image or a character.
 */
#include "UI/Scene/StoreChest.h"

#include "Animation/SkeletalMeshComponent.h"
#include "Core/Random.h"
#include "UI/Scene/CharacterViewerMesh.h"
#include "UI/Scene/SceneParts.h"
#include "UI/Scene/StoreLevelScriptActor.h"
#include "World/Audio/Sound.h"

REFLECT(UStoreChestVisualData) {
    FIELDS(ChestMaterial, DiskMaterial, LightRayMaterial);
}

REFLECT(UStoreChestOpeningData) {
    FIELDS(FOVZoomAmount, RotationalMaxSpeed, ExplosionUniformScale, SingleChestOpeningMusic, MultiChestOpeningMusic,
           CameraShakeClass, ExplositionParticles);
}

REFLECT(AStoreChest) {
    FIELDS(OnOpeningSequenceComplete, OnIntroSequenceComplete, RotationalSpeedMin, RotationalSpeedMax, MovementZSpeed,
           MovementZDeviationMax, IdleLocation, SpawnLocation, SkeletalMeshComponent, DiskMeshComponent,
           LightRayMeshComponent, OpeningParticleComponent, ChestMeshMID, LevelScriptActor, SubChests, OpeningData,
           ChestVisualData);
    FUNCTIONS(InitVisualData, InitOpeningData, SetExplositionParticleSystem, ActivateOpeningParticles,
              FinishIntroSequence, FinishOpeningSequence, SetIdleLocation, SetRotationalVelocity, SetState,
              GetRandomRotationalVelocity, IsPlayingIntroSequence, IsIdling);
}

REFLECT(AStoreSubChest) {
    FIELDS(OrbitLocation, OrbitSpeed);
    FUNCTIONS(SetOrbitLocation);
}

REFLECT(AStoreSpecialRewardsChest) {
    FIELDS(BillboardComponent, ImageMID);
    FUNCTIONS(SetParticlesActive);
}

REFLECT(AStoreSpecialRewardsCharacterChest) {
    FIELDS(CharacterParticlesComponent, CharacterMesh, CharacterMesh_PhaseIn, PhaseInCharacterMaterialConstant);
}

namespace {

constexpr float FullTurn = 2 * Pi;
constexpr float LeastSpinShare = 0.3f;

float AdvancePhase(float Phase, float Step) {
    // Wrapping keeps the angle small, so it does not lose precision over a long stay: 6.2 plus 0.2
    // gives 6.4, which becomes about 0.12. Sine and cosine are the same after a full turn.
    return std::fmod(Phase + Step, FullTurn);
}

float RollSpin(float MaxSpeed) {
    // The floor keeps an axis from nearly standing still. With a MaxSpeed of 100, a roll of 0.1
    // gives 30 and a roll of 0.8 gives 80; the direction is chosen separately.
    const float Speed = std::max(FRand(), LeastSpinShare) * MaxSpeed;
    return RandBool() ? -Speed : Speed;
}

}  // namespace

AStoreChest::AStoreChest() {
    RootComponent = CreateDefaultSubobject<USceneComponent>("Root");
    SkeletalMeshComponent = CreateAttachedPart<USkeletalMeshComponent>(*this, "SkeletalMeshComponent", RootComponent);
    // The disk, the light ray and the particles hang on the skeletal mesh and not on the root, so
    // they follow its bobbing and spinning while the actor itself stays put.
    DiskMeshComponent = CreateAttachedPart<UStaticMeshComponent>(*this, "DiskMeshComponent", SkeletalMeshComponent);
    LightRayMeshComponent =
        CreateAttachedPart<UStaticMeshComponent>(*this, "LightRayMeshComponent", SkeletalMeshComponent);
    OpeningParticleComponent = CreateDormantParticles(*this, "OpeningParticleComponent", SkeletalMeshComponent);
}

void AStoreChest::BeginPlay() {
    Super::BeginPlay();
    SpawnLocation = GetActorLocation();
    // A random starting phase keeps several chests from bobbing in step.
    BobAngle = FRandRange(0, FullTurn);
    RotationalVelocity = GetRandomRotationalVelocity(RotationalSpeedMax);
}

void AStoreChest::EndPlay(EEndPlayReason Reason) {
    // Sub chests are separate actors, so they are removed along with the chest they belong to.
    for (TObjectPtr<AStoreSubChest>& SubChest : SubChests) DestroyAndClear(SubChest);
    Super::EndPlay(Reason);
}

void AStoreChest::Tick(float DeltaSeconds) {
    Super::Tick(DeltaSeconds);
    // In other states the mesh is left to whatever plays the intro or the opening.
    if (!IsIdling()) return;

    BobAngle = AdvancePhase(BobAngle, MovementZSpeed * DeltaSeconds);
    // The height is worked out from IdleLocation each time and not added to the last one, so it
    // cannot drift. With MovementZDeviationMax 10, the mesh stays within 10 above and below.
    SkeletalMeshComponent->SetWorldLocation(IdleLocation + FVector{0, 0, std::sin(BobAngle) * MovementZDeviationMax});
    // The spin has no fixed reference and turns on from the present rotation, so it continues
    // smoothly from the pose in which the intro left the mesh.
    SkeletalMeshComponent->SetWorldRotation(
        SkeletalMeshComponent->GetComponentRotation().Then(RotationalVelocity * DeltaSeconds));
}

void AStoreChest::InitVisualData(UStoreChestVisualData* InChestVisualData) {
    if (!InChestVisualData) return;
    ChestVisualData = InChestVisualData;
    SkeletalMeshComponent->SetMaterial(0, ChestVisualData->ChestMaterial);
    DiskMeshComponent->SetMaterial(0, ChestVisualData->DiskMaterial);
    LightRayMeshComponent->SetMaterial(0, ChestVisualData->LightRayMaterial);
    // Must follow SetMaterial, so that the dynamic instance is based on the chest's new material
    // and is the one in the slot.
    ChestMeshMID = SkeletalMeshComponent->CreateDynamicMaterialInstance(0);
}

void AStoreChest::InitOpeningData(UStoreChestOpeningData* InChestOpeningData) {
    if (!InChestOpeningData) return;
    OpeningData = InChestOpeningData;
    SetExplositionParticleSystem(OpeningData->ExplositionParticles);
    // Multiplies the present scale, so the data should be applied once per chest: with a factor of
    // 2, a second call would make it 4.
    OpeningParticleComponent->RelativeScale3D *= OpeningData->ExplosionUniformScale;
}

void AStoreChest::SetExplositionParticleSystem(UParticleSystem* InParticles) {
    // The system is stopped before its template changes, and it stays off until
    // ActivateOpeningParticles.
    OpeningParticleComponent->Deactivate();
    OpeningParticleComponent->SetTemplate(InParticles);
}

void AStoreChest::ActivateOpeningParticles() {
    OpeningParticleComponent->ActivateSystem();
}

void AStoreChest::FinishIntroSequence() {
    // The state changes before the broadcast, because a listener may start the next step at once,
    // and its new state must not be overwritten with Idle.
    ChestState = EStoreChestState::Idle;
    OnIntroSequenceComplete.Broadcast(this);
}

void AStoreChest::FinishOpeningSequence() {
    // Also set first, so listeners find the chest inactive, and nothing here touches it after they
    // have run.
    ChestState = EStoreChestState::Inactive;
    OnOpeningSequenceComplete.Broadcast(this);
}

FRotator AStoreChest::GetRandomRotationalVelocity(float InMaxSpeed) {
    // Each axis rolls its own speed and direction, so the chests tumble differently.
    return {RollSpin(InMaxSpeed), RollSpin(InMaxSpeed), RollSpin(InMaxSpeed)};
}

void AStoreSubChest::Tick(float DeltaSeconds) {
    Super::Tick(DeltaSeconds);
    // Unlike the bobbing, the orbit also runs outside the idle state and stops once the chest is
    // inactive.
    if (ChestState == EStoreChestState::Inactive) return;

    OrbitAngle = AdvancePhase(OrbitAngle, OrbitSpeed * DeltaSeconds);
    // X and Y replace what the base Tick has just set, while Z is kept, so the bob survives. With
    // OrbitRadius 50, angle 0 lies 50 along X and a quarter turn lies 50 along Y.
    SkeletalMeshComponent->SetWorldLocation({OrbitLocation.X + OrbitRadius * std::cos(OrbitAngle),
                                             OrbitLocation.Y + OrbitRadius * std::sin(OrbitAngle),
                                             SkeletalMeshComponent->GetComponentLocation().Z});
}

AStoreSpecialRewardsChest::AStoreSpecialRewardsChest() {
    BillboardComponent = CreateAttachedPart<UMaterialBillboardComponent>(*this, "BillboardComponent", RootComponent);
    BillboardComponent->bHiddenInGame = true;
}

void AStoreSpecialRewardsChest::BeginPlay() {
    // Created before the base BeginPlay, so that it is there for anything started from that call.
    ImageMID = BillboardComponent->CreateDynamicMaterialInstance(0);
    Super::BeginPlay();
}

void AStoreSpecialRewardsChest::DetachImageBillboard() {
    UMaterialBillboardComponent& Image = *BillboardComponent;
    // Its relative placement becomes its place in the world.
    const FTransform Relative{Image.RelativeLocation, Image.RelativeRotation, Image.RelativeScale3D};
    // The relative values are copied before this, as detaching may rewrite them. An image 50 above
    // its parent then stands at height 50 in the world, wherever the chest is.
    Image.DetachFromComponent();
    Image.SetWorldTransform(Relative);
}

void AStoreSpecialRewardsChest::SetParticlesActive(UParticleSystemComponent* InParticles, bool bInActive) {
    SwitchParticles(InParticles, bInActive);
}

AStoreSpecialRewardsCharacterChest::AStoreSpecialRewardsCharacterChest() {
    CharacterParticlesComponent = CreateDormantParticles(*this, "CharacterParticlesComponent", RootComponent);
}

void AStoreSpecialRewardsCharacterChest::EndPlay(EEndPlayReason Reason) {
    // Both meshes are actors of their own and would otherwise outlive the chest.
    DestroyAndClear(CharacterMesh);
    DestroyAndClear(CharacterMesh_PhaseIn);
    Super::EndPlay(Reason);
}
