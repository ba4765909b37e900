// The fighter's set-up, its tick, and its place in its team.

#include "Combat/Fighter/CombatCharacter.h"

#include "BuffQueries.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/CombatAttack.h"
#include "Combat/CombatCharacterMoveComp.h"
#include "Combat/FightHUD.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "FighterControl/AI/AICombatBehavior.h"
#include "FighterControl/AI/AICombatController.h"
#include "FighterControl/CharacterProp.h"
#include "FighterControl/CombatComponent.h"
#include "GameConstants.h"
#include "World/Visual/Particles.h"
#include "World/World.h"

ACombatCharacter::ACombatCharacter() {
    // Default subobjects can only be created while the constructor runs, so the movement component
    // is made here and not in PostInitializeComponents.
    SetCharacterMovement(CreateDefaultSubobject<UCombatCharacterMoveComp>("Movement"));
    DefaultAIBehavior = UAICombatBehavior::StaticClass();
    DefaultAISwapBehavior = UAICombatSwapBehavior::StaticClass();
}

void ACombatCharacter::PostInitializeComponents() {
    Super::PostInitializeComponents();
    // A combat component that was set earlier is kept, and only a fighter without one gets the
    // plain class. InitializeForCombat and OnEnteredRing use the active component without a null
    // check.
    if (!CombatComponent) SetCombatComponent(NewObject<UCombatComponent>(this));
}

void ACombatCharacter::Tick(float DeltaSeconds) {
    // The end of a super move and the health regeneration run even while the fight is paused.
    // Stun, active time, swap cooldown and the current attack stand still then. Without a game
    // mode IsFightPaused says yes, so they stand still there too.
    TickSuperMoveEnd();
    TickHealthRegen(DeltaSeconds);
    if (!IsFightPaused()) {
        TickStun(DeltaSeconds);
        if (IsActiveInFight()) MatchStats.TotalTimeActive += DeltaSeconds;
        // The last step may go below zero: 0.01 left minus a frame of 0.016 gives -0.006, and the
        // countdown stops there. Readers must therefore test for "not above zero" and not for
        // zero.
        if (SwapCooldownRemaining > 0.0f) SwapCooldownRemaining -= DeltaSeconds;
        if (UCombatAttackBase* Current = GetCurrentAttack()) Current->TickAttack(DeltaSeconds);
    }
    Super::Tick(DeltaSeconds);
}

void ACombatCharacter::InitializeForCombat() {
    // The flag goes up before anything else, because AddAttack reads it. Attacks that are here
    // already are initialized by InitializeAttacks below, and those that arrive later by
    // AddAttack.
    m_bInitializedForCombat = true;
    GetActiveCombatComponent()->OnInitializeForCombat();
    ApplyMaxHealthBuffs();
    RecalculateBuffStats();
    RestoreDefaultMaterial();
    InitializeAttacks();
    ResetAllPropsVisibility();
    FitPropsToBody();
    ScriptInitializeForCombat();
}

void ACombatCharacter::ApplyMaxHealthBuffs() {
    // The result is written back into HealthMax, so a second call would add the buffs again. With
    // 1000 health, a share of 0.25 and a flat 50, the first call gives 50 + 1.25 * 1000 = 1300,
    // and another would give 1675. Health is filled up to the new maximum, and fractions are cut
    // off.
    const float Scale = 1.0f + SumBuffs(*this, &UBuffComponent::GetHealthPercent);
    const float Flat = SumBuffs(*this, &UBuffComponent::GetHealthFlat);
    // A fighter who started without health could never be knocked out, and the fight would never end.
    Health = HealthMax = std::max(TruncToInt(Flat + Scale * static_cast<float>(HealthMax)), 1);
}

void ACombatCharacter::OnEnteredRing() {
    SetHiddenWithProps(false);
    GetActiveCombatComponent()->ResetState();
}

void ACombatCharacter::OnCombatStarted() {
    // The buffs hear of the start before the fighter's script does, so the script sees whatever
    // they have changed.
    ForEachBuff(&UBuffComponent::OnCombatStarted);
    ScriptOnCombatStarted();
}

void ACombatCharacter::SetCombatActive(bool bActive) {
    Super::SetCombatActive(bActive);
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.SetCombatActive(bActive); });
}

