/*
 * Builds the campaign map's ladders of battles and keeps their look in step with the player's
 * progress. A group cuts a flat list of battles into runs that end at a boss, spawns a ladder for
 * each run and hands it its battles, then the difficulty. A ladder gathers its node actors once
 * its components are ready and puts the boss last. Later steps rely on that order: beams join
 * neighbouring nodes, and the last battle's portrait goes to the last node. On each tick the
 * ladder fits its beams to the nodes' present positions and turns its sphere.
 */
#include "UI/Scene/CampaignBattleLadder.h"

#include "Core/Containers.h"
#include "Core/Random.h"
#include "UI/Scene/SceneParts.h"
#include "World/ChildActorComponent.h"
#include "World/Engine.h"
#include "World/GameplayStatics.h"
#include "World/ShapeComponents.h"
#include "World/Visual/Material.h"
#include "World/Visual/Mesh.h"
#include "World/Visual/Particles.h"

REFLECT(ACampaignBattleLadder) {
    FIELDS(SphereParticleComponent, UnlockedSphereParticleComponent, TouchCollisionBox, SummaryWidgetTargetPoint,
           BossRatingComponent, BossBattleChildActor, NormalDifficultyColor, HeroicDifficultyColor,
           LineParticleTemplate, SphereParticleMID, BattleNodes, LineParticleComponents);
    FUNCTIONS(SetBattles, SetIsInHeroicMode, GetFirstBattleInLadder, GetLastBattleUnlocked, IsAtLeastOneBattleUnlocked,
              IsBossBattleUnlocked, IsUnlocked, IsCompleted, GetSummaryWidgetTargetLocation, GetNormalDifficultyColor,
              GetHeroicDifficultyColor, IsInHeroicMode, GetBossRating);
}

REFLECT(FBattleLadderMeshVariantData) {
    FIELDS(PillarMesh, LightRayMesh);
}

ACampaignBattleLadder::ACampaignBattleLadder() {
    RootComponent = CreateDefaultSubobject<USceneComponent>("RootComponent");
    SphereParticleComponent =
        CreateAttachedPart<UParticleSystemComponent>(*this, "SphereParticleComponent", RootComponent);
    UnlockedSphereParticleComponent =
        CreateAttachedPart<UParticleSystemComponent>(*this, "UnlockedSphereParticleComponent", RootComponent);
    TouchCollisionBox = CreateAttachedPart<UBoxComponent>(*this, "TouchCollisionBox", RootComponent);
    SummaryWidgetTargetPoint = CreateAttachedPart<USceneComponent>(*this, "SummaryWidgetTargetPoint", RootComponent);
    SummaryWidgetTargetPoint->bHiddenInGame = true;
    BossRatingComponent = CreateAttachedPart<UChildActorComponent>(*this, "BossBattleRatingComponent", RootComponent);
    BossBattleChildActor = CreateAttachedPart<UChildActorComponent>(*this, "BossBattleChildActor", RootComponent);
    // Degrees per second about each axis, drawn once per ladder so that neighbouring spheres do
    // not turn in step.
    m_SphereSpinRate = {FRandRange(5, 10), FRandRange(5, 10), FRandRange(5, 10)};
}

void ACampaignBattleLadder::PostInitializeComponents() {
    Super::PostInitializeComponents();
    GatherBattleNodes();
    // The beams exist from the start, so that the nodes' first states can show or hide them.
    for (size_t Index = 1; Index < BattleNodes.size(); ++Index) {
        // The result is stored even if it is null, because the position in this list tells Tick
        // which two nodes a beam joins. Skipping a failed beam would shift all later ones onto the
        // wrong pair.
        LineParticleComponents.push_back(UGameplayStatics::SpawnEmitterAttached(LineParticleTemplate, RootComponent));
    }
    // The rating stays out of sight until SetBattles finds the boss battle unlocked.
    SetRatingHidden(true);
}

