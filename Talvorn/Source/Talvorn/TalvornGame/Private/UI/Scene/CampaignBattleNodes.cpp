/*
 * Gives the actors on a campaign ladder their look and motion: floating battle nodes, a boss node
 * with a portrait, and a three-piece rating. The ladder sets a node's state through the base
 * class, which passes the change to a hook for the concrete node. Normal nodes then move by
 * themselves on each tick, around the place where they began play.
 */
#include "UI/Scene/CampaignBattleNodes.h"

#include "App/TalvornGameInstance.h"
#include "Core/Random.h"
#include "UI/Scene/CampaignBattleLadder.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Texture.h"
#include "World/Visual/MeshComponent.h"

REFLECT(ACampaignBattleNodeBase) {
    FIELDS(ProgressionState, BattleID, OwningBattleLadder, BeamClearance);
    FUNCTIONS(GetBattleID, GetIsLocked, GetIsCompleted);
}

// Stores the state before calling the hook, so the hook already sees the new value. The hook runs
// even when the state is unchanged.
void ACampaignBattleNodeBase::SetProgressionState(EBattleProgressionState State) {
    ProgressionState = State;
    OnProgressionStateSet();
}

REFLECT(ACampaignBattleNodeNormal) {
    FIELDS(NodeMeshComponent);
}

ACampaignBattleNodeNormal::ACampaignBattleNodeNormal()
    : NodeMeshComponent(CreateDefaultSubobject<UStaticMeshComponent>("NodeMeshComponent")) {
    RootComponent = NodeMeshComponent;
}

void ACampaignBattleNodeNormal::BeginPlay() {
    // This is the centre of the bobbing, read once. A node moved later by other code returns to
    // this place on its next tick.
    m_RestLocation = GetActorLocation();
    // A random phase, speed and height keep the nodes of a ladder from bobbing in unison.
    m_Phase = FRandRange(0, 2 * Pi);
    m_BobSpeed = FRandRange(1.5f, 3);
    m_BobAmplitude = FRandRange(2.5f, 5);
    m_SpinRate = {FRandRange(7.5f, 15), FRandRange(7.5f, 15), FRandRange(7.5f, 15)};
    Super::BeginPlay();
}

void ACampaignBattleNodeNormal::Tick(float DeltaSeconds) {
    Super::Tick(DeltaSeconds);
    // The phase is an angle in radians, wrapped at a full turn so that it stays small and precise.
    // At a speed of 2, one bob takes about 3.1 seconds.
    m_Phase = std::fmod(m_Phase + m_BobSpeed * DeltaSeconds, 2 * Pi);
    // The height is computed from the rest place and not added to the current one, so errors
    // cannot build up. The rotation does add up, and is normalized to keep its angles bounded.
    SetActorLocationAndRotation(m_RestLocation + FVector{0, 0, std::sin(m_Phase) * m_BobAmplitude},
                                (GetActorRotation() + m_SpinRate * DeltaSeconds).GetNormalized());
}

REFLECT(ACampaignBattleNodeBoss) {
    FIELDS(CharacterPortraitBillboardComponent, CharacterPortraitMID);
}

ACampaignBattleNodeBoss::ACampaignBattleNodeBoss()
    : CharacterPortraitBillboardComponent(
          CreateDefaultSubobject<UMaterialBillboardComponent>("CharacterPortraitBillboardComponent")) {
    RootComponent = CharacterPortraitBillboardComponent;
}

void ACampaignBattleNodeBoss::BeginPlay() {
    // SetBossPortrait writes to this material instance and does nothing before it exists.
    CharacterPortraitMID = CharacterPortraitBillboardComponent->CreateDynamicMaterialInstance(0);
    Super::BeginPlay();
}

void ACampaignBattleNodeBoss::SetBossPortrait(FName BossName) {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const UUIAssetManager* Assets = Game ? Game->GetUIAssetMgr() : nullptr;
    const UUICharacterAssetLegend* Legend = Assets ? Assets->GetCharacterAssetLegend(BossName) : nullptr;
    if (!Legend || !CharacterPortraitMID) return;
    CharacterPortraitMID->SetTextureParameterValue(
        "Portrait", Legend->GetHeadTextureFromMeshType(ECharacterMeshType::Basic, Assets));
}

REFLECT(UCampaignBossBattleRatingPiece) {
    FIELDS(UnfilledRatingTexture, FilledRatingTexture);
}

void UCampaignBossBattleRatingPiece::SetFilled(bool bFilled) {
    SetTextureParameterValueOnMaterials("Sprite", bFilled ? FilledRatingTexture : UnfilledRatingTexture);
}

REFLECT(ACampaignBossBattleRatingIndicator) {
    FIELDS(PieceOneComponent, PieceTwoComponent, PieceThreeComponent);
}

ACampaignBossBattleRatingIndicator::ACampaignBossBattleRatingIndicator() {
    RootComponent = CreateDefaultSubobject<USceneComponent>("RootComponent");
    const auto AddPiece = [this](FName PieceName) {
        auto* Piece = CreateDefaultSubobject<UCampaignBossBattleRatingPiece>(PieceName);
        Piece->AttachToComponent(RootComponent);
        return Piece;
    };
    PieceOneComponent = AddPiece("PieceOneComponent");
    PieceTwoComponent = AddPiece("PieceTwoComponent");
    PieceThreeComponent = AddPiece("PieceThreeComponent");
}

// Fills the pieces from the first on: a rating of 2 fills two, zero or less fills none, and 3 or
// more fills all.
void ACampaignBossBattleRatingIndicator::SetRating(int32 Rating) {
    PieceOneComponent->SetFilled(Rating > 0);
    PieceTwoComponent->SetFilled(Rating > 1);
    PieceThreeComponent->SetFilled(Rating > 2);
}
