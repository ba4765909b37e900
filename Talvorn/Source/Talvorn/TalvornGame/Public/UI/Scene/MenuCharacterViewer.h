#pragma once

#include "GameEnums.h"
#include "UI/Framework/MenuTypes.h"
#include "UI/Scene/FrontendTypes.h"
#include "World/Actor.h"

class ACharacterViewerMesh;
class UCharacterCardData;
class UCharacterVisualTemplate;
class UIUtilities;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class UParticleSystemComponent;
class UTexture2D;

struct FCharacterViewerSpawnInfo {
    UCharacterVisualTemplate* VisualTemplate = nullptr;
    ECharacterMeshType MeshLook = ECharacterMeshType::Basic;
    UTexture2D* GradientTexture = nullptr;
    EMenuType MenuType = EMenuType::EMT_None;
    bool bMirror = false;
    bool bSpawnProps = true;
    ECharacterSpawnPointType SpawnPointType = ECharacterSpawnPointType::Default;
};

/// A character that stands behind a menu: the figure, and a hidden copy with which the script lets it materialise.
class AMenuCharacterViewer : public AActor {
    DECLARE_CLASS(AMenuCharacterViewer, AActor)
public:
    AMenuCharacterViewer();

    /// Called once, right after the spawn.
    void Init(const FCharacterViewerSpawnInfo& Info);
    /// The only way to remove a viewer: its meshes go with it.
    virtual void DestroyViewer();

    void BeginPhaseInSequence() { K2_BeginPhaseInSequence(); }
    void BeginPromoteSequence() { K2_BeginPromoteSequence(); }
    void BeginRewardSequence() { K2_BeginRewardSequence(); }

    // The sequences are the script's. Without one they end at once.
    SCRIPT_EVENT(K2_BeginPhaseInSequence, void());
    SCRIPT_EVENT_WITH_DEFAULT(K2_BeginPromoteSequence, void());
    SCRIPT_EVENT_WITH_DEFAULT(K2_BeginRewardSequence, void());
    void K2_BeginPromoteSequenceDefault() { OnPromoteAnimationComplete(); }
    void K2_BeginRewardSequenceDefault() { OnRewardAnimationComplete(); }
    void OnPromoteAnimationComplete() { OnPromoteSequenceComplete.Broadcast(this); }
    void OnRewardAnimationComplete() { OnRewardSequenceComplete.Broadcast(this); }
    static void SetParticlesActive(UParticleSystemComponent* InParticles, bool bInActive);

    TScriptEvent<AMenuCharacterViewer* /*CharacterReward*/> OnRewardSequenceComplete;
    TScriptEvent<AMenuCharacterViewer* /*CharacterPromote*/> OnPromoteSequenceComplete;
    TObjectPtr<UParticleSystemComponent> PhaseInParticlesComponent;
    TObjectPtr<UParticleSystemComponent> PhaseInCompleteParticlesComponent;
    TObjectPtr<UMaterialInterface> PhaseInCharacterMaterialConstant;
    TObjectPtr<UMaterialInstanceDynamic> PhaseInCharacterMaterialDynmaic;
    TObjectPtr<ACharacterViewerMesh> CharacterMesh;
    TObjectPtr<ACharacterViewerMesh> CharacterMesh_PhaseIn;
    float PhaseInDuration = 0.5f;
    float PhaseOutDuration = 0.5f;

private:
    ACharacterViewerMesh* SpawnViewerMesh(const FCharacterViewerSpawnInfo& Info);
};

/// Stands a card's character, in the look that its gear earns, at a spawn point. Null when the scene has no such point.
AMenuCharacterViewer* SpawnCharacterViewerForCard(UIUtilities* Utilities, UCharacterCardData* Card, EMenuType MenuType,
                                                  ECharacterSpawnPointType SpawnPointType, bool bMirror,
                                                  bool bSpawnProps);
