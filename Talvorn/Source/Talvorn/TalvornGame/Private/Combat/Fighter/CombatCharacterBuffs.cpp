// Adding, finding and removing a fighter's buffs and over-time effects, and telling them what happens.

#include "BuffQueries.h"
#include "Combat/DamageAmounts.h"
#include "Combat/FightHUD.h"
#include "Core/Containers.h"
#include "FighterControl/OverTimeComponent.h"

namespace {

/// Without a class, none.
std::vector<UBuffComponent*> GetBuffsOfClass(const ACombatCharacter& Fighter, const UClass* BuffClass) {
    // The vector is a snapshot, so callers may add stacks to or destroy the buffs in it while they
    // loop. IsA also accepts subclasses, so asking for a base class brings back buffs of the
    // classes derived from it.
    std::vector<UBuffComponent*> Buffs = Fighter.GetComponents<UBuffComponent>();
    std::erase_if(Buffs, [&](const UBuffComponent* Buff) { return !BuffClass || !Buff->IsA(BuffClass); });
    return Buffs;
}

// Registering hands the component to the engine, which may begin play on it at once. Both callers
// therefore settle the definition, duration and amount per second before they come here.
void StartDamageOverTime(UDOTComponent& Effect) {
    Effect.RegisterComponent();
    for (const FParticleSystemAttachData& Looping : Effect.Definition.DOTLoopingEffects) {
        Effect.AttachLoopingEffect(Looping);
    }
}

/// A longer effect keeps its damage per second, and so deals more in all.
void ApplyCauserBonuses(UDOTComponent& Effect, const ACombatCharacter& Causer, const ACombatCharacter& Target) {
    // Percentages are fractions: bonuses that sum to 0.25 make a 4 second effect last 5 seconds.
    // This precedes the damage step because that step reads the effect back through
    // GetTotalAmount.
    Effect.Duration *= 1.0f + SumBuffs(Causer, &UBuffComponent::GetDOTDurationPercent);
    const float Scale = 1.0f + SumBuffs(Causer, &UBuffComponent::GetDOTDamagePercent, Target);
    // The flat bonus joins after the scaling, so percentage bonuses do not enlarge it.
    Effect.SetAmountPerSecond(SumBuffs(Causer, &UBuffComponent::GetDOTDamageFlat, Target) +
                              Scale * Effect.GetTotalAmount());
}

}  // namespace

// Visits buffs whether or not they are active, unlike ForEachActiveBuff. Since std::function also
// accepts a pointer to a member function, the notifications below can pass a UBuffComponent method
// directly.
void ACombatCharacter::ForEachBuff(const std::function<void(UBuffComponent&)>& Visit) const {
    ForEachComponent<UBuffComponent>(Visit);
}

// ---- Adding

UBuffComponent* ACombatCharacter::AddBuffOfClass(TSubclassOf<UBuffComponent> BuffClass) {
    // A knocked-out fighter takes no new buffs, so each of the Add methods built on this one can
    // return null and its callers must allow for that.
    if (!IsAlive()) return nullptr;

    UBuffComponent* Stacked = nullptr;
    // Each stackable buff of the class, or of a subclass, gains a stack, and the last one stacked
    // is returned. With two such buffs both grow by one and no new component is made. Buffs that
    // do not stack are passed over, so a second one is created beside the first.
    for (UBuffComponent* Buff : GetBuffsOfClass(*this, BuffClass)) {
        if (!Buff->bStackable) continue;
        Buff->AddStack();
        Stacked = Buff;
    }
    if (Stacked) return Stacked;

    UBuffComponent* Buff = NewObject<UBuffComponent>(this, BuffClass);
    if (!Buff) return nullptr;
    // The component is registered before OnAddedToFighter runs, so that callback works on a buff
    // the fighter already has. AddBuff writes the source only after this method returns, so the
    // callback must not depend on SourceDescription.
    Buff->RegisterComponent();
    Buff->OnAddedToFighter();
    return Buff;
}

UBuffComponent* ACombatCharacter::AddBuff(TSubclassOf<UBuffComponent> BuffClass,
                                          const FGameModifierSourceDescription& Source) {
    UBuffComponent* Buff = AddBuffOfClass(BuffClass);
    // When the call merely added a stack, the existing buff takes over the new source, and a later
    // search by the earlier source may no longer find it.
    if (Buff) Buff->SourceDescription = Source;
    return Buff;
}

