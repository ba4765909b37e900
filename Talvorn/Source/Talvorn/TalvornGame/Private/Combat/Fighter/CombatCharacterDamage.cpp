// The damage pipeline. Every point of damage in a fight passes through TakeCombatDamage: the attacker's side, the
// chance to evade, the victim's side, the loss of health, and then either the reaction or the knock-out.

#include "Analytics/AnalyticsManager.h"
#include "App/PersistentGameData.h"
#include "App/TalvornGameInstance.h"
#include "BuffQueries.h"
#include "Combat/CombatAttack.h"
#include "Combat/CombatDamageCalculation.h"
#include "Combat/DamageTypes.h"
#include "Combat/FightHUD.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/CombatComponent.h"

namespace {

// Lists the attacks that may turn into several quick hits. Specials, super moves and tag attacks
// are not among them, so DamageCharacter makes no fast-attack roll for those.
bool CanBeFastAttack(ECombatAttackType Type) {
    using enum ECombatAttackType;
    return Type == NormalAttack || Type == DashForwardAttack || Type == JumpAttack || Type == LowAttack ||
           Type == ProjDashBackAttack;
}

/// The hit as far as the calculation has got with its rolls.
FCombatHit DescribeHit(const FCombatDamageEvent& Event, const FCombatDamageCalculation& Calculation) {
    // Damage is not filled in, because it is not known until the calculation is resolved. The crit
    // and lethal flags are those of this moment, so a hit described before the rolls has to be
    // described again after them.
    return {.Event = Event,
            .Attacker = Calculation.Attacker,
            .Victim = Calculation.Victim,
            .bCrit = Calculation.bCrit,
            .bLethal = Calculation.bLethal,
            .PowerDamage = Calculation.PowerDamage};
}

bool CanBeCritOrLethal(const FCombatHit& Hit) {
    // Super moves, and hits that would only scratch, do not roll at all. A blocking victim rules
    // out the rolls too, unless the hit cannot be blocked.
    if (Hit.Event.AttackType == ECombatAttackType::SuperMove || Hit.Victim->WouldHitScratch()) return false;
    return !Hit.Victim->IsBlocking() || Hit.Event.Unblockable;
}

void AddAttackerBuffs(const FCombatHit& Hit, FCombatDamageCalculation& Calculation) {
    // The multipliers of all buffs are entered before the first addition. Each entry carries the
    // buff's name and the AttackerBuffs mask, so a caller's mask can leave out the whole group.
    ForEachActiveBuff(*Hit.Attacker, [&](UBuffComponent& Buff) {
        Calculation.AddMultiplicativeModifier(Buff.GetFName(), DamageMask::AttackerBuffs,
                                              Buff.GetOutgoingDamageMultiplier(Hit));
    });
    ForEachActiveBuff(*Hit.Attacker, [&](UBuffComponent& Buff) {
        Calculation.AddAdditiveModifier(Buff.GetFName(), DamageMask::AttackerBuffs,
                                        Buff.GetOutgoingDamageAddition(Hit));
    });
}

void SetCritOrLethalStage(const FCombatHit& Hit, FCombatDamageCalculation& Calculation) {
    // The victim's reduction is subtracted from the attacker's multiplier: 1.5 against a reduction
    // of 0.2 scales the hit by 1.3. Lethal is tested first and shares stage B with crit, so one
    // hit is scaled by one of them at most.
    if (Hit.bLethal) {
        const float Multiplier = Hit.Attacker->GetLethalMultiplier(Hit) - Hit.Victim->GetLethalDamageReduction(Hit);
        Calculation.SetScaleStageB("LethalOut", DamageMask::Lethal, Multiplier);
    } else if (Hit.bCrit) {
        const float Multiplier = Hit.Attacker->GetCritMultiplier(Hit) - Hit.Victim->GetCritDamageReduction(Hit);
        Calculation.SetScaleStageB("CritOut", DamageMask::Crit, Multiplier);
    } else {
        Calculation.ResetScaleStageB();
    }
}

void AddVictimBuffs(const FCombatHit& Hit, FCombatDamageCalculation& Calculation) {
    ForEachActiveBuff(*Hit.Victim, [&](UBuffComponent& Buff) {
        const FName Name = Buff.GetFName();
        Calculation.AddMultiplicativeModifier(Name, DamageMask::VictimBuffs, Buff.GetIncomingDamageMultiplier(Hit));
        Calculation.AddAdditiveModifier(Name, DamageMask::VictimBuffs, Buff.GetIncomingDamageAddition(Hit));
        // One buff is enough to negate the hit, and later buffs cannot take that back. The loop
        // goes on, so the remaining buffs are still entered.
        if (Buff.NegatesDamage(Hit)) Calculation.bNegated = true;
    });
}

UCombatAttackSpecial* FindHeldDefense(const ACombatCharacter& Fighter) {
    // Null unless a defensive special is running and the current attack really is a
    // UCombatAttackSpecial. Callers treat null as an ordinary, undefended moment.
    return Fighter.IsPerformingDefensiveSpecial() ? Cast<UCombatAttackSpecial>(Fighter.GetCurrentAttack()) : nullptr;
}

// Order matters: a victim who has just been knocked out counts as Death even if it was blocking.
// This is called after the health is taken, so IsAlive already reflects the hit. The hit comes by
// value because its damage is cleared below.
EAttackResult JudgeHit(FCombatHit Hit) {
    if (!Hit.Victim) return EAttackResult::SolidHit;
    if (!Hit.Victim->IsAlive()) return EAttackResult::Death;
    if (Hit.Victim->IsBlocking()) return EAttackResult::Blocked;

    // A shield has taken its share by now; what counts is whether it still stands.
    Hit.Damage = 0.0f;
    const bool bScratch = Hit.Victim->WouldHitScratch() || Hit.Victim->IsShieldedAgainstHit(Hit);
    return bScratch ? EAttackResult::Scratch : EAttackResult::SolidHit;
}

bool ExtendsCombo(const FCombatDamageEvent& Event, EAttackResult Result) {
    // Specials and super moves do not extend a combo, and neither do blocked hits or scratches.
    // Damage types that generate no power are left out as well.
    return (Result == EAttackResult::SolidHit || Result == EAttackResult::Death) &&
           !IsSpecialOrSuper(Event.AttackType) && !Event.GetDamageType().DoesNotGeneratePower;
}

void AddSaturating(int32& Counter, double Amount) {
    // Adding a double makes the sum a double, so the addition itself cannot overflow int32.
    // Fractions are dropped: 10 plus 2.7 gives 12.
    Counter = TruncToInt(Counter + Amount);
}

bool EvadesHit(const ACombatCharacter& Victim, const FCombatHit& Hit) {
    const float EvadeChance = Victim.GetUnhittableChance(Hit);
    // The dodges that animations open are the attacker's to test: they do not stop damage over time.
    return Victim.IsUnhittable() || RollChance(EvadeChance);
}

void RollCritAndLethal(const ACombatCharacter& Attacker, const FCombatHit& Hit, FCombatDamageCalculation& Calculation) {
    const ACombatCharacter& Victim = *Hit.Victim;
    // Lethal is rolled before crit because its outcome decides whether crit is rolled at all. The
    // chances are added and the resistance taken off: 0.05 + 0.30 - 0.10 gives 0.25.
    if (IsSpecialAttack(Hit.Event.AttackType) && !Victim.IsLethalPreventedByBuff(Hit)) {
        const float Chance =
            Hit.Event.AdditionalLethalChance + Attacker.GetLethalChance(Hit) - Victim.GetLethalResistance(Hit);
        // The mask is asked before the roll, so a calculation that does not allow lethal hits
        // makes no roll.
        Calculation.bLethal = Calculation.AllowsLethal() && RollChance(Chance);
    }
    if (!Calculation.bLethal && !Victim.IsCritPreventedByBuff(Hit)) {
        const float Chance =
            Hit.Event.AdditionalCritChance + Attacker.GetCritChance(Hit) - Victim.GetCritResistance(Hit);
        Calculation.bCrit = Calculation.AllowsCrit() && RollChance(Chance);
    }
}

void ApplyShieldOrDefense(const ACombatCharacter& Victim, const FCombatHit& Hit,
                          FCombatDamageCalculation& Calculation) {
    const UDamageTypeCombat& Type = Hit.Event.GetDamageType();
    // BypassesScratch lifts just the scratch half of the test; a shield that covers the hit still
    // counts. Either one enters a reduction of 1.0 and leaves defense out.
    if ((Victim.WouldHitScratch() && !Type.BypassesScratch) || Victim.IsShieldedAgainstHit(Hit)) {
        Calculation.SetReductionStageB("Shield", DamageMask::Shield, 1.0f);
    } else if (!Hit.Event.ArmorPiercing && !Type.BypassesDefense) {
        // Penetration is taken off the defense: 0.40 against 0.15 leaves a reduction of 0.25. If
        // penetration is the larger, nothing is entered, so piercing beyond the defense does not
        // add damage.
        const float Reduction =
            Victim.GetDefense(Hit) - (Hit.Attacker ? Hit.Attacker->GetDefensePenetration(Hit) : 0.0f);
        if (Reduction > CombatEpsilon) Calculation.SetReductionStageB("Defense", DamageMask::Defense, Reduction);
    }
}

void CountHitTaken(ACombatCharacter& Victim, const FCombatHit& Hit) {
    if (Victim.IsBlocking()) {
        ++Victim.MatchStats.TotalIncomingAttacksBlocked;
        if (IsSpecialAttack(Hit.Event.AttackType)) ++Victim.MatchStats.TotalIncomingSpecialsBlocked;
        if (const UTalvornGameInstance* Game = UTalvornGameInstance::Get(); Game && Game->m_AnalyticsManager)
            Game->m_AnalyticsManager->CountBlock();
    } else if (!Hit.Attacker || Hit.Attacker->LastAttackResult == EAttackResult::SolidHit) {
        Victim.GetCombatGameMode()->ResetComboCounter(Victim.bIsPlayerCharacter);
    }
}

/// The share of a hit that the victim's teammates take with it.
void DamageTeammatesOf(ACombatCharacter& Attacker, const FCombatHit& Hit, const FFighterList& Teammates,
                       float TeamDamagePercent, bool bPerfectBlock, int32 ApplyDamageMask) {
    for (ACombatCharacter* Teammate : Teammates) {
        // Each teammate starts from a fresh copy, so one teammate's block factor does not carry
        // over to the next.
        FCombatHit Share = Hit;
        Share.Victim = Teammate;
        // Whether the reduction applies depends on the main victim blocking, while its size is the
        // teammate's own. The returned value is a factor: 200 damage with 0.5 and a team share of
        // 0.1 gives 10. Power damage is not reduced by it.
        if (Hit.Victim->IsBlocking() && !Hit.Event.Unblockable) {
            Share.Damage *= Teammate->GetBlockDamageReduction(Share, bPerfectBlock);
        }
        // The attacker's side is in the amount already.
        Teammate->TakeCombatDamage(Share.Damage * TeamDamagePercent, Share.PowerDamage * TeamDamagePercent, Hit.Event,
                                   &Attacker, Share.bCrit, Share.bLethal, ApplyDamageMask & ~DamageMask::AttackerSide);
    }
}

}  // namespace

