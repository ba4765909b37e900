#include "Effects/BuffComponent.h"

#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "World/Audio/Sound.h"
#include "World/Visual/Material.h"
#include "World/Visual/Particles.h"

REFLECT(FTriggerOnSpecialData) {
    FIELDS(AttackType, Chance);
}

REFLECT(FTriggerOnDamageData) {
    FIELDS(AttackTypes, AttackResults, bCritOnly, Chance, HealthThreshold);
}

REFLECT(FTriggerOnHealthValuesData) {
    FIELDS(BuffValue, HealthThreshold);
}

REFLECT(UBuffComponent) {
    FIELDS(ManagedComponents, EndPartEffect, EndSoundCue, ManagedMaterial, PositiveText, NegativeText);
    FUNCTIONS(SetBuffValue, GetBuffValue, SetDisplayInHUD, AddManagedEffectComponent, SetManagedCharacterMaterial,
              GetSourceDescription, MatchesSourceDescription);
    FUNCTIONS(SetDuration, SetExpiresInXNumberOfHits, SetExpiresInXNumberOfSpecialHits,
              SetExpiresInXNumberOfSupermoveHits, SetExpiresInXNumberOfAttacks, SetExpiresInXNumberOfApplications,
              SetExpiresOnAnimEnd, SetExpiresOnSpecialAttackEnd, SetExpiresOnSuperMoveEnd, SetExpiresOnSwapOut,
              SetExpiresOnComboEnd);
    FUNCTIONS(SetExpiresOnEnemyComboEnd, SetExpiresOnEnemySpecialAttack1End, SetExpiresOnEnemySpecialAttack2End,
              SetExpiresOnEnemySpecialAttack3End, SetExpiresOnEnemySpecialAttackEnd, SetExpiresOnEnemySuperMoveEnd);
    FUNCTIONS(SetTriggerCooldown, SetTriggerDuration, SetNumberOfTriggerEvents, SetTriggerOnComboStart,
              SetTriggerOnSwapIn, SetTriggerOnOpponentSwapOut, AddTriggerOnSpecialStart, AddTriggerOnSpecialEnd,
              AddTriggerOnAttackHit, AddTriggerOnDamageTaken, SetTriggerOnHealth);
}

UBuffComponent::UBuffComponent() {
    TickGroup = ETickGroup::Late;
}

ACombatCharacter* UBuffComponent::GetOwnerFighter() const {
    return GetOwner<ACombatCharacter>();
}

bool UBuffComponent::MatchesSourceDescription(const FGameModifierSourceDescription& InSourceDescription) const {
    return SourceDescription.SourceType == InSourceDescription.SourceType &&
           SourceDescription.SourceName == InSourceDescription.SourceName &&
           SourceDescription.SourceID == InSourceDescription.SourceID &&
           SourceDescription.Instigator.Get() == InSourceDescription.Instigator.Get();
}

bool UBuffComponent::AddStack() {
    if (MaxStacks > 0 && StackCount >= MaxStacks) return false;
    ++StackCount;
    return true;
}

bool UBuffComponent::RemoveStack() {
    if (StackCount < 2) return false;
    --StackCount;
    return true;
}

// ---- On and off

bool UBuffComponent::IsActive() const {
    const ACombatCharacter* Owner = GetOwnerFighter();
    if (SourceDescription.SourceType == EGameModifierSourceType::Passive && Owner && !Owner->GetPassivesEnabled()) {
        return false;
    }
    return bTriggered || !HasPendingTriggers();
}

void UBuffComponent::Activate(bool bReset) {
    Super::Activate(bReset);
    if (IsBeingDestroyed() || bTriggered || !HasPendingTriggers() || CooldownRemaining > 0.0f) return;

    bTriggered = true;
    TriggerTimeRemaining = TriggerDuration;
    CooldownRemaining = TriggerCooldown;
    Hits.Count = Attacks.Count = 0;
    ++TriggerCount;
    if (bDisplayInHUD) ShowIcon();
    SetManagedEffectsVisible(true);
}

void UBuffComponent::Deactivate() {
    const bool bWasFiring = std::exchange(bTriggered, false);
    if (!HasPendingTriggers()) {
        DestroyComponent();
    } else if (bWasFiring) {
        TriggerTimeRemaining = 0.0f;
        SetManagedEffectsVisible(false);
        if (bDisplayInHUD) HideIcon();
    }
    Super::Deactivate();
}