UBuffComponent* ACombatCharacter::AddPassiveBuff(TSubclassOf<UBuffComponent> BuffClass,
                                                 ACombatCharacter* PassiveInstigator) {
    return AddBuff(BuffClass, {.SourceType = EGameModifierSourceType::Passive, .Instigator = PassiveInstigator});
}

UBuffComponent* ACombatCharacter::AddMiniGameBuff(TSubclassOf<UBuffComponent> BuffClass,
                                                  ACombatCharacter* PassiveInstigator) {
    return AddBuff(BuffClass, {.SourceType = EGameModifierSourceType::MiniGame, .Instigator = PassiveInstigator});
}

UBuffComponent* ACombatCharacter::AddBuffFromSource(TSubclassOf<UBuffComponent> BuffClass, FName SourceName,
                                                    int32 SourceID) {
    // The instigator keeps its default here; a buff of this kind is told apart by its name and
    // number.
    return AddBuff(BuffClass, {EGameModifierSourceType::FightModifier, SourceName, SourceID});
}

UBuffComponent* ACombatCharacter::AddHazardBuff(TSubclassOf<UBuffComponent> BuffClass) {
    return AddBuff(BuffClass, {.SourceType = EGameModifierSourceType::Hazard});
}

// ---- Finding

std::vector<TObjectPtr<UBuffComponent>> ACombatCharacter::GetBuffsMatchingSourceDescription(
    const FGameModifierSourceDescription& InSourceDescription) const {
    std::vector<TObjectPtr<UBuffComponent>> Matching;
    ForEachBuff([&](UBuffComponent& Buff) {
        // The comparison is left to the buff, so what counts as a match is decided in one place
        // for all callers.
        if (Buff.MatchesSourceDescription(InSourceDescription)) Matching.push_back(&Buff);
    });
    return Matching;
}

bool ACombatCharacter::HasPassiveBuffOfType(TSubclassOf<UBuffComponent> BuffClass,
                                            ACombatCharacter* PassiveInstigator) const {
    // A script's passive leaves the source unnamed; a skill's effect names it after the character.
    const FName SkillSource = PassiveInstigator ? PassiveInstigator->CharacterType : FName();
    // Type and instigator must both agree, and then the name must be empty or equal to the
    // instigator's CharacterType. With a null instigator SkillSource is empty as well, so the test
    // accepts just those passives that have neither an instigator nor a name.
    return std::ranges::any_of(GetBuffsOfClass(*this, BuffClass), [&](const UBuffComponent* Buff) {
        const FGameModifierSourceDescription& Source = Buff->SourceDescription;
        return Source.SourceType == EGameModifierSourceType::Passive && Source.Instigator == PassiveInstigator &&
               (Source.SourceName.IsNone() || Source.SourceName == SkillSource);
    });
}

UBuffComponent* ACombatCharacter::FindBuffOfType(TSubclassOf<UBuffComponent> BuffClass) const {
    // Takes the first match in component order; with several buffs of the class, the others are
    // not considered.
    return ValueAt(GetBuffsOfClass(*this, BuffClass), 0);
}

int32 ACombatCharacter::CountBuffsOfType(TSubclassOf<UBuffComponent> BuffClass) const {
    // A null class means all buffs here, whereas GetBuffsOfClass alone would answer with none.
    // Components are counted, not stacks, so a buff with three stacks adds one.
    return std::ssize(GetBuffsOfClass(*this, BuffClass ? BuffClass.Get() : UBuffComponent::StaticClass()));
}

// ---- Removing

bool ACombatCharacter::RemoveBuff(TSubclassOf<UBuffComponent> BuffClass) {
    // Takes a single stack from the first match, so the buff may still be there after a true
    // result. Use RemoveAllBuffsOfType to be rid of the class altogether.
    return RemoveSpecificBuff(FindBuffOfType(BuffClass), false);
}

bool ACombatCharacter::RemoveSpecificBuff(UBuffComponent* BuffToRemove, bool IgnoreStacks) {
    // Covers null, a component already being destroyed, and a buff that belongs to another
    // fighter. RemoveBuff relies on this when its search finds nothing.
    if (!IsValid(BuffToRemove) || BuffToRemove->GetOwner() != this) return false;

    // RemoveStack returning true means a stack was given up and the buff lives on; false means the
    // component has to go. IgnoreStacks skips the question and destroys it outright.
    if (IgnoreStacks || !BuffToRemove->RemoveStack()) BuffToRemove->DestroyComponent();
    return true;
}