// ---- One hit of an attack

void ACombatCharacter::DamageCharacter(ACombatCharacter* Victim, float DamageAmount, float PowerDamageAmount,
                                       FCombatDamageEvent DamageEvent, float TeamDamageChance, float TeamDamagePercent,
                                       bool& OutCrit, bool& OutLethalHit, int32 ApplyDamageMask) {
    if (!Victim) return;

    // The hit itself may change both.
    const FFighterList Teammates = Victim->GetTeammates();
    const bool bPerfectBlock = Victim->GetActiveCombatComponent()->WasPerfectBlocked();

    FCombatHit Hit{DamageEvent, this, Victim};
    // The roll is made once for the whole attack and decides between a single hit and a series.
    const bool bFastAttack = CanBeFastAttack(DamageEvent.AttackType) && RollChance(GetFastAttackChance(Hit));
    // The out flags have two roles. With the attacker's side in the mask they are results and
    // start out false. Without it they are input: the caller has rolled already, and each hit
    // takes the flags over.
    const bool bRollsFlags = ApplyDamageMask & DamageMask::AttackerSide;
    if (bRollsFlags) OutCrit = OutLethalHit = false;

    // A count of 2.5 runs with 2.5, 1.5 and 0.5 left. The comparison with CombatEpsilon keeps a
    // tiny remainder of the float subtraction from becoming an extra hit.
    for (float HitsLeft = bFastAttack ? GetFastAttackHitCount(Hit) : 1.0f; HitsLeft > CombatEpsilon; HitsLeft -= 1.0f) {
        // Two and a half hits are two full ones and one at half strength.
        const float Strength = std::min(HitsLeft, 1.0f);
        DamageAmount *= Strength;
        PowerDamageAmount *= Strength;

        // Each hit gets its own pair of flags, so a crit on the first does not make the second one
        // crit. The out flags collect them: one crit in a series is enough to report true.
        bool bCrit = OutCrit && !bRollsFlags;
        bool bLethal = OutLethalHit && !bRollsFlags;
        // Damage is summed over the series, so the teammates' share is later taken from the total
        // and not from the last hit.
        Hit.Damage += Victim->TakeCombatDamage(DamageAmount, PowerDamageAmount, DamageEvent, this, bCrit, bLethal,
                                               ApplyDamageMask);
        OutCrit = OutCrit || bCrit;
        OutLethalHit = OutLethalHit || bLethal;
        // The first hit alone may bring its reaction; later hits of the series just do damage.
        DamageEvent.ClearReactions();
        if (!Victim->IsAlive()) break;
    }

    // The roll comes after the main hits and is made even if the victim was knocked out by them.
    // The list of teammates was taken beforehand, so it is still the team as it stood when the
    // attack landed.
    if (!RollChance(TeamDamageChance)) return;
    DamageEvent.ClearReactions();
    DamageEvent.DamageTypeClass = UDamageTypeHitAll::StaticClass();
    Hit.bCrit = OutCrit;
    Hit.bLethal = OutLethalHit;
    Hit.PowerDamage = PowerDamageAmount;
    DamageTeammatesOf(*this, Hit, Teammates, TeamDamagePercent, bPerfectBlock, ApplyDamageMask);
}

