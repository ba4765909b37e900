#pragma once

#include "UI/Scene/CampaignBattleNodes.h"
#include "World/Actor.h"

class UBoxComponent;
class UChildActorComponent;
class UMaterialInstanceDynamic;
class UParticleSystem;
class UParticleSystemComponent;
class UStaticMesh;

/// A chain of battles that ends in a boss, with beams along the part that is still to be won.
///
/// Its nodes are the child actors of its child actor components, in the order of the components, with the boss node of
/// BossBattleChildActor last.
class ACampaignBattleLadder : public AActor {
    DECLARE_CLASS(ACampaignBattleLadder, AActor)
public:
    ACampaignBattleLadder();

    /// Pairs the nodes with the battles, as far as both go.
    void SetBattles(const std::vector<FCampaignNodeData>& InBattles);
    void SetIsInHeroicMode(bool bInIsInHeroicMode);
    /// Shows the one sphere while the boss is locked, and the other after that.
    void RefreshSpheres();
    void Tick(float DeltaSeconds) override;
    void SetActorHiddenInGame(bool bNewHidden) override;

    ACampaignBattleNodeBase* GetFirstBattleInLadder() const;
    ACampaignBattleNodeBase* GetLastBattleUnlocked() const;
    bool IsAtLeastOneBattleUnlocked() const { return GetLastBattleUnlocked() != nullptr; }
    /// These three ask the last node. A ladder without nodes is locked.
    bool IsBossBattleUnlocked() const { return !BattleNodes.empty() && !BattleNodes.back()->GetIsLocked(); }
    bool IsUnlocked() const { return IsBossBattleUnlocked(); }
    bool IsCompleted() const { return !BattleNodes.empty() && BattleNodes.back()->GetIsCompleted(); }
    FVector GetSummaryWidgetTargetLocation() const { return SummaryWidgetTargetPoint->GetComponentLocation(); }
    FLinearColor GetNormalDifficultyColor() const { return NormalDifficultyColor; }
    FLinearColor GetHeroicDifficultyColor() const { return HeroicDifficultyColor; }
    bool IsInHeroicMode() const { return m_bIsInHeroicMode; }
    /// Whether a pixel lies on TouchCollisionBox, as the player sees it.
    bool IsUnderTouch(const FVector2D& Pixel) const;
    /// Null while the boss has no rating indicator.
    ACampaignBossBattleRatingIndicator* GetBossRating() const;

    SCRIPT_EVENT(StartHighlightAccentBreathing, void());

    TObjectPtr<UParticleSystemComponent> SphereParticleComponent, UnlockedSphereParticleComponent;
    TObjectPtr<UBoxComponent> TouchCollisionBox;
    TObjectPtr<USceneComponent> SummaryWidgetTargetPoint;
    /// Holds an ACampaignBossBattleRatingIndicator.
    TObjectPtr<UChildActorComponent> BossRatingComponent;
    /// Holds the boss node.
    TObjectPtr<UChildActorComponent> BossBattleChildActor;
    FLinearColor NormalDifficultyColor, HeroicDifficultyColor;
    TObjectPtr<UParticleSystem> LineParticleTemplate;
    TObjectPtr<UMaterialInstanceDynamic> SphereParticleMID;
    std::vector<TObjectPtr<ACampaignBattleNodeBase>> BattleNodes;
    /// From each node to the next.
    std::vector<TObjectPtr<UParticleSystemComponent>> LineParticleComponents;

protected:
    void PostInitializeComponents() override;
    void BeginPlay() override;

private:
    void GatherBattleNodes();
    void SetRatingHidden(bool bHidden);

    FLinearColor m_SphereColor{0, 0, 0, 0};
    FRotator m_SphereSpinRate;
    bool m_bIsInHeroicMode = false;
};

/// The ladder content's choice of art for one ladder.
struct FBattleLadderMeshVariantData {
    DECLARE_STRUCT(FBattleLadderMeshVariantData)
    TObjectPtr<UStaticMesh> PillarMesh;
    TObjectPtr<UStaticMesh> LightRayMesh;
};

struct FBattleLadderVarientsByNodeAmount {
    DECLARE_STRUCT(FBattleLadderVarientsByNodeAmount)
    std::vector<TSubclassOf<ACampaignBattleLadder>> Varients;
};

/// Sets a campaign's ladders out along -X, each drifting farther from the line than the one before.
class ACampaignBattleLadderGroup : public AActor {
    DECLARE_CLASS(ACampaignBattleLadderGroup, AActor)
public:
    /// A ladder ends at each boss, and with the last battle.
    void CreateBattleLadders(const std::vector<FCampaignNodeData>& BattleData, int32 DifficultyIndex);
    void SpawnBattleLadder(const std::vector<FCampaignNodeData>& Battles, int32 DifficultyIndex);
    TSubclassOf<ACampaignBattleLadder> GetRandomVarient(int32 AmountOfNodes) const;
    void DestroyAllBattleLadders();
    int32 GetAmountOfBattleLadders() const { return static_cast<int32>(BattleLadders.size()); }
    /// The last with an unlocked battle, or else the first.
    ACampaignBattleLadder* GetMostRecentlyProgressedBattleLadder() const;

    std::vector<TObjectPtr<ACampaignBattleLadder>> BattleLadders;
    /// Entry N, counting from 0, lists the ladders that have N nodes.
    std::vector<FBattleLadderVarientsByNodeAmount> BattleLadderVarients;
    float DistanceBetweenLadders = 300.0f;
    float VerticalDriftMax = 25.0f;
    float VerticalDriftMin = -25.0f;
    float DepthDriftMax = 50.0f;
    float DepthDriftMin = -50.0f;
};
