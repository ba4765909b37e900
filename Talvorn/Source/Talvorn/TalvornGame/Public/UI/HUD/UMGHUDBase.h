#pragma once

#include "UI/UserWidget.h"

class ACombatCharacter;
class ACombatGameMode;
class USoundBase;
class UUMGHUD;

/// The base of every widget of the fight's HUD. A layout may leave out any child that a class names.
class UUMGHUDBase : public UUserWidget {
    DECLARE_CLASS(UUMGHUDBase, UUserWidget)
public:
    /// The HUD calls it every frame on the widgets that want it, even while they are hidden.
    virtual void TickHUD(const FGeometry& /*MyGeometry*/, float /*InDeltaTime*/) {}
    virtual bool WantsHUDTick() const { return false; }
    /// Runs once, before the fight starts.
    virtual void LoadHUDAssets() {}

protected:
    /// These three are null outside a fight.
    static ACombatGameMode* GetFight();
    static UUMGHUD* GetHUD();
    static ACombatCharacter* GetActiveFighter(bool bPlayerSide);
    static void PlayHUDSound(const TAssetPtr<USoundBase>& Sound);
    /// Does nothing for an absent widget.
    static void SetVisibilityOf(UWidget* Widget, EVisibility NewVisibility);

    /// Stores the value, and tells whether it is another than before.
    template <class T>
    static bool Change(T& Stored, T Value) {
        return std::exchange(Stored, Value) != Value;
    }
};