// ---- One application of damage

float ACombatCharacter::TakeCombatDamage(float DamageAmount, float PowerDamageAmount, FCombatDamageEvent DamageEvent,
                                         ACombatCharacter* DamageCauser, bool& OutCrit, bool& OutLethalHit,
                                         int32 ApplyDamageMask) {
    FCombatDamageCalculation Calculation;
    Calculation.Init(ApplyDamageMask, this, DamageCauser, DamageAmount, PowerDamageAmount);
    // Without a causer, or with the attacker's side masked out, nothing is rolled and the caller's
    // flags go into the calculation. That is how a teammate's share stays critical when the main
    // hit was.
    if (DamageCauser && Calculation.Allows(DamageMask::AttackerSide)) {
        DamageCauser->ApplyOutgoingDamageModifiers(DamageEvent, *this, Calculation);
    } else {
        Calculation.bCrit = OutCrit;
        Calculation.bLethal = OutLethalHit;
    }

    FCombatHit Hit = DescribeHit(DamageEvent, Calculation);
    // An evaded hit leaves before the out flags are written, before any message, and before buffs
    // or script hear of it. The caller sees zero damage and its flags unchanged.
    if (EvadesHit(*this, Hit)) return 0.0f;

    // The victim's resistance is asked here as well as on the attacker's side, because damage
    // without an attacker does not pass through ApplyOutgoingDamageModifiers.
    DamageEvent.Unblockable = DamageEvent.Unblockable && !ResistsUnblockable(Hit);
    // Unadjustable damage skips the victim's buffs, script, shield and defense, but not the chance
    // to evade above.
    if (!DamageEvent.Unadjustable) ApplyIncomingDamageModifiers(Hit, Calculation);
    OutCrit = Hit.bCrit;
    OutLethalHit = Hit.bLethal;

    const int32 Damage = Calculation.Resolve();
    Hit.Damage = static_cast<float>(Damage);
    // The number shown is the resolved damage, before ApplyCombatDamage limits it. A finishing
    // blow can thus show more than the health that was left, and the return value is that same
    // number.
    if (Damage >= 1) ShowDamageMessage(Hit.Damage, DamageEvent, DamageCauser, Hit.bCrit, Hit.bLethal);
    // A false result means the fighter was knocked out. HandleDeath then stands in for the hit
    // reaction, so the two do not compete.
    if (ApplyCombatDamage(Hit)) HandleCombatHitTaken(Hit);
    UPersistentGameData::Get().RecordDebugDamageEvent({DamageAmount, Damage, Hit.bCrit, Hit.bLethal});
    return Hit.Damage;
}

