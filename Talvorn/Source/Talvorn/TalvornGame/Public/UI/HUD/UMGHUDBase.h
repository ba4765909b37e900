#pragma once

#include "UI/UserWidget.h"

/// The base of every widget of the fight's HUD.
class UUMGHUDBase : public UUserWidget {
    DECLARE_CLASS(UUMGHUDBase, UUserWidget)
public:
    /// Runs once, before the fight starts.
    virtual void LoadHUDAssets() {}
};
