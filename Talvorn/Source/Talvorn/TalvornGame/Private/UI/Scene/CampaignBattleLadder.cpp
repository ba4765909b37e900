#include "UI/Scene/CampaignBattleLadder.h"

#include "Core/Containers.h"
#include "Core/Random.h"
#include "World/Engine.h"
#include "World/GameplayStatics.h"
#include "World/Visual/Particles.h"

REFLECT(ACampaignBattleLadder) {
    FIELDS(Parts, TouchExtent, NormalDifficultyColor, HeroicDifficultyColor, LineParticleTemplate,
           SphereParticleComponent, UnlockedSphereParticleComponent, SummaryWidgetTargetPoint, BattleNodes, BossRating,
           LineParticleComponents);
    FUNCTIONS(SetBattles, SetIsInHeroicMode, GetFirstBattleInLadder, GetLastBattleUnlocked, IsAtLeastOneBattleUnlocked,
              IsBossBattleUnlocked, IsUnlocked, IsCompleted, GetSummaryWidgetTargetLocation, GetNormalDifficultyColor,
              GetHeroicDifficultyColor);
}

ACampaignBattleLadder::ACampaignBattleLadder() {
    RootComponent = CreateDefaultSubobject<USceneComponent>("RootComponent");
    SphereParticleComponent = CreateDefaultSubobject<UParticleSystemComponent>("SphereParticleComponent");
    UnlockedSphereParticleComponent =
        CreateDefaultSubobject<UParticleSystemComponent>("UnlockedSphereParticleComponent");
    SummaryWidgetTargetPoint = CreateDefaultSubobject<USceneComponent>("SummaryWidgetTargetPoint");
    SphereParticleComponent->AttachToComponent(RootComponent);
    UnlockedSphereParticleComponent->AttachToComponent(RootComponent);
    SummaryWidgetTargetPoint->AttachToComponent(RootComponent);
}

void ACampaignBattleLadder::PostInitializeComponents() {
    Super::PostInitializeComponents();
    m_SphereSpinRate = {FRandRange(5, 10), FRandRange(5, 10), FRandRange(5, 10)};
    for (const FPlacedActor& Part : Parts) {
        const FTransform Place = FTransform{Part.Location, Part.Rotation} * GetActorTransform();
        AActor* Actor = SpawnOwnedActor(Part.Actor, Place.Location, Place.Rotation);
        if (auto* Indicator = Cast<ACampaignBossBattleRatingIndicator>(Actor)) BossRating = Indicator;
        if (auto* Node = Cast<ACampaignBattleNodeBase>(Actor)) {
            Node->SetOwningBattleLadder(this);
            BattleNodes.push_back(Node);
        }
    }
    for (size_t Index = 1; Index < BattleNodes.size(); ++Index) {
        LineParticleComponents.push_back(UGameplayStatics::SpawnEmitterAttached(LineParticleTemplate, RootComponent));
    }
    RefreshRatingVisibility();
}

void ACampaignBattleLadder::EndPlay(EEndPlayReason Reason) {
    Super::EndPlay(Reason);
    if (Reason != EEndPlayReason::Destroyed) return;
    for (ACampaignBattleNodeBase* Node : std::exchange(BattleNodes, {})) Node->Destroy();
    if (BossRating) BossRating->Destroy();
}

void ACampaignBattleLadder::SetBattles(const std::vector<FCampaignNodeData>& InBattles) {
    for (size_t Index = 0; Index < std::min(BattleNodes.size(), InBattles.size()); ++Index) {
        BattleNodes[Index]->SetBattleID(InBattles[Index].battleID);
        BattleNodes[Index]->SetProgressionState(
            static_cast<EBattleProgressionState>(InBattles[Index].progressionState));
    }
    RefreshRatingVisibility();
    if (InBattles.empty() || BattleNodes.empty()) return;
    const FCampaignNodeData& Last = InBattles.back();
    if (auto* Boss = Cast<ACampaignBattleNodeBoss>(BattleNodes.back()); Boss && !Last.bossName.IsNone()) {
        Boss->SetBossPortrait(Last.bossName);
    }
    if (BossRating) BossRating->SetRating(Last.playerRating);
}

void ACampaignBattleLadder::RefreshRatingVisibility() {
    if (BossRating) BossRating->SetActorHiddenInGame(IsHidden() || !IsBossBattleUnlocked());
}

void ACampaignBattleLadder::SetActorHiddenInGame(bool bNewHidden) {
    Super::SetActorHiddenInGame(bNewHidden);
    for (ACampaignBattleNodeBase* Node : BattleNodes) Node->SetActorHiddenInGame(bNewHidden);
    RefreshRatingVisibility();
}

