/*
 * Runs a hazard from its placing to its removal. InitializeHazard fixes the numbers for its level
 * and placer, after which each Tick looks for fighters in reach, lets the effects fall on them and
 * counts down the life span. TouchFighters turns distance into enter, inside and exit calls, with
 * one slot per side for the fighter currently affected. A lingering hazard applies its effects on
 * entry and at intervals, and its disabling buffs last until the fighter leaves. Swaps and EndPlay
 * release fighters through RemoveAffectedCharacter, so those buffs come off with them.
 */
#include "Combat/Hazards/HazardBase.h"

#include "Combat/DamageTypes.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "Core/Random.h"
#include "Effects/DisablingBuffs.h"
#include "World/Audio/AudioComponent.h"
#include "World/GameplayStatics.h"
#include "World/Visual/MeshComponent.h"
#include "World/Visual/Particles.h"

namespace {

// Seconds between two rounds of effects on a fighter who stays inside a lingering hazard.
constexpr float LingeringInterval = 1.0f;

}  // namespace

REFLECT(AHazardBase) {
    ABSTRACT();
    FIELDS(StaticMeshComponent, CanBeJumped, EffectTypes, UseRandomEffect, Damage, HealAmount, PowerDrainAmount,
           PowerDrainAmountPerLevel, Duration, DurationPerLevel, SpecialsAffected, CharactersAffected, LifeSpan,
           LifeSpanPerLevel, EffectRange);
    FIELDS(SpawnPartSystem, LoopingPartData, WarningPartData, HitPartData, ExpirePartSystem, SpawnSound, LoopingSound,
           ExpireSound, AIStrategy, AIPlacementDistance, LoopingPartSystem, WarningPartSystem, LoopingAudio,
           PlayerAffected, AIAffected, DamageTypeClass);
}

AHazardBase::AHazardBase() {
    RootComponent = StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>("StaticMeshComponent0");
    // The default for damage dealt by a hazard. Subclasses put a damage-over-time type in its
    // place.
    HazardDamageEvent.DamageTypeClass = UDamageTypeHazard::StaticClass();
}

// ---- Life

void AHazardBase::InitializeHazard(int32 Level) {
    HazardLevel = Level;
    PlayOnce(SpawnPartSystem, SpawnSound);
    StartLoops(LoopingPartData, WarningPartData, LoopingSound);
    // The draw must come before bHasHealingEffect is worked out below, or a hazard that lost its
    // healing in the draw would still count as a healing one.
    KeepRandomEffect(EffectTypes);

    // The fields are changed in place, so a second call would scale them again. Damage and healing
    // follow the placer's special scale, while the other amounts grow by a fixed step per level.
    Damage *= GetSpecialScale();
    HealAmount *= GetSpecialScale();
    PowerDrainAmount += PowerDrainAmountPerLevel * float(Level);
    Duration += DurationPerLevel * float(Level);
    // A total of zero means no time limit, since Tick counts down only a positive remainder.
    RemainingLifeSpan = LifeSpan + LifeSpanPerLevel * float(Level);
    bHasHealingEffect = HasElement(EffectTypes, EHazardEffectType::Healing);
}

float AHazardBase::GetSpecialScale() const {
    const auto* Placer = Cast<ACombatCharacter>(GetOwner());
    // A hazard whose owner is not a fighter keeps its damage and healing unscaled.
    return Placer ? Placer->GetCurrentSpecialScale() : 1.0f;
}

void AHazardBase::KeepRandomEffect(std::vector<EHazardEffectType>& Effects) const {
    // Cuts the list down to a single entry, so the same effect is used for the rest of the
    // hazard's life. An empty list stays empty.
    if (UseRandomEffect && !Effects.empty()) Effects = {Effects[RandIndex(std::ssize(Effects))]};
}

// False during a super cinematic, which freezes both the effects and the life span. It also makes
// sure there is a game mode, which ChooseFighters dereferences without a check.
bool AHazardBase::IsRunning() const {
    const ACombatGameMode* Fight = ACombatGameMode::Get(this);
    return Fight && !Fight->bSuperCinematicPlaying && !IsActorBeingDestroyed();
}

