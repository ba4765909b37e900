#include "MenuFixture.h"
#include "UI/Frontend/Menus/ScriptedMenus.h"

namespace {

using ScriptedMenu = MenuFrameworkTest;

TEST_F(ScriptedMenu, GrowsIntoPlaceAndShrinksAwayKeepingItsProportions) {
    Menus->TransitionToMenuWithState(EMT_TrainingMenu, nullptr, true);
    for (int32 Frame = 0; Frame < 120 && !(Current() && Current()->IsA<UTrainingMenu>() && Current()->IsOnScreen());
         ++Frame) {
        Engine.Step();
    }
    Engine.Run(0.05f);
    // Held, since the end of a frame frees what nothing refers to.
    const TObjectPtr<UMenuBase> Menu = Current();
    ASSERT_TRUE(Menu && Menu->IsA<UTrainingMenu>());
    const FVector2D Growing = Menu->RenderScale;
    EXPECT_GT(Growing.X, 0.75f);
    EXPECT_LT(Growing.X, 1.0f);
    EXPECT_EQ(Growing.X, Growing.Y);
    Settle();
    EXPECT_EQ(Menu->RenderScale, FVector2D(1, 1));

    // A scale of its own, which the way off multiplies.
    Menu->RenderScale = {2.0f, 0.5f};
    Menus->TransitionToPrevMenu();
    // The scale is done in 0.2 s, before the fade.
    Engine.Run(0.22f);
    EXPECT_EQ(Menu->RenderScale, FVector2D(2.0f * 0.75f, 0.5f * 0.75f));
    Settle();
    EXPECT_TRUE(IsUsable(EMT_MainMenu));
}

}  // namespace