void ACombatCharacter::SetActorHiddenInGame(bool bNewHidden) {
    Super::SetActorHiddenInGame(bNewHidden);
    for (UParticleSystemComponent* Trait : TraitParticleSysComp) {
        // Showing the fighter starts its trait effects again. Hiding it does not stop them here.
        if (Trait && !bNewHidden) Trait->Activate();
    }
    ForEachBuff([&](UBuffComponent& Buff) { Buff.SetManagedEffectsActive(bNewHidden); });
}

void ACombatCharacter::SetPermanentCustomTimeDilation(float Dilation) {
    Super::SetPermanentCustomTimeDilation(Dilation);
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.SetPermanentCustomTimeDilation(Dilation); });
}

void ACombatCharacter::ApplyTempCustomTimeDilation(float Dilation) {
    Super::ApplyTempCustomTimeDilation(Dilation);
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.ApplyTempCustomTimeDilation(Dilation); });
}

AAICombatController* ACombatCharacter::SpawnAIController() {
    AAICombatController* Controller =
        GetWorld()->SpawnActor<AAICombatController>(AAICombatController::StaticClass(), GetActorLocation(),
                                                    GetActorRotation(), {.Owner = this, .Instigator = GetInstigator()});
    // The controller takes over the fighter at once. If the spawn fails, nobody possesses the
    // fighter and the caller gets null.
    if (Controller) Controller->Possess(this);
    return Controller;
}

bool ACombatCharacter::IsFightOver() const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    // Without a game mode the fight counts as over, so CanStartAttack refuses and no projectile is
    // fired.
    return !GameMode || GameMode->IsCombatOver();
}

bool ACombatCharacter::IsFightPaused() const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    return !GameMode || GameMode->GetIsCombatPaused();
}

// The caller names the HUD method to use, and bIsPlayerCharacter tells it the side. A fighter who
// is not active in the fight shows nothing.
void ACombatCharacter::ShowStatusMessage(void (IFightHUD::*Show)(bool)) const {
    IFightHUD* HUD = GetGameHUD();
    if (HUD && IsActiveInFight()) (HUD->*Show)(bIsPlayerCharacter);
}

const FCharacterGlobalData& ACombatCharacter::GetGlobalData() const {
    // The fallback is static because the method returns a reference, which must stay valid after
    // the call.
    static const FCharacterGlobalData Defaults;
    const UCharacterLibrary* Library = GetCharacterLibrary();
    return Library ? Library->GetCharacterGlobalData() : Defaults;
}

bool ACombatCharacter::IsActiveTeamCharacter() const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    // This does not ask whether the fighter is alive, whereas GetActiveTeamCharacter gives null
    // for one who is knocked out.
    return GameMode && GameMode->GetActiveCharacter(bIsPlayerCharacter) == this;
}

bool ACombatCharacter::IsLastActive() const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    return GameMode && GameMode->IsLastActive(this);
}

ACombatCharacter* ACombatCharacter::GetActiveTeamCharacter() const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    ACombatCharacter* InRing = GameMode ? GameMode->GetActiveCharacter(bIsPlayerCharacter) : nullptr;
    return InRing && InRing->IsAlive() ? InRing : nullptr;
}

FFighterList ACombatCharacter::GetTeammates() const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    return GameMode ? GameMode->GetTeamOf(this) : FFighterList();
}

FFighterList ACombatCharacter::GetEnemyCharacters() const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    // The flag is turned round to ask for the other side's list: a player's fighter asks with
    // false, an opponent with true.
    return GameMode ? GameMode->GetTeamList(!bIsPlayerCharacter) : FFighterList();
}

bool ACombatCharacter::HasCharacterTag(FName Tag) const {
    return HasElement(CharacterTags, Tag);
}

bool ACombatCharacter::IsFemale() const {
    return HasCharacterTag(BodyTag::Female);
}

bool ACombatCharacter::IsBoss() const {
    // The large boss tag does not count here. A fighter that carries only that tag is a large boss
    // but not a boss.
    return HasCharacterTag(BodyTag::Boss) || HasCharacterTag(BodyTag::MiniBoss);
}

bool ACombatCharacter::IsLargeBoss() const {
    return HasCharacterTag(BodyTag::LargeBoss);
}

ESkeletalMeshType ACombatCharacter::GetMeshType() const {
    // Without a visual template the fighter counts as a small male.
    return VisualTemplate ? VisualTemplate->MeshType : ESkeletalMeshType::SmallMale;
}
