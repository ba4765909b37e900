#pragma once

#include "FighterControl/MiniGameProperties.h"
#include "UI/HUD/UMGHUDBase.h"

class UCombatAttackBase;
class UUMGHUD;

/// A short input game inside an attack. The HUD keeps one of each kind and starts it again and again. It reports its
/// progress and its score to functions that the attack names, and ignores input while it is not active.
class UUMGHUDMiniGameBase : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDMiniGameBase, UUMGHUDBase)
public:
    /// A game that the AI plays is not shown, and is usually over on return.
    virtual void StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                               UCombatAttackBase* Attack);
    /// Reports the score, once.
    virtual void EndMiniGame();
    /// Leaves the screen at once, without a score.
    void Abort();
    virtual void OnCharacterKilled(ACombatCharacter* /*Fighter*/) {}
    /// Both tell whether the game took the input, which the fighter then does not see.
    virtual bool HandleTouch(int32 /*TouchIndex*/, ETouchType /*Type*/, FVector2D /*Location*/) { return false; }
    virtual bool HandleGesture(EInputGestures /*Gesture*/) { return false; }
    virtual float GetScore() const { return 0.0f; }
    /// The script calls it at the end of PlayOutroAnim.
    void OutroFinished();

    SCRIPT_EVENT(PlayIntroAnim, void());
    SCRIPT_EVENT(PlayOutroAnim, void());

    TWeakObjectPtr<UUMGHUD> CurrentHUD;
    /// The time that is left.
    float CurrentDuration = 0.0f;
    int32 CurrentNumInputs = 0;
    int32 MaxNumInputs = 0;
    TObjectPtr<ACombatCharacter> CurrentInstigator;
    TObjectPtr<ACombatCharacter> InstigatorEnemy;
    bool IsActive = false;
    /// Also true for the player's fighter on auto play.
    bool IsAI = false;
    bool IsInfiniteLifetime = false;

protected:
    static constexpr int32 ZOrder = 1;

    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
    void ReportProgress(float Value) const { m_OnUpdated.Call(Value); }
    void ReportScoreAndEnd();
    /// Reports the new count, and ends the game at MaxNumInputs.
    void CountInput();
    /// The share of MaxNumInputs that the AI manages.
    int32 GetAINumInputs() const;

private:
    struct FListener {
        TWeakObjectPtr<UObject> Target;
        FName Function;

        void Call(float Value) const;
    };

    void DilateTime(const FMinigameInitProperties& Init) const;
    void Deactivate();

    FListener m_OnUpdated;
    FListener m_OnFinished;
};
