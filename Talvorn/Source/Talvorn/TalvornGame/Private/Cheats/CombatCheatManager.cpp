/*
 * Cheats for a running fight come in two kinds here. One kind changes flags kept in this manager
 * and works whether or not a fight is on. The other acts at once on fighters or the match, which
 * it reaches through GetCombatGameMode and GetFighter; both give null when no combat mode runs,
 * and the fight is then left alone. Swaps, damage over time and knockouts take their side as a
 * bool, where true is the player. Health cheats write the fighter's fields directly, while
 * scripted hits and knockouts go through TakeCombatDamage.
 */
#include "Cheats/CombatCheatManager.h"

#include "Combat/CombatCamera.h"
#include "Combat/CombatDamageEvent.h"
#include "Combat/DamageTypes.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/CombatComponent.h"
#include "FighterControl/PlayerCombatController.h"
#include "World/Engine.h"
#include "World/World.h"

REFLECT(UCombatCheatManager) {
    CONFIG("Game");
    FIELDS(IsLightingTestForward, IsLightingTest, SuperMode, PlayerGod, AIGodMode, EasyToKillPlayer, EasyToKillAI,
           HardToKillAI, PassiveAI, FastPlayerPowerRegen, FastAIPowerRegen, ToggleHealthNumbers,
           TogglePowerRegenNumbers, TogglePowerGenNumbers, ToggleHealthRegenNumbers, ToggleStats, AllAISpecials,
           DisableAISpecials, AllPlayerSpecials, DisablePlayerSpecials, AIAlwaysBlock, AIAlwaysCounter, AIUnhittable,
           ToggleAIDebug, ToggleDebugDistance);
    FUNCTIONS(CheatSuperMode, CheatGod, CheatAIGod, CheatPassiveAI, CheatFastPlayerPowerRegen, CheatFastAIPowerRegen,
              CheatToggleHealthNumbers, CheatTogglePowerRegenNumbers, CheatTogglePowerGenNumbers,
              CheatToggleHealthRegenNumbers, CheatToggleStats, CheatToggleAIDebug, CheatToggleDebugDistance,
              CheatAllAISpecials, CheatDisableAISpecials, CheatAllPlayerSpecials, CheatDisablePlayerSpecials,
              CheatAIAlwaysBlock, CheatAIAlwaysCounter, CheatAIUnhittable);
    FUNCTIONS(CheatEasyPlayer, CheatEasyAI, CheatHardAI, CheatHealAll, CheatForcePlayerSwap, CheatForceAISwap,
              CheatTakeDamage, CheatTakeCritDamage, CheatTakeLethalDamage, CheatApplyDOT, CheatApplyDOTToAI,
              CheatSetPlayerStunned, CheatSetAIStunned, CheatKillPlayer, CheatKillAI, CheatWin, CheatLose,
              ToggleLightingTest, CheatToggleAdjustSpecialCam);
    FUNCTIONS(CheatPerformPlayerSpecial, CheatPerformAISpecial, CheatPerformAIDash, CheatPerformAIDashBack,
              CheatPerformAIJump, CheatPerformAILowAttack, CheatSetAIComboChance, CheatSetAIBlockedEnemyCounterChance,
              CheatSetAIAttackCounterChance, CheatSetAIBlockCounterChance, CheatSetAIBackDashCounterChance,
              CheatSetAIProjectileCounterChance, CheatToggleDebugDamageData);
}

namespace {

/// A hit that nothing stops, adjusts or resists: it takes the whole of its amount.
constexpr int32 CertainDeathMask = 1 << 15;

}  // namespace

// Gives null both when there is no world and when its game mode is of another class, so callers
// have a single result to test.
ACombatGameMode* UCombatCheatManager::GetCombatGameMode() const {
    const UWorld* World = GetWorld();
    return World ? Cast<ACombatGameMode>(World->GetAuthGameMode()) : nullptr;
}

// Looks up the fighter active at this moment. The cheats ask again on each call instead of keeping
// the pointer, since a swap can change who is active.
ACombatCharacter* UCombatCheatManager::GetFighter(bool bPlayer) const {
    const ACombatGameMode* Mode = GetCombatGameMode();
    if (!Mode) return nullptr;
    return bPlayer ? Mode->GetActivePlayerCharacter() : Mode->GetActiveAICharacter();
}

// ---- Flags