float ACombatCharacter::TakeCombatDamage(float DamageAmount, const FCombatDamageEvent& DamageEvent,
                                         ACombatCharacter* DamageCauser, int32 ApplyDamageMask) {
    bool bCrit = false;
    bool bLethal = false;
    // For callers without power damage or interest in the rolls; the two local flags start false
    // and are dropped afterwards.
    return TakeCombatDamage(DamageAmount, 0.0f, DamageEvent, DamageCauser, bCrit, bLethal, ApplyDamageMask);
}

// ---- The attacker's side

void ACombatCharacter::ApplyOutgoingDamageModifiers(FCombatDamageEvent& Event, ACombatCharacter& Victim,
                                                    FCombatDamageCalculation& Calculation) {
    // Taken before the rolls, so both flags are still unset in it. Anything that feeds the rolls
    // must use this hit and not the one described below.
    const FCombatHit Unrolled = DescribeHit(Event, Calculation);
    Calculation.AddMultiplicativeModifier("SpecialDmgScale", DamageMask::SpecialScale,
                                          GetSpecialDamageMultiplier(Event.AttackType));
    Event.Unblockable = (Event.Unblockable || CanMakeHitUnblockable(Unrolled)) && !Victim.ResistsUnblockable(Unrolled);
    // Comes after the unblockable decision on the line before, since blocking and unblockable
    // together decide whether a roll is made.
    if (CanBeCritOrLethal(Unrolled)) RollCritAndLethal(*this, Unrolled, Calculation);

    // Described again so that the buffs see whether the hit is critical or lethal; their
    // multipliers may depend on it.
    const FCombatHit Hit = DescribeHit(Event, Calculation);
    // Buffs roll for armor piercing only if the event does not pierce already.
    Event.ArmorPiercing = Event.ArmorPiercing || AnyBuff(*this, &UBuffComponent::RollArmorPierce, Hit);
    Calculation.bArmorPiercing = Event.ArmorPiercing;

    AddAttackerBuffs(Hit, Calculation);
    Calculation.AddMultiplicativeModifier("ScriptOut", DamageMask::ScriptOut,
                                          ScriptGetOutgoingDamageMultiplier(Event, &Victim));
    Calculation.AddMultiplicativeModifier("ClassOut", DamageMask::ClassOut, GetClassDamageModifier(Victim));
    SetCritOrLethalStage(Hit, Calculation);
    Calculation.SetScaleStage("ComboOut", DamageMask::SpecialScale, GetSpecialEscalationScale(Event.AttackType));
}