void UBuffComponent::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    const ACombatGameMode* Fight = ACombatGameMode::Get(this);
    if (Fight && Fight->GetIsCombatPaused()) return;

    if (Duration > CombatEpsilon) {
        if (ElapsedTime <= Duration) {
            ElapsedTime += DeltaTime;
        } else if (bTriggered) {
            NumberOfTriggerEvents = 0;  // The running firing is the last.
        } else {
            return DestroyComponent();
        }
    }
    if (TriggerTimeRemaining > 0.0f && (TriggerTimeRemaining -= DeltaTime) <= 0.0f) Deactivate();
    if (CooldownRemaining > 0.0f) CooldownRemaining -= DeltaTime;
}

float UBuffComponent::GetRemainingFraction() const {
    if (bTriggered && TriggerDuration > CombatEpsilon) return Clamp(TriggerTimeRemaining / TriggerDuration, 0.0f, 1.0f);
    return Duration > CombatEpsilon ? Clamp(1.0f - ElapsedTime / Duration, 0.0f, 1.0f) : 1.0f;
}

void UBuffComponent::OnComponentDestroyed() {
    if (bDisplayInHUD) HideIcon();
    for (UActorComponent* Managed : std::exchange(ManagedComponents, {})) {
        if (Managed) Managed->DestroyComponent();
    }
    ACombatCharacter* Owner = GetOwnerFighter();
    if (Owner && Owner->IsAlive() && !Owner->IsActorBeingDestroyed()) PlayEndEffects(*Owner);
    SetManagedCharacterMaterial(nullptr);
    Super::OnComponentDestroyed();
}

// ---- Expiries

void UBuffComponent::FEnemyEndExpiry::Set(bool bNeedsHit) {
    bMustTakeDamageFirst = bNeedsHit;
    bArmed |= !bNeedsHit;
}

bool UBuffComponent::FEnemyEndExpiry::ArmByHit() {
    bArmed |= bMustTakeDamageFirst;
    return bMustTakeDamageFirst;
}

void UBuffComponent::SetExpiresInXNumberOfHits(int32 InNumberOfHits) {
    Hits.Limit = InNumberOfHits;
}
void UBuffComponent::SetExpiresInXNumberOfSpecialHits(int32 InNumberOfHits) {
    SpecialHits = {InNumberOfHits};
}
void UBuffComponent::SetExpiresInXNumberOfSupermoveHits(int32 InNumberOfHits) {
    SupermoveHits = {InNumberOfHits};
}
void UBuffComponent::SetExpiresInXNumberOfAttacks(int32 InNumberOfAttacks) {
    Attacks.Limit = InNumberOfAttacks;
}
void UBuffComponent::SetExpiresInXNumberOfApplications(int32 InNumberOfApplications) {
    Applications.Limit = InNumberOfApplications;
}

void UBuffComponent::SetExpiresOnEnemySpecialAttackEnd(bool MustTakeDamageFirst) {
    for (FEnemyEndExpiry* Expiry : {&EnemySpecial1End, &EnemySpecial2End, &EnemySpecial3End})
        Expiry->Set(MustTakeDamageFirst);
}

void UBuffComponent::CountTowardsExpiry(FCountedExpiry& Expiry) {
    if (Expiry.Limit && ++Expiry.Count >= *Expiry.Limit) Deactivate();
}

UBuffComponent::FEnemyEndExpiry* UBuffComponent::FindEnemyEndExpiry(ECombatAttackType Type) {
    switch (Type) {
        case ECombatAttackType::SpecialAttack1: return &EnemySpecial1End;
        case ECombatAttackType::SpecialAttack2: return &EnemySpecial2End;
        case ECombatAttackType::SpecialAttack3: return &EnemySpecial3End;
        case ECombatAttackType::SuperMove: return &EnemySuperMoveEnd;
        default: return nullptr;
    }
}

void UBuffComponent::ArmEnemyEndExpiry(ECombatAttackType Type) {
    // A buff that counts hits is not armed by the first special.
    const bool bCountsInstead = Type == ECombatAttackType::SpecialAttack1 && Hits.Limit.value_or(0) != 0;
    FEnemyEndExpiry* OfSpecial = bCountsInstead ? nullptr : FindEnemyEndExpiry(Type);
    if (!OfSpecial || !OfSpecial->ArmByHit()) EnemyComboEnd.ArmByHit();
}

// ---- Triggers

void UBuffComponent::SetNumberOfTriggerEvents(int32 InNumOfEvents) {
    NumberOfTriggerEvents = InNumOfEvents;
    TriggerCount = 0;
}