// Finds the nodes through the child actor components, in the order the components are listed. The
// boss and rating holders are passed over in the loop, and the boss is added afterwards, so it
// ends up last wherever its component stands. A holder whose child is not a battle node adds
// nothing, so the list holds no nulls from here.
void ACampaignBattleLadder::GatherBattleNodes() {
    BattleNodes.clear();
    for (const UChildActorComponent* Holder : GetComponents<UChildActorComponent>()) {
        if (Holder == BossBattleChildActor || Holder == BossRatingComponent) continue;
        if (auto* Node = Holder->GetChildActor<ACampaignBattleNodeBase>()) BattleNodes.push_back(Node);
    }
    if (auto* Boss = BossBattleChildActor->GetChildActor<ACampaignBattleNodeBase>()) BattleNodes.push_back(Boss);
    for (ACampaignBattleNodeBase* Node : BattleNodes) Node->SetOwningBattleLadder(this);
}

void ACampaignBattleLadder::BeginPlay() {
    // A sphere without a material of its own keeps its effect's colours.
    if (SphereParticleComponent->GetMaterial(0)) {
        SphereParticleMID = SphereParticleComponent->CreateDynamicMaterialInstance(0);
        SphereParticleMID->SetVectorParameterValue("Color", m_SphereColor);
    }
    Super::BeginPlay();
}

ACampaignBossBattleRatingIndicator* ACampaignBattleLadder::GetBossRating() const {
    return BossRatingComponent->GetChildActor<ACampaignBossBattleRatingIndicator>();
}

// Pairs battles with nodes by position and stops at the shorter list: with three nodes and two
// battles, the third node keeps the state it had. The portrait and rating come from the last
// battle, which is the boss's when the ladder was chosen for exactly this number of battles.
void ACampaignBattleLadder::SetBattles(const std::vector<FCampaignNodeData>& InBattles) {
    for (size_t Index = 0; Index < std::min(BattleNodes.size(), InBattles.size()); ++Index) {
        // The ID goes in first, because setting the state runs the node's state hook at once.
        BattleNodes[Index]->SetBattleID(InBattles[Index].battleID);
        BattleNodes[Index]->SetProgressionState(
            static_cast<EBattleProgressionState>(InBattles[Index].progressionState));
    }
    if (InBattles.empty() || BattleNodes.empty()) return;
    const FCampaignNodeData& Last = InBattles.back();
    if (auto* Boss = Cast<ACampaignBattleNodeBoss>(BattleNodes.back()); Boss && !Last.bossName.IsNone()) {
        Boss->SetBossPortrait(Last.bossName);
    }
    if (!IsBossBattleUnlocked()) return;
    // An unlocked boss shows its rating only if the ladder itself is visible, so new data cannot
    // reveal the rating of a hidden ladder.
    SetRatingHidden(IsHidden());
    if (ACampaignBossBattleRatingIndicator* Rating = GetBossRating()) Rating->SetRating(Last.playerRating);
}

void ACampaignBattleLadder::SetRatingHidden(bool bHidden) {
    BossRatingComponent->SetHiddenInGame(bHidden, true);
}

// The nodes are actors of their own, so the change is passed on to them by hand. Showing the
// ladder again does not by itself bring back the rating: that also needs an unlocked boss battle.
void ACampaignBattleLadder::SetActorHiddenInGame(bool bNewHidden) {
    Super::SetActorHiddenInGame(bNewHidden);
    for (ACampaignBattleNodeBase* Node : BattleNodes) Node->SetActorHiddenInGame(bNewHidden);
    SetRatingHidden(bNewHidden || !IsBossBattleUnlocked());
}

void ACampaignBattleLadder::SetIsInHeroicMode(bool bInIsInHeroicMode) {
    m_bIsInHeroicMode = bInIsInHeroicMode;
    RefreshSpheres();
    for (const ACampaignBattleNodeBase* Node : BattleNodes) Node->OnOwningLadderHeroicModeSet(bInIsInHeroicMode);
}