/// Only a special can be lethal, and a lethal hit is not critical as well.

// ---- The victim's side

void ACombatCharacter::ApplyIncomingDamageModifiers(FCombatHit Hit, FCombatDamageCalculation& Calculation) {
    // Both reduction stages are cleared before resolving, so Hit.Damage holds the amount as it
    // arrives from the attacker. The victim's buffs, component and shield judge the hit by that
    // figure. Hit is a copy, so the caller's own hit keeps its values.
    Calculation.ResetReductionStageA();
    Calculation.ResetReductionStageB();
    Hit.Damage = static_cast<float>(Calculation.Resolve());

    AddVictimBuffs(Hit, Calculation);
    Calculation.AddAdditiveModifier("ScriptIn", DamageMask::ScriptIn,
                                    ScriptGetIncomingDamageMultiplier(Hit.Event, Hit.Attacker));
    GetActiveCombatComponent()->ModifyIncomingDamage(Hit, Calculation);
    // A held defensive special takes the place of shield and defense for this hit; the two are not
    // combined.
    if (const UCombatAttackSpecial* HeldDefense = FindHeldDefense(*this)) {
        HeldDefense->ApplyDefensiveReduction(Hit, Calculation);
    } else {
        ApplyShieldOrDefense(*this, Hit, Calculation);
    }
}

// ---- The outcome

void ACombatCharacter::ShowDamageMessage(float DamageAmount, const FCombatDamageEvent& DamageEvent, ACombatCharacter*,
                                         bool IsCrit, bool IsLethalHit) {
    IFightHUD* HUD = GetGameHUD();
    if (!HUD) return;

    HUD->ShowDamageText(this, DamageEvent, TruncToInt(DamageAmount), IsCrit, IsLethalHit,
                        IsBlocking() && !DamageEvent.Unblockable);
    // An unblockable hit counts as breaking the block only if it also brings a reaction, so one
    // without a reaction shows its number but no message.
    if (IsBlocking() && DamageEvent.Unblockable && DamageEvent.ReactionType != ECombatReactionType::None) {
        HUD->ShowBlockBreakerMessage(bIsPlayerCharacter);
    }
}

