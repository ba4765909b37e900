#pragma once

#include "UI/UserWidget.h"

class ACombatCharacter;
class ACombatGameMode;
class UFTUEHighlight;
class UOverlay;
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
    /// The tutorial's frame over this part, made on first use to fill the overlay and let touches through, and drawn
    /// from its intro to its outro. Stays null without a class or an overlay.
    UFTUEHighlight* MakeTutorialHighlight(TObjectPtr<UFTUEHighlight>& Highlight,
                                          const TAssetSubclassOf<UFTUEHighlight>& Class, FName Type, UOverlay* Overlay);

    /// Stores the value, and tells whether it is another than before.
    template <class T>
    static bool Change(T& Stored, T Value) {
        return std::exchange(Stored, Value) != Value;
    }
};
