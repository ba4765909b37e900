/*
 * Feeds hand-made SDL events to the window's input and checks which touch fingers the player
 * controller then reports as pressed. Each check sends its events, steps the engine and only then
 * reads the touch states. A hold by Space or the right button takes fingers 0 and 1 when nothing
 * else is down; with the left mouse button down first, that has finger 0 and the hold gets 1 and
 * 2.
 */
#include <gtest/gtest.h>

#include "Platform/WindowInput.h"
#include "Support/Engine/TestEngine.h"
#include "UI/Button.h"
#include "UI/GameViewportClient.h"
#include "World/PlayerController.h"

#include <utility>
#include <vector>

namespace {

SDL_Event SpaceKey(bool bDown) {
    // The braces zero the whole event, so fields not set below, such as the repeat count, are 0.
    SDL_Event Event{};
    Event.type = bDown ? SDL_KEYDOWN : SDL_KEYUP;
    Event.key.state = bDown ? SDL_PRESSED : SDL_RELEASED;
    Event.key.keysym.sym = SDLK_SPACE;
    return Event;
}

SDL_Event RightButton(bool bDown) {
    // The position stays at 0, 0 from the zeroing, so the press itself happens in the area's top
    // left corner.
    SDL_Event Event{};
    Event.type = bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    Event.button.state = bDown ? SDL_PRESSED : SDL_RELEASED;
    Event.button.button = SDL_BUTTON_RIGHT;
    return Event;
}

TEST(WindowInput, SpaceAndTheRightButtonHoldTwoFingersInTheRingButTapNothingThatLiesThere) {
    FTestEngine Engine;
    FWindowInput Input;
    const FVector2D Size = GEngine->GetViewportSize();
    const SDL_Rect Area{0, 0, static_cast<int>(Size.X), static_cast<int>(Size.Y)};
    const auto FingersDown = [&] {
        return std::pair{Engine.Player().GetInputTouchState(0).bPressed,
                         Engine.Player().GetInputTouchState(1).bPressed};
    };
    const std::pair<SDL_Event, SDL_Event> Holds[] = {{SpaceKey(true), SpaceKey(false)},
                                                     {RightButton(true), RightButton(false)}};

    for (const auto& [Down, Up] : Holds) {
        Input.Handle(Down, *GEngine, Size, Area);
        Engine.Step();
        EXPECT_EQ(FingersDown(), std::pair(true, true)) << "a fight's ring blocks under two fingers";
        Input.Handle(Up, *GEngine, Size, Area);
        Engine.Step();
        EXPECT_EQ(FingersDown(), std::pair(false, false));
    }

    // Over a menu the two fingers would land on whatever button lies there, such as a store's offer.
    auto* Button = NewObject<UButton>();
    int32 Clicks = 0;
    Button->OnClicked.Add([&] { ++Clicks; });
    GEngine->GetGameViewport()->AddViewportWidgetContent(*Button, 0);
    // Press and release are both sent, each with its own step, because a click would show only
    // once the whole tap is through.
    for (const auto& [Down, Up] : Holds) {
        Input.Handle(Down, *GEngine, Size, Area);
        Engine.Step();
        Input.Handle(Up, *GEngine, Size, Area);
        Engine.Step();
    }
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(FingersDown(), std::pair(false, false));
}

// Space and the right button hold the same two fingers, which lift only once neither is held.
TEST(WindowInput, TheHoldsFingersStayDownWhileSpaceOrTheRightButtonIsHeld) {
    FTestEngine Engine;
    FWindowInput Input;
    const FVector2D Size = GEngine->GetViewportSize();
    const SDL_Rect Area{0, 0, static_cast<int>(Size.X), static_cast<int>(Size.Y)};
    const auto FingersDown = [&] {
        return Engine.Player().GetInputTouchState(0).bPressed && Engine.Player().GetInputTouchState(1).bPressed;
    };
    const SDL_Event SpaceDown = SpaceKey(true), SpaceUp = SpaceKey(false);
    const SDL_Event RightDown = RightButton(true), RightUp = RightButton(false);
    // Each step pairs an event with whether both fingers must be down after it. The cases share
    // one input, so each has to end with both holds released, or the next would begin with fingers
    // already down.
    const struct {
        const char* What;
        std::vector<std::pair<SDL_Event, bool>> Steps;
    } Cases[] = {
        {"the right button comes and goes under Space",
         {{SpaceDown, true}, {RightDown, true}, {RightUp, true}, {SpaceUp, false}}},
        {"Space comes and goes under the right button",
         {{RightDown, true}, {SpaceDown, true}, {SpaceUp, true}, {RightUp, false}}},
    };

    for (const auto& Case : Cases) {
        for (size_t Step = 0; Step < Case.Steps.size(); ++Step) {
            Input.Handle(Case.Steps[Step].first, *GEngine, Size, Area);
            Engine.Step();
            EXPECT_EQ(FingersDown(), Case.Steps[Step].second) << Case.What << ", step " << Step + 1;
        }
    }
}

// The world that a hold or a finger came down on is gone once a map opens. The hold, still wanted, comes down again on
// the new world; a finger is nobody's until it is lifted, so that the new world hears of no gesture begun elsewhere.
TEST(WindowInput, AHoldComesDownAgainOnTheWorldThatAMapOpensAndAFingerDoesNot) {
    FTestEngine Engine;
    FWindowInput Input;
    const FVector2D Size = GEngine->GetViewportSize();
    // The area has the size of the layout, so the mouse positions below are layout units as they
    // stand.
    const SDL_Rect Area{0, 0, static_cast<int>(Size.X), static_cast<int>(Size.Y)};
    const auto Mouse = [&](Uint32 Type, int X) {
        SDL_Event Event{};
        Event.type = Type;
        // SDL_Event is a union, so assigning the button member overwrites the storage that the
        // type lies in, and the type has to be given again. For a motion the next line replaces
        // the button's data in the same way.
        Event.button = {.type = Type, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = X, .y = 600};
        if (Type == SDL_MOUSEMOTION) Event.motion = {.type = Type, .x = X, .y = 600};
        Input.Handle(Event, *GEngine, Size, Area);
    };
    const auto Down = [&](int32 Finger) { return Engine.Player().GetInputTouchState(Finger).bPressed; };

    // The mouse goes first and takes finger 0, which leaves 1 and 2 to Space; the checks after the
    // map opens tell the two apart by these numbers.
    Mouse(SDL_MOUSEBUTTONDOWN, 100);
    Input.Handle(SpaceKey(true), *GEngine, Size, Area);
    Engine.Step();
    ASSERT_TRUE(Down(0) && Down(1) && Down(2));
    Engine.OpenEmptyMap();
    // The left button was never released, so this is a drag carried on from the old world. It must
    // not put finger 0 down on the new one.
    Mouse(SDL_MOUSEMOTION, 300);
    // No key event comes with the new map, as Space stays down throughout, so the hold has to come
    // back without one.
    Input.Update(*GEngine);
    Engine.Step();
    EXPECT_FALSE(Down(0)) << "the mouse went down on the world before";
    EXPECT_TRUE(Down(1) && Down(2)) << "Space is still held";
    // The hold kept fingers 1 and 2 although 0 was free, and the release has to lift those two.
    Input.Handle(SpaceKey(false), *GEngine, Size, Area);
    Engine.Step();
    EXPECT_FALSE(Down(1) || Down(2));
}

}  // namespace