void UCombatCheatManager::Toggle(bool& Flag, std::string_view Announced) {
    // Flag refers to the member itself, so the flip stays in the manager, and the message below
    // reads the new value: a God flag that was false shows "God : true".
    Flag = !Flag;
    // An empty name makes the flip without a message.
    if (!Announced.empty())
        ShowMessage(fmt::format("{} : {}", Announced, Flag ? "true" : "false"), FLinearColor::White, ToggleSeconds);
}

void UCombatCheatManager::CheatSuperMode() {
    // The new state comes from SuperMode alone, and the other flags are set to it, not flipped one
    // by one. If SuperMode is off and PlayerGod is already on, the first call turns all five on
    // and the second turns all five off, so the earlier PlayerGod setting is not brought back.
    const bool bOn = !SuperMode;
    // The list holds pointers because a list of bools would only copy the values and leave the
    // members as they were.
    for (bool* Flag : {&SuperMode, &PlayerGod, &AIGodMode, &FastPlayerPowerRegen, &AllPlayerSpecials}) *Flag = bOn;
    ShowMessage(fmt::format("SuperMode : {}", bOn ? "true" : "false"), FLinearColor::White, ToggleSeconds);
}

void UCombatCheatManager::CheatGod() {
    Toggle(PlayerGod, "God");
}
void UCombatCheatManager::CheatAIGod() {
    Toggle(AIGodMode, "AIGodMode");
}
void UCombatCheatManager::CheatPassiveAI() {
    Toggle(PassiveAI, "PassiveAI");
}
void UCombatCheatManager::CheatFastPlayerPowerRegen() {
    Toggle(FastPlayerPowerRegen, "FastPlayerPowerRegen");
}
void UCombatCheatManager::CheatFastAIPowerRegen() {
    Toggle(FastAIPowerRegen, "FastAIPowerRegen");
}
void UCombatCheatManager::CheatToggleHealthNumbers() {
    Toggle(ToggleHealthNumbers);
}
void UCombatCheatManager::CheatTogglePowerRegenNumbers() {
    Toggle(TogglePowerRegenNumbers);
}
void UCombatCheatManager::CheatTogglePowerGenNumbers() {
    Toggle(TogglePowerGenNumbers);
}
void UCombatCheatManager::CheatToggleHealthRegenNumbers() {
    Toggle(ToggleHealthRegenNumbers);
}
void UCombatCheatManager::CheatToggleStats() {
    Toggle(ToggleStats);
}
void UCombatCheatManager::CheatToggleAIDebug() {
    Toggle(ToggleAIDebug);
}
void UCombatCheatManager::CheatToggleDebugDistance() {
    Toggle(ToggleDebugDistance);
}
void UCombatCheatManager::CheatAllAISpecials() {
    Toggle(AllAISpecials, "AllAISpecials");
}
void UCombatCheatManager::CheatDisableAISpecials() {
    Toggle(DisableAISpecials, "DisableAISpecials");
}
void UCombatCheatManager::CheatAllPlayerSpecials() {
    Toggle(AllPlayerSpecials, "AllPlayerSpecials");
}
void UCombatCheatManager::CheatDisablePlayerSpecials() {
    Toggle(DisablePlayerSpecials, "DisablePlayerSpecials");
}
void UCombatCheatManager::CheatAIAlwaysBlock() {
    Toggle(AIAlwaysBlock, "AIAlwaysBlock");
}
void UCombatCheatManager::CheatAIAlwaysCounter() {
    Toggle(AIAlwaysCounter, "AIAlwaysCounter");
}
void UCombatCheatManager::CheatAIUnhittable() {
    Toggle(AIUnhittable, "AIUnhittable");
}

// ---- Health of whole teams

void UCombatCheatManager::CheatEasyPlayer() {
    // The assignment runs from right to left: HealthMax becomes 5, then Health takes the same
    // value, so the two agree. The former maximum is not kept, and a later CheatHealAll therefore
    // fills these fighters to 5 only.
    if (const ACombatGameMode* Mode = GetCombatGameMode())
        for (ACombatCharacter* Fighter : Mode->GetActivePlayerCharacters()) Fighter->Health = Fighter->HealthMax = 5;
}

void UCombatCheatManager::CheatEasyAI() {
    if (const ACombatGameMode* Mode = GetCombatGameMode())
        for (ACombatCharacter* Fighter : Mode->GetActiveAICharacters()) Fighter->Health = Fighter->HealthMax = 5;
}

