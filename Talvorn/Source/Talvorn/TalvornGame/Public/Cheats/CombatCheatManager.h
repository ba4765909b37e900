#pragma once

#include "Cheats/BaseCheatManager.h"
#include "Combat/CombatEnums.h"

class ACombatCharacter;
class ACombatGameMode;

/// The console's commands in a fight. The flags are developers' switches from the "Game" configuration; a toggle
/// lasts as long as this object, so the next fight starts from the configured values again.
class UCombatCheatManager : public UBaseCheatManager {
    DECLARE_CLASS(UCombatCheatManager, UBaseCheatManager)
public:
    static constexpr float ToggleSeconds = 3.0f;

    bool IsLightingTestForward = false;
    bool IsLightingTest = false;
    bool SuperMode = false;
    bool PlayerGod = false;
    bool AIGodMode = false;
    bool EasyToKillPlayer = false;
    bool EasyToKillAI = false;
    bool HardToKillAI = false;
    bool PassiveAI = false;
    bool FastPlayerPowerRegen = false;
    bool FastAIPowerRegen = false;
    bool ToggleHealthNumbers = false;
    bool TogglePowerRegenNumbers = false;
    bool TogglePowerGenNumbers = false;
    bool ToggleHealthRegenNumbers = false;
    bool ToggleStats = false;
    bool AllAISpecials = false;
    bool DisableAISpecials = false;
    bool AllPlayerSpecials = false;
    bool DisablePlayerSpecials = false;
    bool AIAlwaysBlock = false;
    bool AIAlwaysCounter = false;
    bool AIUnhittable = false;
    bool ToggleAIDebug = false;
    bool ToggleDebugDistance = false;

    void CheatSuperMode();
    void CheatGod();
    void CheatAIGod();
    void CheatPassiveAI();
    void CheatFastPlayerPowerRegen();
    void CheatFastAIPowerRegen();
    void CheatToggleHealthNumbers();
    void CheatTogglePowerRegenNumbers();
    void CheatTogglePowerGenNumbers();
    void CheatToggleHealthRegenNumbers();
    void CheatToggleStats();
    void CheatToggleAIDebug();
    void CheatToggleDebugDistance();
    void CheatAllAISpecials();
    void CheatDisableAISpecials();
    void CheatAllPlayerSpecials();
    void CheatDisablePlayerSpecials();
    void CheatAIAlwaysBlock();
    void CheatAIAlwaysCounter();
    void CheatAIUnhittable();

    void CheatEasyPlayer();
    void CheatEasyAI();
    void CheatHardAI();
    void CheatHealAll();
    void CheatForcePlayerSwap();
    void CheatForceAISwap();
    void CheatTakeDamage(ECombatReactionType ReactionType);
    void CheatTakeCritDamage(ECombatReactionType ReactionType);
    void CheatTakeLethalDamage(ECombatReactionType ReactionType);
    void CheatApplyDOT();
    void CheatApplyDOTToAI();
    void CheatSetPlayerStunned(float StunDuration);
    void CheatSetAIStunned(float StunDuration);
    void CheatKillPlayer();
    void CheatKillAI();
    /// Only while the fight is under way: before it the winner is unknown, and after it the results are shown.
    void CheatWin();
    void CheatLose();
    void ToggleLightingTest();
    void CheatToggleAdjustSpecialCam();

    // Accepted, and without effect in this game.
    void CheatPerformPlayerSpecial(int32 AttackIndex);
    void CheatPerformAISpecial(int32 AttackIndex);
    void CheatPerformAIDash();
    void CheatPerformAIDashBack();
    void CheatPerformAIJump();
    void CheatPerformAILowAttack();
    void CheatSetAIComboChance(float NewAIComboChance);
    void CheatSetAIBlockedEnemyCounterChance(float NewAICounterChance);
    void CheatSetAIAttackCounterChance(float NewAICounterChance);
    void CheatSetAIBlockCounterChance(float NewAICounterChance);
    void CheatSetAIBackDashCounterChance(float NewAICounterChance);
    void CheatSetAIProjectileCounterChance(float NewAICounterChance);
    void CheatToggleDebugDamageData();

private:
    ACombatGameMode* GetCombatGameMode() const;
    ACombatCharacter* GetFighter(bool bPlayer) const;
    /// Flips the flag and, with a name, says its new value.
    void Toggle(bool& Flag, std::string_view Announced = {});
    void TakeScriptedHit(ECombatReactionType ReactionType, bool bCrit, bool bLethal);
    void ApplyDOT(bool bToPlayer);
    void KnockOut(bool bPlayer);
    void ForceSwap(bool bPlayer);
    void EndFight(bool bPlayerWon);
};