void AHazardBase::Tick(float DeltaSeconds) {
    Super::Tick(DeltaSeconds);
    if (!IsRunning()) return;

    // A healing hazard can't be evaded, so jumping over it does not cost a fighter the healing.
    // bTriggered keeps later touches from triggering it again.
    if (TouchFighters(DeltaSeconds, !bHasHealingEffect) && !bTriggered) Trigger();
    // Asked a second time because touching or triggering may have destroyed the hazard or started
    // a cinematic. The test for a positive remainder comes before the subtraction, so a hazard
    // without a time limit never begins to count.
    if (IsRunning() && RemainingLifeSpan > 0.0f && (RemainingLifeSpan -= DeltaSeconds) < CombatEpsilon) {
        // The closing effect and sound belong to running out of time. A hazard destroyed by its
        // trigger goes without them.
        Expire();
        Destroy();
    }
}

void AHazardBase::Trigger() {
    if (IsActorBeingDestroyed()) return;
    TriggerHazard();
    if (ShouldDestroyOnTrigger()) Destroy();
}

void AHazardBase::Expire() {
    PlayOnce(ExpirePartSystem, ExpireSound);
}

void AHazardBase::EndPlay(EEndPlayReason Reason) {
    if (ACombatGameMode* Fight = ACombatGameMode::Get(this)) Fight->RemoveSpawnedHazard(this);
    StopLoops();
    // Any buff held for a fighter still inside has no duration of its own, so it has to be taken
    // off before the hazard is gone.
    RemoveAffectedCharacter(PlayerAffected);
    RemoveAffectedCharacter(AIAffected);
    Super::EndPlay(Reason);
}

// ---- Who is in reach

FFighterList AHazardBase::ChooseFighters() const {
    const ACombatGameMode& Fight = *ACombatGameMode::Get(this);
    auto* Placer = Cast<ACombatCharacter>(GetOwner());
    // The one choice that works without a placer. The others are relative to the fighter who owns
    // the hazard, and without one they reach nobody.
    if (CharactersAffected == EHazardCharactersAffected::Everyone) {
        return {Fight.GetActivePlayerCharacter(), Fight.GetActiveAICharacter()};
    }
    if (!Placer) return {};

    switch (CharactersAffected) {
        // Means the active fighter on the placer's side, not the whole team, and that may be the
        // placer itself.
        case EHazardCharactersAffected::TeammatesOnly: return {Fight.GetActiveCharacter(Placer->IsPlayerCharacter())};
        case EHazardCharactersAffected::SelfOnly: return {Placer};
        case EHazardCharactersAffected::EnemiesOnly: return {Fight.GetActiveCharacter(!Placer->IsPlayerCharacter())};
        default: return {};
    }
}

bool AHazardBase::IsInReach(const ACombatCharacter& Fighter, bool bCanBeEvaded) const {
    // Height is ignored, and the edge itself is outside. With an EffectRange of 50, an offset of
    // 30 by 40 gives exactly 50 and is out of reach.
    if ((Fighter.GetActorLocation() - GetActorLocation()).Size2D() >= EffectRange) return false;
    // A jump attack helps only against a hazard that can be jumped, while a fighter who is
    // unhittable by this hazard evades it in any case.
    return !bCanBeEvaded || !((CanBeJumped && Fighter.IsPerformingJumpAttack()) || Fighter.IsUnhittableByHazard(this));
}

// Returns whether anybody was in reach, which is what the callers use to trigger the hazard.
bool AHazardBase::TouchFighters(float DeltaSeconds, bool bCanBeEvaded) {
    bool bAnyInReach = false;
    for (ACombatCharacter* Fighter : ChooseFighters()) {
        // The hazard is checked for each fighter, since effects on the first may already have
        // destroyed it.
        if (!Fighter || !Fighter->IsAlive() || IsActorBeingDestroyed()) continue;

        const bool IsPlayer = Fighter->IsPlayerCharacter();
        TObjectPtr<ACombatCharacter>& Affected = GetAffected(IsPlayer);
        if (!IsInReach(*Fighter, bCanBeEvaded)) {
            // An empty slot is passed on as null, which RemoveAffectedCharacter ignores.
            RemoveAffectedCharacter(Affected);
            continue;
        }

        bAnyInReach = true;
        // The slot is filled before the call, because AddDisablingBuff gives a lasting buff only
        // to the fighter found in it.
        if (!Affected) OnCharacterEnter(*(Affected = Fighter), IsPlayer);
        // Entering may have forced the fighter out of the ring.
        if (Affected) OnCharacterInside(*Fighter, IsPlayer, DeltaSeconds);
    }
    return bAnyInReach;
}