void UCombatCheatManager::CheatHardAI() {
    // Overwrites the same two fields as CheatEasyAI, so whichever runs last wins: hard and then
    // easy leaves 5 and 5, easy and then hard leaves 2147483647 in both.
    if (const ACombatGameMode* Mode = GetCombatGameMode()) {
        for (ACombatCharacter* Fighter : Mode->GetActiveAICharacters())
            Fighter->Health = Fighter->HealthMax = std::numeric_limits<int32>::max();
    }
}

void UCombatCheatManager::CheatHealAll() {
    const ACombatGameMode* Mode = GetCombatGameMode();
    if (!Mode) return;
    // Goes through the GetAll lists, where the easy and hard cheats use the GetActive ones, so it
    // can reach fighters that those left alone. Each is filled to its present maximum, whatever an
    // earlier cheat made of it.
    for (ACombatCharacter* Fighter : Mode->GetAllPlayerCharacters()) Fighter->Health = Fighter->HealthMax;
    for (ACombatCharacter* Fighter : Mode->GetAllAICharacters()) Fighter->Health = Fighter->HealthMax;
}

// ---- The fighters in the ring

void UCombatCheatManager::ForceSwap(bool bPlayer) {
    ACombatCharacter* Fighter = GetFighter(bPlayer);
    if (!Fighter) return;
    // The request has to go to the component that fits the fighter's mode. The auto-play one is
    // taken only if auto-play is on and that component exists; otherwise the normal one is used,
    // and if that is null too, no swap is attempted.
    UCombatComponent* Control = Fighter->bAutoPlay && Fighter->AutoPlayCombatComponent
                                    ? Fighter->AutoPlayCombatComponent.Get()
                                    : Fighter->CombatComponent.Get();
    if (Control) Control->AttemptSwapOut(nullptr, false);
}

void UCombatCheatManager::CheatForcePlayerSwap() {
    ForceSwap(true);
}

void UCombatCheatManager::CheatForceAISwap() {
    ForceSwap(false);
}

// The target is the player's active fighter, with the AI's active fighter as the attacker. The
// three public cheats differ only in the last two arguments: plain damage passes false and false,
// crit true and false, lethal false and true.
void UCombatCheatManager::TakeScriptedHit(ECombatReactionType ReactionType, bool bCrit, bool bLethal) {
    ACombatCharacter* Fighter = GetFighter(true);
    if (!Fighter) return;
    FCombatDamageEvent Hit;
    Hit.AttackType = ECombatAttackType::None;
    Hit.ReactionType = ReactionType;
    Fighter->TakeCombatDamage(1.0f, 0.0f, Hit, GetFighter(false), bCrit, bLethal, 0);
}

void UCombatCheatManager::CheatTakeDamage(ECombatReactionType ReactionType) {
    TakeScriptedHit(ReactionType, false, false);
}

void UCombatCheatManager::CheatTakeCritDamage(ECombatReactionType ReactionType) {
    TakeScriptedHit(ReactionType, true, false);
}

void UCombatCheatManager::CheatTakeLethalDamage(ECombatReactionType ReactionType) {
    TakeScriptedHit(ReactionType, false, true);
}

void UCombatCheatManager::ApplyDOT(bool bToPlayer) {
    ACombatCharacter* Target = GetFighter(bToPlayer);
    if (!Target) return;
    FDOTDefinition Definition;
    Definition.Duration = 10.0f;
    Definition.CustomDamage = 10.0f;
    Definition.DoNotScaleDamage = true;
    // The source is the fighter on the other side: with bToPlayer true the player's fighter is the
    // target and the AI's the source, with false the reverse. Scaling is switched off in the
    // definition so that the 10 set as CustomDamage counts as written.
    Target->AddDOT(Definition, GetFighter(!bToPlayer), true, false);
}

void UCombatCheatManager::CheatApplyDOT() {
    ApplyDOT(true);
}

void UCombatCheatManager::CheatApplyDOTToAI() {
    ApplyDOT(false);
}

void UCombatCheatManager::CheatSetPlayerStunned(float StunDuration) {
    if (ACombatCharacter* Fighter = GetFighter(true)) Fighter->SetStunned(StunDuration);
}

void UCombatCheatManager::CheatSetAIStunned(float StunDuration) {
    if (ACombatCharacter* Fighter = GetFighter(false)) Fighter->SetStunned(StunDuration);
}

