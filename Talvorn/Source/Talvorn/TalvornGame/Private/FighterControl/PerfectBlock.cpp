// How a perfect block is decided. An attack's perfect-block notify opens its fighter's window, which only a combo or a
// special can hold open, and the attack's next hit or next move closes it. The player blocks perfectly by starting to
// block while the enemy's window is open; the AI by a roll of its behaviour's chance at each blocked hit. Either way
// the block takes off the fighter's perfect share of the hit instead of its plain one.

#include "Catalogue/CharacterLibrary.h"
#include "Combat/CombatDamageCalculation.h"
#include "Combat/DamageTypes.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/BuffQueries.h"
#include "Core/Random.h"
#include "FighterControl/AI/AICombatComponent.h"
#include "FighterControl/Notifies/FlowNotifies.h"
#include "FighterControl/Player/PlayerCombatComponent.h"

// ---- The window

REFLECT(UAnimNotify_PerfectBlock) {}

void UAnimNotify_PerfectBlock::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.SetPerfectBlockWindow(true);
}

void UCombatComponent::SetPerfectBlockWindow(bool bOpen) {
    CombatFlags.PerfectBlockWindow = bOpen && (IsPerformingComboAttack() || IsPerformingSpecialAttack());
}

// ---- The decision

void UPlayerCombatComponent::DecidePerfectBlock() {
    bPerfectBlock = IsEnemy(&ACombatCharacter::IsInPerfectBlockWindow);
}

void UPlayerCombatComponent::ModifyIncomingDamage(const FCombatHit& Hit, FCombatDamageCalculation& Calculation) {
    if (!IsBlocking() || Hit.Event.GetDamageType().BypassesBlock || Hit.Event.Unblockable) {
        return Calculation.ResetReductionStageA();
    }
    Calculation.SetReductionStageA("Block", DamageMask::Block,
                                   GetFighter().GetBlockDamageReduction(Hit, bPerfectBlock));
    if (std::exchange(bPerfectBlock, false)) GetFightHUD()->ShowPerfectBlockMessage(true);
}

void UAICombatComponent::ModifyIncomingDamage(const FCombatHit& Hit, FCombatDamageCalculation& Calculation) {
    const bool bBlocking = IsBlocking() || (BlockRequested && IsGettingUp());
    if (!bBlocking || Hit.Event.GetDamageType().BypassesBlock || Hit.Event.Unblockable) {
        return Calculation.ResetReductionStageA();
    }

    const bool bPerfect = FRand() <= BehaviorDefinition.AIPerfectBlockChance;
    Calculation.SetReductionStageA("Block", DamageMask::Block, GetFighter().GetBlockDamageReduction(Hit, bPerfect));
    if (IFightHUD* HUD = GetFightHUD(); HUD && bPerfect) HUD->ShowPerfectBlockMessage(GetFighter().IsPlayerCharacter());
}

// ---- The reduction

float ACombatCharacter::GetBlockDamageReduction(const FCombatHit& Hit, bool bPerfectBlock) const {
    const float AgainstSpecial = bPerfectBlock ? SpecialAttackPerfectBlockReduction : SpecialAttackBlockReduction;
    const float AgainstOthers = bPerfectBlock ? NormalAttackPerfectBlockReduction : NormalAttackBlockReduction;
    const float Base = Hit.Attacker && Hit.Attacker->IsPerformingSpecialAttack() ? AgainstSpecial : AgainstOthers;
    return Clamp(Base + SumBuffs(*this, &UBuffComponent::GetBlockMitigation, Hit), GetGlobalData().BlockReductionMinCap,
                 GetGlobalData().BlockReductionMaxCap);
}