void UBuffComponent::SetTriggerOnComboStart(bool InTriggerOnComboStart, float Chance) {
    ComboStartChance = InTriggerOnComboStart ? std::optional(Chance) : std::nullopt;
}

void UBuffComponent::SetTriggerOnSwapIn(bool InTriggerOnSwapIn, float Chance) {
    SwapInChance = InTriggerOnSwapIn ? std::optional(Chance) : std::nullopt;
}

void UBuffComponent::SetTriggerOnOpponentSwapOut(bool InTriggerOnOpponentSwapOut, float Chance) {
    OpponentSwapOutChance = InTriggerOnOpponentSwapOut ? std::optional(Chance) : std::nullopt;
}

bool UBuffComponent::HasPendingTriggers() const {
    if (NumberOfTriggerEvents != -1 && TriggerCount >= NumberOfTriggerEvents) return false;
    return ComboStartChance || SwapInChance || OpponentSwapOutChance || !SpecialStartTriggers.empty() ||
           !SpecialEndTriggers.empty() || !AttackHitTriggers.empty() || !DamageTakenTriggers.empty() ||
           !HealthTriggers.empty();
}

void UBuffComponent::RollTrigger(std::optional<float> Chance, ERollPasses Passes) {
    if (Chance && RollChance(*Chance, Passes)) Activate();
}

void UBuffComponent::RollSpecialTriggers(const std::vector<FTriggerOnSpecialData>& Triggers, ECombatAttackType Type) {
    for (const FTriggerOnSpecialData& Trigger : Triggers) {
        if (Trigger.AttackType == Type) RollTrigger(Trigger.Chance, ERollPasses::AtMostChance);
    }
}

void UBuffComponent::RollDamageTriggers(const std::vector<FTriggerOnDamageData>& Triggers, const FCombatHit& Hit) {
    const EAttackResult Result = Hit.Attacker ? Hit.Attacker->GetLastAttackResult() : EAttackResult::None;
    for (const FTriggerOnDamageData& Trigger : Triggers) {
        if (!Trigger.AttackTypes.empty() && !HasElement(Trigger.AttackTypes, Hit.Event.AttackType)) continue;
        if (!Trigger.AttackResults.empty() && !HasElement(Trigger.AttackResults, Result)) continue;
        if ((Trigger.bCritOnly && !Hit.bCrit) || !RollChance(Trigger.Chance, ERollPasses::AtMostChance)) continue;

        const bool bTooHealthy =
            Trigger.HealthThreshold > 0.0f && Hit.Victim && Hit.Victim->GetHealthPercentage() > Trigger.HealthThreshold;
        if (!bTooHealthy) Activate();
    }
}

// ---- Hooks

void UBuffComponent::OnAddedToFighter() {
    if (bDisplayInHUD && !HasPendingTriggers()) ShowIcon();
}

void UBuffComponent::OnSwapOut() {
    if (bExpiresOnAnimEnd || bExpiresOnSpecialAttackEnd || bExpiresOnSwapOut) {
        Deactivate();
    } else if (bDisplayInHUD) {
        HideIcon();
    }
}

void UBuffComponent::OnSwapIn() {
    if (bDisplayInHUD && IsActive()) ShowIcon();
    RollTrigger(SwapInChance);
}

void UBuffComponent::OnOpponentSwappedOut(ACombatCharacter*, ACombatCharacter*) {
    RollTrigger(OpponentSwapOutChance);
}

void UBuffComponent::OnComboStarted() {
    RollTrigger(ComboStartChance);
}

void UBuffComponent::OnComboEnded() {
    if (bExpiresOnComboEnd) Deactivate();
}

void UBuffComponent::OnEnemyComboEnded() {
    if (EnemyComboEnd.bArmed) Deactivate();
}

void UBuffComponent::OnSpecialStarted(ECombatAttackType Type) {
    RollSpecialTriggers(SpecialStartTriggers, Type);
}

void UBuffComponent::OnSpecialEnded(ECombatAttackType Type) {
    // The super's expiry comes before the end triggers too, or it would end the firing that they start.
    if (bExpiresOnSpecialAttackEnd || (bExpiresOnSuperMoveEnd && Type == ECombatAttackType::SuperMove)) Deactivate();
    RollSpecialTriggers(SpecialEndTriggers, Type);
}

