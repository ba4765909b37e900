/*
 * Adds a scale tween to the base menu's build-on and build-off: the menu grows from 0.75 to full
 * size as it enters and shrinks back as it leaves.
 */
#include "UI/Frontend/Menus/ScriptedMenus.h"

#include "UI/Services/Tweener.h"
#include "UI/Services/UIUtilities.h"

namespace {
constexpr float ScaleSeconds = 0.2f;
constexpr float SmallScale = 0.75f;
}  // namespace

void UScriptedMenu::BeginBuildOn() {
    ScaleFrom(SmallScale, 1.0f);
    // The fade runs beside the scale, not after it.
    Super::BeginBuildOn();
}

void UScriptedMenu::BeginBuildOff() {
    ScaleFrom(1.0f, SmallScale);
    Super::BeginBuildOff();
}

void UScriptedMenu::ScaleFrom(float Start, float End) {
    // The tweened values are factors of the scale held at this moment, so a menu at 1.2 grows from
    // 0.9 to 1.2.
    mScaleAtStart = RenderScale;
    if (!GetUIUtilities()) return;
    GetUIUtilities()->AddTweener({.Duration = ScaleSeconds,
                                  .EaseType = EEaseType::QUAD_EASE_OUT,
                                  .OnUpdate = {this, [this](float Value) { SetRenderScale(mScaleAtStart * Value); }},
                                  .StartValue = Start,
                                  .EndValue = End});
}

REFLECT(UScriptedMenu) {
    FUNCTIONS(SetReferences);
}
REFLECT(UTrainingMenu) {}
REFLECT(UResearchMenu) {}
REFLECT(UVaultMenu) {}