void ACampaignBattleLadder::SetIsInHeroicMode(bool bInIsInHeroicMode) {
    RefreshSpheres();
    for (const ACampaignBattleNodeBase* Node : BattleNodes) Node->OnOwningLadderHeroicModeSet(bInIsInHeroicMode);
}

void ACampaignBattleLadder::RefreshSpheres() {
    SphereParticleComponent->SetVisibility(!IsBossBattleUnlocked(), true);
    UnlockedSphereParticleComponent->SetVisibility(IsBossBattleUnlocked(), true);
}

void ACampaignBattleLadder::Tick(float DeltaSeconds) {
    for (size_t Index = 0; Index < LineParticleComponents.size(); ++Index) {
        UParticleSystemComponent* Beam = LineParticleComponents[Index];
        if (!Beam) continue;
        Beam->SetHiddenInGame(BattleNodes[Index]->GetIsCompleted());
        const ACampaignBattleNodeBase& From = *BattleNodes[Index];
        const ACampaignBattleNodeBase& To = *BattleNodes[Index + 1];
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
    const auto Found = std::find_if(BattleNodes.rbegin(), BattleNodes.rend(),
                                    [](const ACampaignBattleNodeBase* Node) { return !Node->GetIsLocked(); });
    return Found == BattleNodes.rend() ? nullptr : Found->Get();
}

bool ACampaignBattleLadder::IsUnderTouch(const FVector2D& Pixel) const {
    // The camera looks along Y, so the box's cross-section is what the player sees.
    const FVector Reach{TouchExtent.X, 0, TouchExtent.Z};
    const auto Low = GEngine->GetView().Project(GetActorLocation() - Reach, GEngine->GetViewportSize());
    const auto High = GEngine->GetView().Project(GetActorLocation() + Reach, GEngine->GetViewportSize());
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

void ACampaignBattleLadderGroup::CreateBattleLadders(const std::vector<FCampaignNodeData>& BattleData,
                                                     int32 DifficultyIndex) {
    std::vector<FCampaignNodeData> Battles;
    for (const FCampaignNodeData& Battle : BattleData) {
        Battles.push_back(Battle);
        if (Battle.battleType == EBattleType::Boss || &Battle == &BattleData.back()) {
            SpawnBattleLadder(std::exchange(Battles, {}), DifficultyIndex);
        }
    }
}

void ACampaignBattleLadderGroup::SpawnBattleLadder(const std::vector<FCampaignNodeData>& Battles,
                                                   int32 DifficultyIndex) {
    const TSubclassOf<ACampaignBattleLadder> Class = GetRandomVarient(static_cast<int32>(Battles.size()));
    const FVector Step{-DistanceBetweenLadders, FRandRange(DepthDriftMin, DepthDriftMax),
                       FRandRange(VerticalDriftMin, VerticalDriftMax)};
    const FVector Location = GetActorLocation() + Step * static_cast<float>(BattleLadders.size());
    auto* Ladder = Cast<ACampaignBattleLadder>(SpawnOwnedActor(Class, Location, GetActorRotation()));
    if (!Ladder) return LogError("The campaign map has no ladder of {} battles", Battles.size());

    Ladder->SetActorScale3D(GetActorScale3D());
    Ladder->SetBattles(Battles);
    Ladder->SetIsInHeroicMode(DifficultyIndex == static_cast<int32>(EDifficulty::Heroic));
    BattleLadders.push_back(Ladder);
    if (const ACampaignBattleNodeBase* Current = Ladder->GetLastBattleUnlocked()) Current->SetAsCurrentBattleInLadder();
}

TSubclassOf<ACampaignBattleLadder> ACampaignBattleLadderGroup::GetRandomVarient(int32 AmountOfNodes) const {
    const FBattleLadderVarientsByNodeAmount* Entry = FindAt(BattleLadderVarients, AmountOfNodes);
    return Entry ? ValueAt(Entry->Varients, RandIndex(std::ssize(Entry->Varients))) : nullptr;
}

void ACampaignBattleLadderGroup::DestroyAllBattleLadders() {
    for (; !BattleLadders.empty(); BattleLadders.pop_back()) {
        if (BattleLadders.back()) BattleLadders.back()->Destroy();
    }
}

ACampaignBattleLadder* ACampaignBattleLadderGroup::GetMostRecentlyProgressedBattleLadder() const {
    const auto Found =
        std::find_if(BattleLadders.rbegin(), BattleLadders.rend(),
                     [](const ACampaignBattleLadder* Ladder) { return Ladder->IsAtLeastOneBattleUnlocked(); });
    return Found != BattleLadders.rend() ? Found->Get() : ValueAt(BattleLadders, 0).Get();
}