void UBuffComponent::OnEnemySpecialEnded(ECombatAttackType Type) {
    FEnemyEndExpiry* Expiry = FindEnemyEndExpiry(Type);
    if (Type == ECombatAttackType::SuperMove || !Expiry || !Expiry->bArmed) return;

    if (!SpecialHits.Limit || ++SpecialHits.Count >= *SpecialHits.Limit) {
        Deactivate();
    } else if (Expiry->bMustTakeDamageFirst) {
        Expiry->bArmed = false;
    }
}

void UBuffComponent::OnEnemySuperMoveEnded() {
    if (!EnemySuperMoveEnd.bArmed) return;
    SupermoveHits.Limit ? CountTowardsExpiry(SupermoveHits) : Deactivate();
}

void UBuffComponent::OnAttackHit(const FCombatHit& Hit) {
    CountTowardsExpiry(Attacks);
    RollDamageTriggers(AttackHitTriggers, Hit);
}

void UBuffComponent::OnHit(const FCombatHit& Hit) {
    OnHitApplied(Hit);
    ArmEnemyEndExpiry(Hit.Event.AttackType);
    RollDamageTriggers(DamageTakenTriggers, Hit);
    UBuffComponent::OnHealthChanged();
}

void UBuffComponent::OnHitApplied(const FCombatHit&) {
    CountTowardsExpiry(Hits);
}

void UBuffComponent::OnHealthChanged() {
    const ACombatCharacter* Owner = GetOwnerFighter();
    if (HealthTriggers.empty() || !Owner) return;
    if (Owner->GetHealthPercentage() < HealthTriggers.front().HealthThreshold) return Deactivate();

    Activate();
    SetBuffValue(HealthTriggers.back().BuffValue);
}

void UBuffComponent::OnOwnerAnimEnded() {
    if (bExpiresOnAnimEnd) Deactivate();
}

// ---- Display

void UBuffComponent::SetDisplayInHUD(bool InDisplay, bool InDisplayMessage) {
    bDisplayMessage = InDisplayMessage;
    if (std::exchange(bDisplayInHUD, InDisplay) == InDisplay || HasPendingTriggers()) return;
    InDisplay ? ShowIcon() : HideIcon();
}

FText UBuffComponent::GetDisplayText() const {
    return IsNegativeEffect() ? NegativeText : PositiveText;
}

void UBuffComponent::ShowIcon() {
    const ACombatCharacter* Owner = GetOwnerFighter();
    IFightHUD* HUD = Owner && Owner->IsActiveInFight() ? Owner->GetGameHUD() : nullptr;
    if (!HUD) return;

    HUD->AddBuffIcon(this, Owner->IsPlayerCharacter());
    const FText Text = GetDisplayText();
    if (bDisplayMessage && !Text.IsEmpty()) HUD->ShowStatusText(Owner->IsPlayerCharacter(), Text);
}

void UBuffComponent::HideIcon() {
    const ACombatCharacter* Owner = GetOwnerFighter();
    if (IFightHUD* HUD = Owner ? Owner->GetGameHUD() : nullptr) HUD->RemoveBuffIcon(this, Owner->IsPlayerCharacter());
}

void UBuffComponent::AddManagedEffectComponent(UActorComponent* InActorComp) {
    if (!InActorComp) return;
    ManagedComponents.emplace_back(InActorComp);
    if (HasPendingTriggers() && !IsActive()) SetManagedEffectsVisible(false);
}

void UBuffComponent::SetManagedEffectsVisible(bool bVisible) {
    for (UActorComponent* Managed : ManagedComponents) {
        if (auto* Effect = Cast<UParticleSystemComponent>(Managed)) Effect->SetVisibility(bVisible);
    }
}

void UBuffComponent::SetManagedEffectsActive(bool bOwnerHidden) {
    if (bOwnerHidden) return;
    for (UActorComponent* Managed : ManagedComponents) {
        if (auto* Effect = Cast<UParticleSystemComponent>(Managed)) Effect->Activate();
    }
}

void UBuffComponent::SetManagedCharacterMaterial(UMaterialInterface* InMaterialInterface) {
    if (ManagedMaterial == InMaterialInterface) return;
    ManagedMaterial = InMaterialInterface;
    if (ACombatCharacter* Owner = GetOwnerFighter()) Owner->RefreshMaterial();
}

void UBuffComponent::PlayEndEffects(ACombatCharacter& Owner) const {
    for (const FParticleSystemAttachData& Effect : EndPartEffect) Owner.AttachParticleSystem(Effect);
    Owner.PlaySoundCue(EndSoundCue);
}
