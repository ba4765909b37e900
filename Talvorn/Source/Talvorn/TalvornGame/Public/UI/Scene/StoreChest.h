#pragma once

#include "World/Actor.h"
#include "World/CameraShake.h"

class ACharacterViewerMesh;
class AStoreLevelScriptActor;
class AStoreSubChest;
class UMaterialBillboardComponent;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class UParticleSystem;
class UParticleSystemComponent;
class USkeletalMeshComponent;
class USoundCue;
class UStaticMeshComponent;

DECLARE_ENUM(EStoreChestState, Intro, Idle, Inactive);

class UStoreChestVisualData : public UDataAsset {
    DECLARE_CLASS(UStoreChestVisualData, UDataAsset)
public:
    TObjectPtr<UMaterialInterface> ChestMaterial;
    TObjectPtr<UMaterialInterface> DiskMaterial;
    TObjectPtr<UMaterialInterface> LightRayMaterial;
};

/// How a chest opens. The zoom, the spin and the shake are for the scripts.
class UStoreChestOpeningData : public UDataAsset {
    DECLARE_CLASS(UStoreChestOpeningData, UDataAsset)
public:
    float FOVZoomAmount = 0;
    float RotationalMaxSpeed = 0;
    float ExplosionUniformScale = 0;
    TObjectPtr<USoundCue> SingleChestOpeningMusic;
    TObjectPtr<USoundCue> MultiChestOpeningMusic;
    TSubclassOf<UCameraShake> CameraShakeClass;
    TObjectPtr<UParticleSystem> ExplositionParticles;
};

/// A chest that arrives, floats and bursts open. Its script plays the two sequences and reports their ends.
class AStoreChest : public AActor {
    DECLARE_CLASS(AStoreChest, AActor)
public:
    AStoreChest();
    void Tick(float DeltaSeconds) override;

    // Without the data, the chest stays as it is.
    void InitVisualData(UStoreChestVisualData* InChestVisualData);
    void InitOpeningData(UStoreChestOpeningData* InChestOpeningData);
    void SetExplositionParticleSystem(UParticleSystem* InParticles);
    void ActivateOpeningParticles();

    SCRIPT_EVENT(K2_BeginIntroSequence, void());
    SCRIPT_EVENT_WITH_DEFAULT(K2_BeginOpeningSequence, void(bool bIsMultiPurchase));
    void K2_BeginOpeningSequenceDefault(bool /*bIsMultiPurchase*/) { FinishOpeningSequence(); }
    void FinishIntroSequence();
    void FinishOpeningSequence();
    /// Frees the picture of a chest that carries one.
    virtual void DetachImageBillboard() {}

    void SetState(EStoreChestState InState) { ChestState = InState; }
    bool IsPlayingIntroSequence() const { return ChestState == EStoreChestState::Intro; }
    bool IsIdling() const { return ChestState == EStoreChestState::Idle; }
    void SetIdleLocation(FVector InIdleLocation) { IdleLocation = InIdleLocation; }
    void SetRotationalVelocity(FRotator InRotationalVelocity) { RotationalVelocity = InRotationalVelocity; }
    /// Each axis turns either way, at no less than three tenths of the speed.
    static FRotator GetRandomRotationalVelocity(float InMaxSpeed);

    TScriptEvent<AStoreChest*> OnOpeningSequenceComplete;
    TScriptEvent<AStoreChest*> OnIntroSequenceComplete;
    float RotationalSpeedMin = 3.0f;
    /// In degrees a second.
    float RotationalSpeedMax = 7.5f;
    /// In radians a second.
    float MovementZSpeed = 1.0f;
    float MovementZDeviationMax = 5.0f;
    /// Where in the world the mesh bobs while idle.
    FVector IdleLocation;
    FVector SpawnLocation;
    TObjectPtr<USkeletalMeshComponent> SkeletalMeshComponent;
    TObjectPtr<UStaticMeshComponent> DiskMeshComponent;
    TObjectPtr<UStaticMeshComponent> LightRayMeshComponent;
    TObjectPtr<UParticleSystemComponent> OpeningParticleComponent;
    TObjectPtr<UMaterialInstanceDynamic> ChestMeshMID;
    TWeakObjectPtr<AStoreLevelScriptActor> LevelScriptActor;
    /// Filled by the script; they go with the chest.
    std::vector<TObjectPtr<AStoreSubChest>> SubChests;
    TObjectPtr<UStoreChestOpeningData> OpeningData;
    TObjectPtr<UStoreChestVisualData> ChestVisualData;

protected:
    void BeginPlay() override;
    void EndPlay(EEndPlayReason Reason) override;

    EStoreChestState ChestState = EStoreChestState::Inactive;

private:
    float BobAngle = 0;
    FRotator RotationalVelocity;
};

/// A small chest that circles a point until it is inactive.
class AStoreSubChest : public AStoreChest {
    DECLARE_CLASS(AStoreSubChest, AStoreChest)
public:
    void Tick(float DeltaSeconds) override;
    void SetOrbitLocation(FVector InOrbitLocation) { OrbitLocation = InOrbitLocation; }

    FVector OrbitLocation;
    /// In radians a second.
    float OrbitSpeed = 3.0f;

private:
    float OrbitAngle = 89.3f;
    float OrbitRadius = 230.0f;
};

/// A special offer's chest, which carries the offer's picture.
class AStoreSpecialRewardsChest : public AStoreChest {
    DECLARE_CLASS(AStoreSpecialRewardsChest, AStoreChest)
public:
    AStoreSpecialRewardsChest();
    void DetachImageBillboard() override;
    static void SetParticlesActive(UParticleSystemComponent* InParticles, bool bInActive);

    TObjectPtr<UMaterialBillboardComponent> BillboardComponent;
    TObjectPtr<UMaterialInstanceDynamic> ImageMID;

protected:
    void BeginPlay() override;
};

/// A special offer's chest that also carries a character, whose meshes the script provides.
class AStoreSpecialRewardsCharacterChest : public AStoreSpecialRewardsChest {
    DECLARE_CLASS(AStoreSpecialRewardsCharacterChest, AStoreSpecialRewardsChest)
public:
    AStoreSpecialRewardsCharacterChest();

    TObjectPtr<UParticleSystemComponent> CharacterParticlesComponent;
    TObjectPtr<ACharacterViewerMesh> CharacterMesh;
    TObjectPtr<ACharacterViewerMesh> CharacterMesh_PhaseIn;
    TObjectPtr<UMaterialInterface> PhaseInCharacterMaterialConstant;

protected:
    void EndPlay(EEndPlayReason Reason) override;
};