bool ACombatCharacter::RemoveAllBuffsOfType(TSubclassOf<UBuffComponent> BuffClass) {
    // The list is gathered before anything is destroyed, because destroying a component takes it
    // out of the fighter's own set. It also supplies the return value: true if there was something
    // to remove.
    const std::vector<UBuffComponent*> Buffs = GetBuffsOfClass(*this, BuffClass);
    for (UBuffComponent* Buff : Buffs) RemoveSpecificBuff(Buff, true);
    return !Buffs.empty();
}

bool ACombatCharacter::RemoveAllBuffs() {
    return RemoveAllBuffsOfType(UBuffComponent::StaticClass());
}

// ---- What the buffs forbid

bool ACombatCharacter::IsAttackTypeDisabled(ECombatAttackType Type) const {
    return AnyBuff(*this, &UBuffComponent::DisablesAttackType, Type);
}

float ACombatCharacter::GetAttackTypeDisabledFraction(ECombatAttackType Type) const {
    // The smallest remaining fraction wins: disabling buffs with 0.8 and 0.3 left give 0.3. If no
    // active buff disables the type, the result stays 1.0.
    float Fraction = 1.0f;
    ForEachActiveBuff(*this, [&](UBuffComponent& Buff) {
        if (Buff.DisablesAttackType(Type)) Fraction = std::min(Fraction, Buff.GetRemainingFraction());
    });
    return Fraction;
}

bool ACombatCharacter::IsSwapDisabledByBuff() const {
    return AnyBuff(*this, &UBuffComponent::DisablesSwap);
}

bool ACombatCharacter::HasBuffPreventingAISwap() const {
    // The flag is read from each buff component without asking whether the buff is active.
    return std::ranges::any_of(GetComponents<UBuffComponent>(), &UBuffComponent::bPreventsAISwap);
}

// ---- Notifications

void ACombatCharacter::NotifyBuffsComboStarted() {
    ForEachBuff(&UBuffComponent::OnComboStarted);
}

void ACombatCharacter::NotifyBuffsComboEnded() {
    ForEachBuff(&UBuffComponent::OnComboEnded);
    // The enemy's buffs hear of the end through a callback of their own. The start of a combo is
    // announced to this fighter's buffs alone.
    if (const ACombatCharacter* Enemy = GetEnemyCharacter()) Enemy->ForEachBuff(&UBuffComponent::OnEnemyComboEnded);
}

void ACombatCharacter::NotifyBuffsOfHeal() {
    ForEachBuff(&UBuffComponent::OnHealthChanged);
}

void ACombatCharacter::NotifyBuffsOfMontageEnd() {
    ForEachBuff(&UBuffComponent::OnOwnerAnimEnded);
}

void ACombatCharacter::NotifyEnemyBuffsSpecialEnded(ECombatAttackType Type) {
    // These are this fighter's own buffs, and Type is the attack its enemy has just ended. The
    // call therefore belongs on the opponent of whoever performed the special.
    ForEachBuff([&](UBuffComponent& Buff) { Buff.OnEnemySpecialEnded(Type); });
    // A super move triggers both callbacks, the general one on all buffs first.
    if (Type == ECombatAttackType::SuperMove) ForEachBuff(&UBuffComponent::OnEnemySuperMoveEnded);
}

// ---- Over-time effects

bool ACombatCharacter::IsDOTImmune(const FDOTDefinition&, ACombatCharacter*) const {
    // Definition and causer are ignored, so immunity holds for all damage over time alike. The
    // script is asked only when no buff has answered yes.
    return AnyBuff(*this, &UBuffComponent::IsDOTImmune) || ScriptIsDOTImmune();
}

