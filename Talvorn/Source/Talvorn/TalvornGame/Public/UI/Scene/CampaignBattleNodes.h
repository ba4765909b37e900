#pragma once

#include "OnlineData/CampaignMenuData.h"
#include "World/Actor.h"
#include "World/Visual/PrimitiveComponent.h"

class ACampaignBattleLadder;
class UStaticMeshComponent;

/// Numbered like the progressionState of FCampaignNodeData.
DECLARE_ENUM(EBattleProgressionState, Locked, Unlocked, Completed, CompletedAndRepeatable);

/// One battle on the campaign map.
class ACampaignBattleNodeBase : public AActor {
    DECLARE_CLASS(ACampaignBattleNodeBase, AActor)
public:
    FName GetBattleID() const { return BattleID; }
    bool GetIsLocked() const { return ProgressionState == EBattleProgressionState::Locked; }
    bool GetIsCompleted() const { return ProgressionState >= EBattleProgressionState::Completed; }
    void SetBattleID(FName NewBattleID) { BattleID = NewBattleID; }
    void SetProgressionState(EBattleProgressionState State);
    void SetOwningBattleLadder(ACampaignBattleLadder* Ladder) { OwningBattleLadder = Ladder; }

    SCRIPT_EVENT(SetAsCurrentBattleInLadder, void());
    SCRIPT_EVENT(OnOwningLadderHeroicModeSet, void(bool bIsInHeroicMode));
    SCRIPT_EVENT(OnProgressionStateSet, void());

    EBattleProgressionState ProgressionState = EBattleProgressionState::Locked;
    FName BattleID;
    TWeakObjectPtr<ACampaignBattleLadder> OwningBattleLadder;
    /// The beams stop this far short of the node, so that they do not cover it.
    float BeamClearance = 0.0f;
};

/// A mesh that bobs and spins, each at a pace of its own.
class ACampaignBattleNodeNormal : public ACampaignBattleNodeBase {
    DECLARE_CLASS(ACampaignBattleNodeNormal, ACampaignBattleNodeBase)
public:
    ACampaignBattleNodeNormal();
    void Tick(float DeltaSeconds) override;

    TObjectPtr<UStaticMeshComponent> NodeMeshComponent;

protected:
    void BeginPlay() override;

private:
    FVector m_RestLocation;
    /// In radians.
    float m_Phase = 0.0f;
    float m_BobSpeed = 0.0f;
    float m_BobAmplitude = 0.0f;
    FRotator m_SpinRate;
};

/// The boss's portrait.
class ACampaignBattleNodeBoss : public ACampaignBattleNodeBase {
    DECLARE_CLASS(ACampaignBattleNodeBoss, ACampaignBattleNodeBase)
public:
    ACampaignBattleNodeBoss();
    /// Does nothing for a character without a legend.
    void SetBossPortrait(FName BossName);

    TObjectPtr<UMaterialBillboardComponent> CharacterPortraitBillboardComponent;
    TObjectPtr<UMaterialInstanceDynamic> CharacterPortraitMID;

protected:
    void BeginPlay() override;
};

/// One star of a rating. Its material shows the texture parameter "Sprite".
class UCampaignBossBattleRatingPiece : public UMaterialBillboardComponent {
    DECLARE_CLASS(UCampaignBossBattleRatingPiece, UMaterialBillboardComponent)
public:
    void SetFilled(bool bFilled);

    TObjectPtr<UTexture2D> UnfilledRatingTexture, FilledRatingTexture;
};

class ACampaignBossBattleRatingIndicator : public AActor {
    DECLARE_CLASS(ACampaignBossBattleRatingIndicator, AActor)
public:
    ACampaignBossBattleRatingIndicator();
    void SetRating(int32 Rating);

    TObjectPtr<UCampaignBossBattleRatingPiece> PieceOneComponent, PieceTwoComponent, PieceThreeComponent;
};