// Can be called with anyone: null or a fighter who is in neither slot changes nothing. The exit
// call comes before the slot is cleared.
void AHazardBase::RemoveAffectedCharacter(ACombatCharacter* Fighter) {
    for (const bool IsPlayer : {true, false}) {
        if (!Fighter || GetAffected(IsPlayer) != Fighter) continue;
        OnCharacterExit(*Fighter, IsPlayer);
        GetAffected(IsPlayer) = nullptr;
    }
}

void AHazardBase::OnCharacterEnter(ACombatCharacter& Fighter, bool IsPlayer) {
    GetStay(IsPlayer).CurrentTickTime = 0.0f;
    // The first round falls at once on entry, and the clock set to zero above then measures the
    // wait for the next.
    if (IsLingering()) ApplyEffects(Fighter);
}

void AHazardBase::OnCharacterInside(ACombatCharacter& Fighter, bool IsPlayer, float DeltaSeconds) {
    float& Time = GetStay(IsPlayer).CurrentTickTime;
    if (!IsLingering() || (Time += DeltaSeconds) < LingeringInterval) return;
    // Subtracting keeps the surplus. With ticks of 0.4 the clock reads 0.4, 0.8, 1.2, so the
    // effects fall on the third and 0.2 is carried over. A single tick gives one round at most,
    // however long it was.
    Time -= LingeringInterval;
    ApplyEffects(Fighter);
}

void AHazardBase::OnCharacterExit(ACombatCharacter&, bool IsPlayer) {
    // The list is emptied before the first buff is destroyed, so nothing that runs meanwhile finds
    // a buff in it that is on its way out. Entries can be null, as AddDisablingBuff stores what it
    // gets.
    for (UBuffComponent* Buff : std::exchange(GetStay(IsPlayer).AppliedBuffs, {})) {
        if (Buff) Buff->DestroyComponent();
    }
}

// ---- The effects

void AHazardBase::ApplyEffects(ACombatCharacter& Fighter) {
    if (!Fighter.IsAlive()) return;
    for (const EHazardEffectType Effect : EffectTypes) {
        // Checked before each effect because an earlier one in the list, such as damage, may have
        // killed the fighter.
        if (Fighter.IsAlive()) ApplyEffect(Effect, Fighter);
    }
    Fighter.AttachParticleSystem(HitPartData);
}

void AHazardBase::ApplyEffect(EHazardEffectType Effect, ACombatCharacter& Fighter) {
    auto* Placer = Cast<ACombatCharacter>(GetOwner());
    switch (Effect) {
        case EHazardEffectType::Damage:
            // Marked as pre-scaled because InitializeHazard has already multiplied the amount by
            // the placer's scale. The same goes for the healing below.
            Fighter.TakeCombatDamage(Damage, HazardDamageEvent, Placer, DamageMask::PreScaled);
            break;
        case EHazardEffectType::Healing:
            Fighter.HealCharacter({UHealTypeHazard::StaticClass()}, Placer, HealMask::PreScaled, HealAmount);
            break;
        case EHazardEffectType::Stun:
            // Without a placer there is no bonus, and the stun lasts for Duration alone.
            Fighter.SetStunned(Duration +
                               (Placer ? Placer->GetStunDurationBonus({HazardDamageEvent, Placer, &Fighter}) : 0.0f));
            break;
        case EHazardEffectType::PowerDrain: Fighter.PerformPowerDrain(PowerDrainAmount); break;
        case EHazardEffectType::Cripple: ApplyCripple(Fighter); break;
        case EHazardEffectType::Snare: ApplySnare(Fighter); break;
        case EHazardEffectType::ForceOut: Fighter.ForceToSwapOut(); break;
        case EHazardEffectType::AutoMovement: ApplyAutoMovement(Fighter); break;
        default: break;
    }
}