UDOTComponent* ACombatCharacter::AddDOT(const FDOTDefinition& InDOTDefinition, ACombatCharacter* InDamageCauser,
                                        bool InShowInHUD, bool IgnoreImmunity) {
    if (!IsAlive()) return nullptr;
    // IgnoreImmunity skips the message together with the test. A fighter who is out returns
    // earlier and shows no message either.
    if (!IgnoreImmunity && IsDOTImmune(InDOTDefinition, InDamageCauser)) {
        ShowStatusMessage(&IFightHUD::ShowDOTImmuneMessage);
        return nullptr;
    }

    UDOTComponent* Effect = NewObject<UDOTComponent>(this);
    Effect->InitializeFromDOTDefinition(InDOTDefinition, InDamageCauser, InShowInHUD);
    // Bonuses come from the causer's buffs, so an effect without a causer runs as defined. They
    // must be in before the effect starts on the next line.
    if (InDamageCauser) ApplyCauserBonuses(*Effect, *InDamageCauser, *this);
    StartDamageOverTime(*Effect);
    // The script hears of the effect once it is running, and is not called for one that was
    // refused.
    ScriptOnDOTApplied(InDOTDefinition, InDamageCauser);
    return Effect;
}

UDOTComponent* ACombatCharacter::AddDOTIfAttackResultMatches(const FDOTDefinition& DOTDefinition,
                                                             ACombatCharacter* Source,
                                                             const std::vector<EAttackResult>& AttackResults) {
    // An empty list accepts any outcome, even without a source. Otherwise a source is needed, and
    // its LastAttackResult must be one of those listed, so this has to run before the source lands
    // another hit.
    const bool bMatches = AttackResults.empty() || (Source && HasElement(AttackResults, Source->LastAttackResult));
    return bMatches ? AddDOT(DOTDefinition, Source) : nullptr;
}

UDamageAuraComponent* ACombatCharacter::AddDamageAura(const FDOTDefinition& InDOTDefinition, bool InShowInHUD) {
    if (!IsAlive()) return nullptr;

    UDamageAuraComponent* Aura = NewObject<UDamageAuraComponent>(this);
    // The fighter is the causer of its own aura. Its strength comes from the fighter's own damage
    // value, with no causer bonuses and no immunity test.
    Aura->InitializeFromDOTDefinition(InDOTDefinition, this, InShowInHUD);
    Aura->SetAmountPerSecond(GetDamageValue(InDOTDefinition.DamageAmount));
    StartDamageOverTime(*Aura);
    return Aura;
}

UHOTComponent* ACombatCharacter::AddHOT(const FHOTDefinition& InHOTDefinition, ACombatCharacter* InHealer,
                                        bool InShowInHUD) {
    if (!IsAlive()) return nullptr;

    UHOTComponent* Effect = NewObject<UHOTComponent>(this);
    Effect->InitializeFromHOTDefinition(InHOTDefinition, InHealer, InShowInHUD);
    // Healing takes a shorter path than damage over time: no immunity, no bonuses from the
    // healer's buffs and no call to the script.
    Effect->RegisterComponent();
    return Effect;
}

std::vector<UDOTComponent*> ACombatCharacter::GetDOTsMatching(const FGameModifierSourceDescription& Source) const {
    // UDamageAuraComponent is a kind of UDOTComponent, so auras are searched as well, here and in
    // HasDOTOfElement.
    std::vector<UDOTComponent*> Effects = GetComponents<UDOTComponent>();
    std::erase_if(Effects, [&](const UDOTComponent* Effect) { return !Effect->MatchesSourceDescription(Source); });
    return Effects;
}

void ACombatCharacter::RemoveDOTMatching(const FGameModifierSourceDescription& Source) {
    // Ends one effect, the first that matches; others from the same source run on.
    if (UDOTComponent* First = ValueAt(GetDOTsMatching(Source), 0)) First->DestroyComponent();
}

void ACombatCharacter::RemoveHOTMatching(TSubclassOf<UHealType> HealType) {
    for (UHOTComponent* Effect : GetComponents<UHOTComponent>()) {
        // The return leaves the loop, so one healing effect is ended for each call.
        if (Effect->MatchesHealType(HealType)) return Effect->DestroyComponent();
    }
}

void ACombatCharacter::RemoveAllOverTimeEffects() {
    ForEachComponent<UOverTimeComponent>([](UOverTimeComponent& Effect) { Effect.DestroyComponent(); });
}

bool ACombatCharacter::HasDOTOfElement(ECombatAttackElementType Element) const {
    return std::ranges::any_of(GetComponents<UDOTComponent>(),
                               [&](const UDOTComponent* Effect) { return Effect->MatchesElement(Element); });
}

bool ACombatCharacter::HasActiveHOT() const {
    return FindComponentByClass<UHOTComponent>() != nullptr;
}
