/*
 * Stands in for a fight's HUD and turns the calls it gets into lines of text, kept in the order
 * they came. The overrides hand their own name to Hear, with a side where they have one, and tests
 * then search or count the lines. Other arguments are dropped, so two calls that differ only in an
 * amount or a flag leave equal lines. The two handlers of mini-game input leave no line at all.
 */
#pragma once

#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"

#include <algorithm>
#include <string>
#include <vector>

/// Writes down what the fight tells it, one line a call, with the side where there is one.
class FRecordingHUD : public IFightHUD {
public:
    // Nothing here empties this, so a test about a later part of the fight clears it first or
    // compares counts from before and after.
    std::vector<std::string> Heard;

    // The whole line must match, side included: after RefreshSide(true), "RefreshSide player" is
    // found but "RefreshSide" is not.
    bool HeardOf(std::string_view Line) const { return std::ranges::find(Heard, Line) != Heard.end(); }
    int32 CountOf(std::string_view Line) const { return int32(std::ranges::count(Heard, Line)); }

    void LoadHUDAssets() override { Hear("LoadHUDAssets"); }
    void RefreshAfterLayoutSwitch() override { Hear("RefreshAfterLayoutSwitch"); }
    void RefreshSide(bool bPlayerSide) override { Hear("RefreshSide", bPlayerSide); }
    void RefreshBothSides() override { Hear("RefreshBothSides"); }
    void BeginFight() override { Hear("BeginFight"); }
    void ShowHUD() override { Hear("ShowHUD"); }
    // The side here is the winner's: a lost fight is written as "ShowEndOfFightText opponent".
    void ShowEndOfFightText(bool bPlayerWon, int32) override { Hear("ShowEndOfFightText", bPlayerWon); }
    void SetFightTimerActive(bool, int32) override { Hear("SetFightTimerActive"); }
    void SetFightTimerValue(int32) override { Hear("SetFightTimerValue"); }
    // Hiding and showing the button both leave this same line, as the flag is not written.
    void SetPauseButtonHidden(bool) override { Hear("SetPauseButtonHidden"); }
    void SetAutoPlayButtonHidden(bool) override { Hear("SetAutoPlayButtonHidden"); }
    void SetPlayerSwapDisabled(bool) override { Hear("SetPlayerSwapDisabled"); }
    void SetShowDamageText(bool) override { Hear("SetShowDamageText"); }
    void SetTutorialMode(ECombatTutorialMode) override { Hear("SetTutorialMode"); }
    void HideHUD() override { Hear("HideHUD"); }
    void RevealHUD() override { Hear("RevealHUD"); }
    void FadeOutHUD() override { Hear("FadeOutHUD"); }
    void AddHUDToScreen() override { Hear("AddHUDToScreen"); }
    void TakeHUDOffScreen() override { Hear("TakeHUDOffScreen"); }
    void RemoveFromScreen() override { Hear("RemoveFromScreen"); }
    void ShowStatusText(bool bPlayerSide, const FText&) override { Hear("ShowStatusText", bPlayerSide); }
    void ShowBlockBreakerMessage(bool bPlayerSide) override { Hear("ShowBlockBreakerMessage", bPlayerSide); }
    void ShowStunnedMessage(bool bPlayerSide) override { Hear("ShowStunnedMessage", bPlayerSide); }
    void ShowDOTImmuneMessage(bool bPlayerSide) override { Hear("ShowDOTImmuneMessage", bPlayerSide); }
    void ShowPerfectBlockMessage(bool bPlayerSide) override { Hear("ShowPerfectBlockMessage", bPlayerSide); }
    void ShowPowerDrainMessage(bool bPlayerSide) override { Hear("ShowPowerDrainMessage", bPlayerSide); }
    void ShowPowerDrainImmuneMessage(bool bPlayerSide) override { Hear("ShowPowerDrainImmuneMessage", bPlayerSide); }
    void ShowPowerDrainReversedMessage(bool bPlayerSide) override {
        Hear("ShowPowerDrainReversedMessage", bPlayerSide);
    }
    // The side is the victim's, not the attacker's. A null victim counts as the opponent, because
    // the test for null makes the whole condition false.
    void ShowDamageText(ACombatCharacter* Victim, const FCombatDamageEvent&, int32, bool, bool, bool) override {
        Hear("ShowDamageText", Victim && Victim->IsPlayerCharacter());
    }
    void ShowHealText(ACombatCharacter* Fighter, int32) override {
        Hear("ShowHealText", Fighter && Fighter->IsPlayerCharacter());
    }
    void AddBuffIcon(UBuffComponent*, bool bPlayerSide) override { Hear("AddBuffIcon", bPlayerSide); }
    void RemoveBuffIcon(UBuffComponent*, bool bPlayerSide) override { Hear("RemoveBuffIcon", bPlayerSide); }
    void AddOverTimeIcon(UOverTimeComponent*, bool bPlayerSide) override { Hear("AddOverTimeIcon", bPlayerSide); }
    void RemoveOverTimeIcon(UOverTimeComponent*, bool bPlayerSide) override { Hear("RemoveOverTimeIcon", bPlayerSide); }
    void AddIconOfType(EHUDBuffIconTypes, bool bPlayerSide, bool) override { Hear("AddIconOfType", bPlayerSide); }
    void OnComboHit(int32, bool bPlayerSide) override { Hear("OnComboHit", bPlayerSide); }
    void ResetComboMeter(bool bPlayerSide) override { Hear("ResetComboMeter", bPlayerSide); }
    void UseComboMeter(bool bPlayerSide) override { Hear("UseComboMeter", bPlayerSide); }
    // The side comes from the fighter who is passed in, and a null one is again written as the
    // opponent.
    void StartMiniGame(const FMinigameInitProperties&, const FMiniGameProperties&, ACombatCharacter* Fighter,
                       UCombatAttackBase*) override {
        Hear("StartMiniGame", Fighter && Fighter->IsPlayerCharacter());
    }
    void RemoveMiniGameOfOtherSide(bool) override { Hear("RemoveMiniGameOfOtherSide"); }
    // False is the answer to every touch and gesture, so a caller never learns from this HUD that
    // a mini-game took the input.
    bool HandleMiniGameTouch(int32, ETouchType, FVector2D) override { return false; }
    bool HandleMiniGameGesture(EInputGestures, FVector2D) override { return false; }
    void NotifyMiniGameCharacterKilled(ACombatCharacter*) override { Hear("NotifyMiniGameCharacterKilled"); }

private:
    void Hear(std::string Line) { Heard.push_back(std::move(Line)); }
    // The suffix brings its own space, so "OnComboHit" with false becomes "OnComboHit opponent".
    // The joined line goes through the overload above, which is the one place that adds to Heard.
    void Hear(std::string Line, bool bPlayerSide) { Hear(Line + (bPlayerSide ? " player" : " opponent")); }
};