// Shows one of the two sphere effects and hides the other, depending on whether the boss battle is
// unlocked. Nothing here watches for progress, so it has to be called again after a node's state
// changes.
void ACampaignBattleLadder::RefreshSpheres() {
    SphereParticleComponent->SetVisibility(!IsBossBattleUnlocked(), true);
    UnlockedSphereParticleComponent->SetVisibility(IsBossBattleUnlocked(), true);
}

void ACampaignBattleLadder::Tick(float DeltaSeconds) {
    // Beam N joins nodes N and N + 1. There is one beam fewer than there are nodes, which keeps
    // the second index in range; changing the node list without the beams would break this.
    for (size_t Index = 0; Index < LineParticleComponents.size(); ++Index) {
        UParticleSystemComponent* Beam = LineParticleComponents[Index];
        if (!Beam) continue;
        Beam->SetHiddenInGame(BattleNodes[Index]->GetIsCompleted());
        const ACampaignBattleNodeBase& From = *BattleNodes[Index];
        const ACampaignBattleNodeBase& To = *BattleNodes[Index + 1];
        // The ends are worked out anew on each tick because nodes can move. Each end is pulled in
        // along the line by its own node's clearance: for nodes 100 apart with clearances of 10
        // and 20, the beam runs from 10 to 80.
        const FVector Along = (To.GetActorLocation() - From.GetActorLocation()).GetSafeNormal();
        Beam->SetBeamSourcePoint(0, From.GetActorLocation() + Along * From.BeamClearance);
        Beam->SetBeamTargetPoint(0, To.GetActorLocation() - Along * To.BeamClearance);
    }
    SphereParticleComponent->RelativeRotation += m_SphereSpinRate * DeltaSeconds;
    Super::Tick(DeltaSeconds);
}

ACampaignBattleNodeBase* ACampaignBattleLadder::GetFirstBattleInLadder() const {
    return ValueAt(BattleNodes, 0);
}

ACampaignBattleNodeBase* ACampaignBattleLadder::GetLastBattleUnlocked() const {
    // Searches from the boss end, so the furthest unlocked node wins: with unlocked, unlocked,
    // locked, the result is the second node. It is null when all are locked or there are none.
    const auto Found = std::find_if(BattleNodes.rbegin(), BattleNodes.rend(),
                                    [](const ACampaignBattleNodeBase* Node) { return !Node->GetIsLocked(); });
    return Found == BattleNodes.rend() ? nullptr : Found->Get();
}

// Projects two opposite corners of the box's cross-section onto the screen and tests the pixel
// against the rectangle between them. A hidden ladder, or a corner that cannot be projected,
// counts as not touched.
bool ACampaignBattleLadder::IsUnderTouch(const FVector2D& Pixel) const {
    // The camera looks along Y, so the box's cross-section is what the player sees.
    const FVector Extent = TouchCollisionBox->GetScaledBoxExtent();
    const FVector Reach{Extent.X, 0, Extent.Z};
    const FVector Centre = TouchCollisionBox->GetComponentLocation();
    const auto Low = GEngine->GetView().Project(Centre - Reach, GEngine->GetViewportSize());
    const auto High = GEngine->GetView().Project(Centre + Reach, GEngine->GetViewportSize());
    // Pixel Y grows downwards, so the upper corner, High, has the smaller Y. That is why the Y
    // comparisons are the reverse of those for X.
    return !IsHidden() && Low && High && Pixel.X >= Low->X && Pixel.X <= High->X && Pixel.Y >= High->Y &&
           Pixel.Y <= Low->Y;
}

// ---- The group

REFLECT(FBattleLadderVarientsByNodeAmount) {
    FIELDS(Varients);
}

REFLECT(ACampaignBattleLadderGroup) {
    FIELDS(BattleLadders, BattleLadderVarients, DistanceBetweenLadders, VerticalDriftMax, VerticalDriftMin,
           DepthDriftMax, DepthDriftMin);
    FUNCTIONS(CreateBattleLadders, SpawnBattleLadder, GetRandomVarient, DestroyAllBattleLadders,
              GetAmountOfBattleLadders, GetMostRecentlyProgressedBattleLadder);
}

