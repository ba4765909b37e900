#pragma once

#include "UI/Framework/MenuBase.h"

/// A menu whose widgets all come from its script. It grows into place as it builds on and shrinks as it builds off,
/// in proportion to the scale it had when the animation began.
class UScriptedMenu : public UMenuBase {
    DECLARE_CLASS(UScriptedMenu, UMenuBase)
public:
    /// The script's to call; the menu has nothing to hand over.
    void SetReferences() {}

protected:
    void BeginBuildOn() override;
    void BeginBuildOff() override;

private:
    void ScaleFrom(float Start, float End);

    FVector2D mScaleAtStart{1, 1};
};

class UTrainingMenu : public UScriptedMenu {
    DECLARE_CLASS(UTrainingMenu, UScriptedMenu)
};

/// No menu type names it, so the menu manager cannot open it.
class UResearchMenu : public UScriptedMenu {
    DECLARE_CLASS(UResearchMenu, UScriptedMenu)
};

/// No menu type names it, so the menu manager cannot open it.
class UVaultMenu : public UScriptedMenu {
    DECLARE_CLASS(UVaultMenu, UScriptedMenu)
};