bool ACombatCharacter::ApplyCombatDamage(const FCombatHit& Hit) {
    int32 Damage = TruncToInt(Hit.Damage);
    // A fighter who cannot be knocked out by this event keeps one point: with 50 health, a hit of
    // 80 becomes 49.
    if (Damage >= Health && CanNotBeKnockedOut(Hit.Event)) Damage = Health - 1;
    // HealthFloor is a share of HealthMax. With a maximum of 1000 and a floor of 0.25, a fighter
    // at 300 health loses at most 50. One already below the floor loses nothing, as the inner max
    // stops the room from going negative.
    if (HealthFloor > 0.0f) Damage = std::min(Damage, std::max(Health - CeilToInt(HealthMax * HealthFloor), 0));
    // Counted after both limits, so the totals hold no damage beyond what the limits let through.
    AddSaturating(DamageTakenSinceSwapIn, Damage);
    AddSaturating(MatchStats.TotalDamageTaken, Damage);

    FCombatHit Dealt = Hit;
    if (bNoDamage) {
        Damage = 0;
        Dealt.PowerDamage = 0.0f;
    }
    // The script may take the hit over. On true no health is subtracted here and the attacker is
    // not told, yet the caller still goes on to the hit reaction.
    if (ScriptApplyCombatDamage(static_cast<float>(Damage), Dealt.PowerDamage, Hit.Event, Hit.Attacker, Hit.bCrit,
                                Hit.bLethal)) {
        return true;
    }

    // Read before the attacker is told, because the buffs and script called from there may strike
    // this fighter again and finish it inside this call. Comparing the count afterwards keeps
    // HandleDeath from running twice for one knock-out.
    const int32 KnockOutsBefore = MatchStats.TotalKnockedOut;
    Health -= Damage;
    // Health is reduced first, so that JudgeHit can recognise a knock-out.
    if (Hit.Attacker) Hit.Attacker->OnDamageDealt(Dealt);
    if (IsAlive()) return true;

    // Whatever the attacker's buffs and script added to the hit may have seen to the knock-out already.
    if (MatchStats.TotalKnockedOut == KnockOutsBefore) HandleDeath(Dealt);
    return false;
}

void ACombatCharacter::OnDamageDealt(const FCombatHit& Hit) {
    AddSaturating(MatchStats.TotalDamageInflicted, Hit.Damage);
    const EAttackResult Result = JudgeHit(Hit);
    // Stored before the buffs are called, so a buff that adds an effect through
    // AddDOTIfAttackResultMatches tests this hit and not the one before.
    LastAttackResult = Result;

    ForEachBuff([&](UBuffComponent& Buff) { Buff.OnAttackHit(Hit); });
    ForEachAnimatedProp([&](ABaseGameCharacter& Prop) { Prop.OnDamageDealt(Hit); });
    Super::OnDamageDealt(Hit);
    RecalculateBuffStats();

    ACombatGameMode* GameMode = GetCombatGameMode();
    if (GameMode && ExtendsCombo(Hit.Event, Result)) GameMode->IncrementComboCounter(bIsPlayerCharacter);
}

void ACombatCharacter::HandleCombatHitTaken(const FCombatHit& Hit) {
    // A fighter outside the active fight, such as a teammate taking a share, loses health but
    // shows no reaction and has no buff called. The script and the recalculated stats below apply
    // to it all the same.
    if (IsActiveInFight()) {
        // A held defensive special receives the hit itself, so the combat component does not start
        // an ordinary reaction that would compete with it.
        if (UCombatAttackSpecial* HeldDefense = FindHeldDefense(*this)) {
            HeldDefense->NotifyHitDuringSpecial(Hit);
        } else {
            GetActiveCombatComponent()->ReceiveHit(Hit);
        }
        // Damage types that generate no power count neither as a blocked attack nor as a break of
        // the combo.
        if (!Hit.Event.GetDamageType().DoesNotGeneratePower) CountHitTaken(*this, Hit);
        ForEachBuff([&](UBuffComponent& Buff) { Buff.OnHit(Hit); });
        ApplyCombatEffectOnHit(Hit);
    }
    ScriptNotifyTakeCombatHit(Hit.Damage, Hit.PowerDamage, Hit.Event, Hit.Attacker, Hit.bCrit, Hit.bLethal);
    RecalculateBuffStats();
}