// Ends a ladder at each boss and at the end of the list, so trailing battles without a boss still
// get one. For example, normal, normal, boss, normal gives a ladder of three and a ladder of one.
void ACampaignBattleLadderGroup::CreateBattleLadders(const std::vector<FCampaignNodeData>& BattleData,
                                                     int32 DifficultyIndex) {
    std::vector<FCampaignNodeData> Battles;
    for (const FCampaignNodeData& Battle : BattleData) {
        Battles.push_back(Battle);
        // The end is recognised by address, so the loop has to go over references; a copy would
        // never match.
        if (Battle.battleType == EBattleType::Boss || &Battle == &BattleData.back()) {
            // The exchange leaves the collecting list empty, ready for the next ladder.
            SpawnBattleLadder(std::exchange(Battles, {}), DifficultyIndex);
        }
    }
}

void ACampaignBattleLadderGroup::SpawnBattleLadder(const std::vector<FCampaignNodeData>& Battles,
                                                   int32 DifficultyIndex) {
    const TSubclassOf<ACampaignBattleLadder> Class = GetRandomVarient(static_cast<int32>(Battles.size()));
    const FVector Step{-DistanceBetweenLadders, FRandRange(DepthDriftMin, DepthDriftMax),
                       FRandRange(VerticalDriftMin, VerticalDriftMax)};
    // The step is multiplied by the number of ladders already standing: with a distance of 500,
    // the third ladder is 1000 towards negative X from the group. The random drift is multiplied
    // too, so it can spread further for later ladders. A ladder that fails to spawn is not
    // counted, and the next one takes its place.
    const FVector Location = GetActorLocation() + Step * static_cast<float>(BattleLadders.size());
    auto* Ladder = Cast<ACampaignBattleLadder>(SpawnOwnedActor(Class, Location, GetActorRotation()));
    if (!Ladder) return LogError("The campaign map has no ladder of {} battles", Battles.size());

    Ladder->SetActorScale3D(GetActorScale3D());
    // The battles go in before the difficulty, because setting heroic mode refreshes the spheres,
    // and these depend on whether the boss battle is unlocked.
    Ladder->SetBattles(Battles);
    Ladder->SetIsInHeroicMode(DifficultyIndex == static_cast<int32>(EDifficulty::Heroic));
    BattleLadders.push_back(Ladder);
    if (const ACampaignBattleNodeBase* Current = Ladder->GetLastBattleUnlocked()) Current->SetAsCurrentBattleInLadder();
}

// Picks at random among the ladder classes listed for exactly this number of battles. Without an
// entry for that number the class is null, so every run length that the battle data can produce
// needs an entry.
TSubclassOf<ACampaignBattleLadder> ACampaignBattleLadderGroup::GetRandomVarient(int32 AmountOfNodes) const {
    const FBattleLadderVarientsByNodeAmount* Entry = FindAt(BattleLadderVarients, AmountOfNodes);
    return Entry ? ValueAt(Entry->Varients, RandIndex(std::ssize(Entry->Varients))) : nullptr;
}

void ACampaignBattleLadderGroup::DestroyAllBattleLadders() {
    for (; !BattleLadders.empty(); BattleLadders.pop_back()) {
        if (BattleLadders.back()) BattleLadders.back()->Destroy();
    }
}

// Takes the furthest ladder that has an unlocked battle. When none has one, it falls back to the
// first ladder, so a fresh map still has a place to start.
ACampaignBattleLadder* ACampaignBattleLadderGroup::GetMostRecentlyProgressedBattleLadder() const {
    const auto Found =
        std::find_if(BattleLadders.rbegin(), BattleLadders.rend(),
                     [](const ACampaignBattleLadder* Ladder) { return Ladder->IsAtLeastOneBattleUnlocked(); });
    return Found != BattleLadders.rend() ? Found->Get() : ValueAt(BattleLadders, 0).Get();
}