// Defeats the fighter through the damage path instead of writing zero to Health, so whatever
// TakeCombatDamage does around a hit happens here as well. The fighter is passed as its own
// attacker, so no opponent is needed.
void UCombatCheatManager::KnockOut(bool bPlayer) {
    ACombatCharacter* Fighter = GetFighter(bPlayer);
    if (!Fighter) return;
    FCombatDamageEvent Hit;
    Hit.DamageTypeClass = UDamageTypeCertainDeath::StaticClass();
    Hit.AttackType = ECombatAttackType::None;
    // These go together with the damage type and the mask to keep the hit from being reduced or
    // refused. Dropping one could let a fighter survive in the state that it covers, such as
    // blocking or being thrown.
    Hit.Unblockable = Hit.Unresistable = Hit.Unadjustable = Hit.CanKODuringThrow = Hit.ArmorPiercing = true;
    bool bCrit = false, bLethal = false;
    // The full maximum is enough as long as Health is not above HealthMax, which the health cheats
    // here maintain by setting both together. After CheatEasyAI, for instance, the amount is 5.
    Fighter->TakeCombatDamage(static_cast<float>(Fighter->HealthMax), 0.0f, Hit, Fighter, bCrit, bLethal,
                              CertainDeathMask);
}

void UCombatCheatManager::CheatKillPlayer() {
    KnockOut(true);
}

void UCombatCheatManager::CheatKillAI() {
    KnockOut(false);
}

void UCombatCheatManager::EndFight(bool bPlayerWon) {
    ACombatGameMode* Mode = GetCombatGameMode();
    // A result can be forced only between the start and the end of combat. Before the start, or
    // once the fight counts as over, the call does nothing, so a decided result is not replaced.
    if (!Mode || !Mode->bCombatStarted || Mode->IsCombatOver()) return;
    // The fight is ended with its winner first, so that the results shown next have an outcome
    // behind them.
    Mode->EndCombat(bPlayerWon);
    Mode->ShowCombatResults();
}

void UCombatCheatManager::CheatWin() {
    EndFight(true);
}

void UCombatCheatManager::CheatLose() {
    EndFight(false);
}

void UCombatCheatManager::ToggleLightingTest() {
    // Both flags are set, not flipped, so repeated calls leave them on; CheatPassiveAI can still
    // clear PassiveAI. What alternates from call to call is the walking direction.
    IsLightingTest = PassiveAI = true;
    if (ACombatGameMode* Mode = GetCombatGameMode()) Mode->PlayWalkLoops(IsLightingTestForward);
    // Flipped after use, so PlayWalkLoops receives the old value: starting from false, three calls
    // pass false, true, false. The flip also happens when there is no combat mode to play the
    // loops.
    IsLightingTestForward = !IsLightingTestForward;
}

void UCombatCheatManager::CheatToggleAdjustSpecialCam() {
    const ACombatGameMode* Mode = GetCombatGameMode();
    const APlayerController* Controller = Mode ? Mode->CurrentPlayerController.Get() : nullptr;
    // A missing mode, a missing controller and a camera manager of another class all end as null
    // here, so the toggle runs only with an actual combat camera.
    if (auto* Camera = Controller ? Cast<ACombatCamera>(Controller->PlayerCameraManager.Get()) : nullptr)
        ACombatCamera::ToggleAdjustSpecialCam(Camera);
}

void UCombatCheatManager::CheatPerformPlayerSpecial(int32) {}
void UCombatCheatManager::CheatPerformAISpecial(int32) {}
void UCombatCheatManager::CheatPerformAIDash() {}
void UCombatCheatManager::CheatPerformAIDashBack() {}
void UCombatCheatManager::CheatPerformAIJump() {}
void UCombatCheatManager::CheatPerformAILowAttack() {}
void UCombatCheatManager::CheatSetAIComboChance(float) {}
void UCombatCheatManager::CheatSetAIBlockedEnemyCounterChance(float) {}
void UCombatCheatManager::CheatSetAIAttackCounterChance(float) {}
void UCombatCheatManager::CheatSetAIBlockCounterChance(float) {}
void UCombatCheatManager::CheatSetAIBackDashCounterChance(float) {}
void UCombatCheatManager::CheatSetAIProjectileCounterChance(float) {}
void UCombatCheatManager::CheatToggleDebugDamageData() {}