void AHazardBase::ApplyCripple(ACombatCharacter& Fighter) {
    // Null when the fighter already has this buff from the hazard, and then there is nothing to
    // set up.
    if (auto* Buff = Cast<UBuff_DisableAttacks>(AddDisablingBuff(Fighter, UBuff_DisableAttacks::StaticClass()))) {
        Buff->AddAttacksToDisable(SpecialsAffected);
        Buff->SetDisplayInHUD(true);
    }
}

void AHazardBase::ApplySnare(ACombatCharacter& Fighter) {
    if (UBuffComponent* Buff = AddDisablingBuff(Fighter, UBuff_DisableSwap::StaticClass())) Buff->SetDisplayInHUD(true);
}

void AHazardBase::ApplyAutoMovement(ACombatCharacter& Fighter) {
    AddDisablingBuff(Fighter, UBuff_DisableAutoMovement::StaticClass());
}

// Gives a one-time hazard's buff a duration, but ties a lingering hazard's buff to the stay, to be
// removed by OnCharacterExit. Null means no new buff, so callers must check.
UBuffComponent* AHazardBase::AddDisablingBuff(ACombatCharacter& Fighter, TSubclassOf<UBuffComponent> BuffClass) {
    if (!IsLingering()) {
        UBuffComponent* Buff = Fighter.AddHazardBuff(BuffClass);
        if (Buff) Buff->SetDuration(Duration);
        return Buff;
    }

    // A buff without a duration must go only to a fighter whose leaving will take it off again.
    const bool IsPlayer = Fighter.IsPlayerCharacter();
    auto& Held = GetStay(IsPlayer).AppliedBuffs;
    const auto IsTheSame = [&](const UBuffComponent* Buff) { return Buff && Buff->IsA(BuffClass); };
    // An earlier effect in the same round, such as ForceOut, may have emptied the slot. The second
    // test keeps repeated rounds from stacking: one buff of a class is held per stay.
    if (GetAffected(IsPlayer) != &Fighter || std::ranges::any_of(Held, IsTheSame)) return nullptr;
    return Held.emplace_back(Fighter.AddHazardBuff(BuffClass));
}

// ---- Looks and sounds

void AHazardBase::PlayOnce(UParticleSystem* Effect, USoundBase* Sound) {
    UGameplayStatics::SpawnEmitterAtLocation(this, Effect, GetActorLocation(), GetActorRotation());
    UGameplayStatics::PlaySound2D(Sound);
}

void AHazardBase::StartLoops(const FParticleSystemAttachData& Looping, const FParticleSystemAttachData& Warning,
                             USoundBase* Sound) {
    const auto Attach = [&](const FParticleSystemAttachData& Data) {
        return UGameplayStatics::SpawnEmitterAttached(Data.PartSystem, StaticMeshComponent, Data.BoneSocketAttachName,
                                                      Data.EffectOffset, Data.EffectRotation);
    };
    // The loops replace what these fields held, so a running set has to be stopped first or
    // nothing here could reach it any more.
    LoopingPartSystem = Attach(Looping);
    WarningPartSystem = Attach(Warning);
    LoopingAudio = UGameplayStatics::SpawnSoundAttached(Sound, StaticMeshComponent);
}

void AHazardBase::StopLoops() {
    if (LoopingPartSystem) LoopingPartSystem->DestroyComponent();
    if (WarningPartSystem) WarningPartSystem->DestroyComponent();
    if (LoopingAudio) LoopingAudio->DestroyComponent();
}

void AHazardBase::SetHiddenForCinematic(bool bHide) {
    SetActorHiddenInGame(bHide);
    // The loop is muted rather than stopped, so it goes on when the cinematic ends.
    if (LoopingAudio) LoopingAudio->SetVolumeMultiplier(bHide ? 0.0f : 1.0f);
}
