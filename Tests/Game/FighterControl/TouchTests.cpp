// From the touch screen to the damage, through the controller, the gesture handler and the sample move set.

#include <map>

#include "Combat/CombatAttack.h"
#include "ControlFixture.h"
#include "Core/Random.h"
#include "Platform/WindowInput.h"
#include "Support/Engine/Touches.h"
#include "UI/GameViewportClient.h"
#include "World/PlayerController.h"

using enum ECombatAttackType;

namespace {

/// An input is read in the frame after it, and a montage starts in the frame after that.
constexpr float Latency = 2.5f * FTestEngine::FrameTime;

class Touch : public testing::Test {
protected:
    /// The foe throws its first jab, and follows it with nothing.
    void FoeJabs() {
        Fight.FoeAI().BehaviorDefinition.AIMinAttackDelay = Fight.FoeAI().BehaviorDefinition.AIMaxAttackDelay = 0.0f;
        Fight.Foe().CancelCurrentActions(0.0f);
        Fight.RunUntil([&] { return Fight.Foe().IsPerformingComboAttack(); });
    }
    int32 DamageTo(const ACombatCharacter& Fighter) const { return Fighter.HealthMax - Fighter.Health; }

    FPlayedFight Fight{{.Players = MakeTeam({"Amarael_A", "Pirouel_A"}),
                        .Opponents = MakeTeam({"BanditThug_A"}),
                        .GameData = "{'GlobalGameData': {'CharacterData': {'BlockReductionMinCap': 0}}}"}};
};

}  // namespace

TEST_F(Touch, ThreeTapsAreAComboAndAFourthIsNot) {
    Fight.Tap();
    EXPECT_NEAR(Fight.TimeUntilHurt(Fight.Foe()).value_or(0), 0.2f, Latency);
    EXPECT_EQ(DamageTo(Fight.Foe()), 20);

    // Typed ahead, the tap waits for the window at 0.3 s.
    Fight.Tap();
    EXPECT_NEAR(Fight.TimeUntilHurt(Fight.Foe()).value_or(0), 0.27f, Latency);

    // Inside the window it strikes at once.
    Fight.RunUntil([&] { return Fight.HeroState() == EPlayerState::ComboWindow; });
    Fight.Tap();
    EXPECT_NEAR(Fight.TimeUntilHurt(Fight.Foe()).value_or(0), 0.3f, Latency);
    EXPECT_EQ(DamageTo(Fight.Foe()), 70);

    Fight.Tap();
    EXPECT_FALSE(Fight.TimeUntilHurt(Fight.Foe()));
    Fight.RunUntilHeroIsFree();
}

TEST_F(Touch, EachSwipeIsItsOwnAttack) {
    const struct {
        FVector2D Direction;
        ECombatAttackType Type;
    } Cases[] = {{Fight.Right, DashForwardAttack}, {Fight.Up, JumpAttack}, {Fight.Down, LowAttack}};

    for (const auto& Case : Cases) {
        SCOPED_TRACE(EnumName(Case.Type));
        Fight.Swipe(Case.Direction);
        EXPECT_EQ(Fight.Hero().GetCurrentAttackType(), Case.Type);
        EXPECT_NEAR(Fight.TimeUntilHurt(Fight.Foe()).value_or(0), 0.4f, Latency);
        Fight.Run(3.0f);
    }
}

TEST_F(Touch, ASwipeBackRetreatsAndThrowsABolt) {
    const float Gap = Fight.Hero().GetEnemyDistance();
    Fight.Swipe(Fight.Left);
    EXPECT_EQ(Fight.Hero().GetCurrentAttackType(), ProjDashBackAttack);
    EXPECT_GT(Fight.TimeUntilHurt(Fight.Foe()).value_or(0), 0.4f + Latency) << "the bolt must fly first";
    EXPECT_GT(Fight.Hero().GetEnemyDistance(), Gap + 100.0f);
}

TEST_F(Touch, SwipesChainOnlySoFar) {
    for (const FVector2D Direction : {Fight.Right, Fight.Up, Fight.Right}) {
        Fight.Swipe(Direction);
        Fight.Run(0.5f);
    }
    Fight.Run(2.0f);
    EXPECT_EQ(DamageTo(Fight.Foe()), 60);
}

// A tap in a swipe's window starts a combo while the swipes have combos left, is the swipe's own follow-up where the
// window allows no combo, and does nothing where it allows one but none is left.
TEST_F(Touch, ATapInASwipesWindowGoesOnlyWhereTheWindowAndTheComboCountLetIt) {
    using enum EPlayerState;
    const struct {
        FVector2D Direction;
        int32 CombosAfterSwipe;
        EPlayerState Window, Then;
    } Cases[] = {
        {Fight.Right, 1, DashAttackWindow, ComboAttack},
        {Fight.Right, 0, DashAttackWindow, DashAttackRecovery},
        {Fight.Down, 0, LowAttackWindow, LowAttack},
    };
    ACombatCharacter& Hero = Fight.Hero();
    for (const auto& [Type, Name] :
         {std::pair{DashForwardAttack, "Dash"}, std::pair{ECombatAttackType::LowAttack, "Low"}}) {
        UCombatAttackBase* Attack =
            NewObject<UCombatAttackBase>(&Hero, LoadClass(FString("/Test/Combat/FollowUps/") + Name));
        Attack->RegisterComponent();
        Attack->InitializeForCombat();
        Hero.Attacks[0][Type] = Attack;
    }

    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message() << EnumName(Case.Window) << " with " << Case.CombosAfterSwipe << " combos");
        Hero.SetMaxNumberOfCombosAfterSwipe(Case.CombosAfterSwipe);
        Fight.Swipe(Case.Direction);
        Fight.RunUntil([&] { return Fight.HeroState() == Case.Window; }, 1.0f);
        Fight.Tap();
        Fight.RunUntil([&] { return Fight.HeroState() != Case.Window; }, 1.0f);
        EXPECT_EQ(EnumName(Fight.HeroState()), EnumName(Case.Then));
        Fight.RunUntilHeroIsFree();
    }
}

TEST_F(Touch, TwoFingersBlockUntilTheyLift) {
    Fight.HoldTwoFingers(true);
    FoeJabs();
    ASSERT_TRUE(Fight.TimeUntilHurt(Fight.Hero()));
    EXPECT_EQ(DamageTo(Fight.Hero()), 15);
    EXPECT_EQ(Fight.Foe().GetLastAttackResult(), EAttackResult::Blocked);

    Fight.HoldTwoFingers(false);
    EXPECT_FALSE(Fight.Hero().IsBlocking());
}

TEST_F(Touch, ABlockRaisedAtTheLastMomentIsPerfectForOneHit) {
    FoeJabs();
    Fight.RunUntil([&] { return Fight.Foe().IsInPerfectBlockWindow(); });
    Fight.HoldTwoFingers(true);
    ASSERT_TRUE(Fight.TimeUntilHurt(Fight.Hero()));
    EXPECT_EQ(DamageTo(Fight.Hero()), 10);
    EXPECT_FALSE(Fight.Hero().CombatComponent->WasPerfectBlocked());
}

TEST_F(Touch, AFighterWhoWasHitCannotBlockTheRestOfTheCombo) {
    FoeJabs();
    ASSERT_TRUE(Fight.TimeUntilHurt(Fight.Hero()));
    Fight.HoldTwoFingers(true);
    ASSERT_TRUE(Fight.TimeUntilHurt(Fight.Hero()));
    EXPECT_EQ(DamageTo(Fight.Hero()), 40);
}

TEST_F(Touch, ASpecialAskedForInAComboWaitsForItsWindow) {
    Fight.Mode().SetCurrentPower(true, 10.0f);
    Fight.Tap();
    EXPECT_FALSE(Fight.Hero().AttemptSpecialMove(SpecialAttack3));
    EXPECT_TRUE(Fight.Hero().IsSpecialQueued(SpecialAttack3));

    Fight.RunUntil([&] { return Fight.Hero().IsPerformingSpecialAttack(); }, 0.4f);
    EXPECT_EQ(DamageTo(Fight.Foe()), 20) << "the jab lands first";
    EXPECT_LT(Fight.Mode().GetCurrentPower(true), 9.5f);
    EXPECT_NEAR(Fight.TimeUntilHurt(Fight.Foe()).value_or(0), 0.6f, Latency);
    Fight.RunUntilHeroIsFree();
}

TEST_F(Touch, ASpecialWithNothingToPlayCostsNothing) {
    Fight.Mode().SetCurrentPower(true, 10.0f);
    Fight.Hero().Attacks[0][SpecialAttack1] = NewObject<UCombatAttackSpecial>(&Fight.Hero());
    Fight.Hero().AttemptSpecialMove(SpecialAttack1);
    EXPECT_TRUE(Fight.Hero().IsIdle());
    EXPECT_EQ(Fight.Mode().GetCurrentPower(true), 10.0f);
}

TEST_F(Touch, ATagOutOfAComboBringsTheTeammateInStriking) {
    ACombatCharacter& First = Fight.Hero();
    ACombatCharacter* Second = First.GetTeammates().front();
    Fight.Tap();
    // The tag cuts the combo short: the jab under way never lands.
    EXPECT_TRUE(First.AttemptTagAttackSwap(Second, false));
    Fight.RunUntil([&] { return &Fight.Hero() == Second; }, 0.4f);
    EXPECT_EQ(DamageTo(Fight.Foe()), 0);
    EXPECT_NEAR(Fight.TimeUntilHurt(Fight.Foe()).value_or(0), 0.4f, Latency);

    // The touches are now the teammate's.
    Fight.Tap();
    EXPECT_TRUE(Fight.TimeUntilHurt(Fight.Foe()));
    EXPECT_TRUE(Second->IsPerformingComboAttack());
    EXPECT_FALSE(Second->IsHidden());
    EXPECT_TRUE(First.IsHidden());
    EXPECT_TRUE(First.CombatComponent->IsInactive());
}

TEST(RandomTouches, NeverLeaveAFighterStuck) {
    for (const uint64 Seed : {1, 2, 3}) {
        SCOPED_TRACE(Seed);
        FPlayedFight Fight({.Players = MakeEagerTeam({"Tarnex_A", "Pirouel_A", "Morvath_A"}),
                            .Opponents = MakeEagerTeam({"Drummok_A", "Solenne_A", "BruteThug_A"})});
        SeedRandom(Seed);
        Fight.Foe().CancelCurrentActions(0.0f);

        const auto Fumble = [&] {
            const int32 Finger = FRand() < 0.85f ? 0 : RandIndex(NumTouchSlots);
            const FVector2D Offset{FRandRange(-60, 60), FRandRange(-60, 60)};
            if (FRand() < 0.3f)
                GEngine->InputTouch(Finger, Fight.Middle + Offset, FRand() < (Finger == 0 ? 0.5f : 0.2f));
            if (FRand() < 0.01f)
                Fight.Hero().AttemptSpecialMove(ECombatAttackType(EnumIndex(SpecialAttack1) + RandIndex(4)));
            if (FRand() < 0.003f) Fight.Hero().AttemptTagAttackSwap(nullptr, false);
            if (FRand() < 0.001f && Fight.Hero().IsIdle()) Fight.Hero().SetStunned(1.0f);
        };

        for (int32 Burst = 0; !Fight.Mode().IsCombatOver(); ++Burst) {
            ASSERT_LT(Burst, 100) << "the fight does not end";
            for (int32 Frame = 0; Frame < 240; ++Frame) Fumble(), Fight.Step();
            for (int32 Finger = 0; Finger < NumTouchSlots; ++Finger) {
                GEngine->InputTouch(Finger, Fight.Middle, false);
            }
            Fight.Run(0.1f);

            // Once the fingers are off the screen, a tap must be an attack again.
            const auto Responds = [&] {
                if (Fight.Hero().IsIdle()) Fight.Tap();
                return Fight.Mode().IsCombatOver() || Fight.Hero().IsPerformingComboAttack();
            };
            Fight.RunUntil(Responds, 20.0f);
        }
    }
}

// A slam that stuns: a guard raised before it lands keeps the stun off, the damage it lets through is a share of the
// open guard's, and an open guard is stunned by it.
TEST(HeldBlock, KeepsOffTheStunOfASlamThatAnOpenGuardTakes) {
    std::map<bool, float> DamagePerSlam;
    for (const bool bHeld : {true, false}) {
        SCOPED_TRACE(bHeld ? "held" : "open");
        FPlayedFight Fight({.Players = MakeTeam({"Tarnex_A"}), .Opponents = MakeEagerTeam({"Halvek_A"})});
        SeedRandom(1);
        ACombatCharacter& Hero = Fight.Hero();
        Hero.HealthMax = Hero.Health = 1000000;
        if (bHeld) Fight.HoldTwoFingers(true);
        Fight.Foe().CancelCurrentActions(0.0f);

        int32 Slams = 0, Damage = 0;
        bool bStunned = false;
        Fight.RunUntil(
            [&] {
                Fight.Mode().SetCurrentPower(false, 10.0f);
                const bool bSlamming = Fight.Foe().GetCurrentAttackType() == SpecialAttack1;
                const int32 Health = Hero.Health;
                Fight.Step();
                if (bSlamming) Damage += Health - Hero.Health;
                Slams += !bSlamming && Fight.Foe().GetCurrentAttackType() == SpecialAttack1;
                bStunned |= Hero.IsStunned();
                return bStunned || Slams == 3;
            },
            60.0f);
        EXPECT_EQ(bStunned, !bHeld) << "after " << Slams << " slams";
        EXPECT_EQ(Hero.IsBlocking(), bHeld);
        DamagePerSlam[bHeld] = float(Damage) / float(Slams);
    }
    EXPECT_GT(DamagePerSlam[true], 0.0f);
    EXPECT_LT(DamagePerSlam[true], 0.5f * DamagePerSlam[false]);
}

// Space, the right mouse button or a finger where the shield will be, held from before the round, blocks as soon as
// the round begins: whether it came down under the loading screen, which covers the ring and the shield alike, before
// the map began to open, on the free part of the world that the fight replaces, as on a menu, or on the ring during
// the opening's banner, while the HUD is still away. One let go before the round blocks nothing, nor does a finger
// that rests elsewhere in the ring or that slid onto the shield's place. The fight forgets a finger that the shield
// takes from it, so that the next tap is an attack.
TEST(HeldBlock, FromBeforeTheRoundBlocksOnceTheRoundBegins) {
    const FVector2D Shield = [] {
        const FPlayedFight Fight;
        return CenterOf("mBlockButton");
    }();
    // The frames from the opening's banner to the HUD.
    const int32 BannerFrames = [] {
        int32 Frames = 0;
        const FPlayedFight Fight({.AsTheBannerShows = [&] {
            for (; !UGameViewportClient::Get()->FindWidget("mBlockButton")->IsOnScreen(); ++Frames)
                GEngine->Tick(FTestEngine::FrameTime);
        }});
        return Frames;
    }();
    const auto Press = [](SDL_EventType Type, auto Fill) {
        SDL_Event Event{};
        Event.type = Type;
        Fill(Event);
        return Event;
    };
    const auto Key = [&](bool bDown) {
        return Press(bDown ? SDL_KEYDOWN : SDL_KEYUP, [&](SDL_Event& Event) {
            Event.key.state = bDown ? SDL_PRESSED : SDL_RELEASED;
            Event.key.keysym.sym = SDLK_SPACE;
        });
    };
    const auto RightButton = [&](bool bDown) {
        return Press(bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, [&](SDL_Event& Event) {
            Event.button.state = bDown ? SDL_PRESSED : SDL_RELEASED;
            Event.button.button = SDL_BUTTON_RIGHT;
        });
    };
    const struct {
        const char* Input;
        std::function<void(FWindowInput&, bool)> Hold;
    } Cases[] = {
        {"Space",
         [&](FWindowInput& Window, bool bDown) {
             Window.Handle(Key(bDown), *GEngine, {1280, 720}, {0, 0, 1280, 720});
         }},
        {"the right button",
         [&](FWindowInput& Window, bool bDown) {
             Window.Handle(RightButton(bDown), *GEngine, {1280, 720}, {0, 0, 1280, 720});
         }},
        {"a finger on the shield", [&](FWindowInput&, bool bDown) { GEngine->InputTouch(1, Shield, bDown); }},
        {"a finger in the ring",
         [&](FWindowInput&, bool bDown) { GEngine->InputTouch(1, FPlayedFight::Middle, bDown); }},
        {"a finger slid onto the shield",
         [&](FWindowInput&, bool bDown) {
             if (bDown) GEngine->InputTouch(1, Shield - FVector2D{0, 120}, true);
             GEngine->InputTouch(1, Shield, bDown);
         }},
    };

    const struct {
        const char* When;
        std::optional<bool> BeforeTheMap, AsTheMapOpens, AsTheBannerShows;
        int32 FramesIntoTheBanner = 0;
    } Starts[] = {
        {"from under the loading screen", {}, true},
        {"from before the map opens", true, {}},
        {"before the map opens and let go under the loading screen", true, false},
        {"from the opening's banner", {}, {}, true},
        // Too short a rest to be a tap by itself before the round begins: only its lift would be.
        {"from the banner's last frame", {}, {}, true, BannerFrames - 1},
    };

    for (const auto& Case : Cases) {
        for (const auto& Start : Starts) {
            SCOPED_TRACE(std::string(Case.Input) + " " + Start.When);
            FWindowInput Window;
            const auto Hold = [&](std::optional<bool> bDown) {
                if (bDown) Case.Hold(Window, *bDown);
            };
            FPlayedFight Fight({.Prepare =
                                    [&] {
                                        UTalvornGameInstance::Get()->InstallLoadingScreen();
                                        Hold(Start.BeforeTheMap);
                                    },
                                .AsTheMapOpens = [&] { Hold(Start.AsTheMapOpens); },
                                .AsTheBannerShows =
                                    [&] {
                                        for (int32 Frame = 0; Frame < Start.FramesIntoTheBanner; ++Frame)
                                            GEngine->Tick(FTestEngine::FrameTime);
                                        Hold(Start.AsTheBannerShows);
                                    }});
            // The window's input looks again once a frame.
            bool bBlocked = false;
            for (int32 Frame = 0; Frame < 60 && !bBlocked; ++Frame, Fight.Step()) {
                Window.Update(*GEngine);
                bBlocked = Fight.Hero().IsBlocking();
            }
            const bool bHeld = Start.AsTheMapOpens != false;
            const bool bOnTheShield = !std::string_view(Case.Input).starts_with("a finger ") ||
                                      std::string_view(Case.Input) == "a finger on the shield";
            EXPECT_EQ(bBlocked, bHeld && bOnTheShield);
            if (!bHeld) continue;
            Case.Hold(Window, false);
            Fight.Run(0.2f);
            EXPECT_FALSE(Fight.Hero().IsBlocking());
            // A finger that the fight keeps does there what it would in the ring.
            if (!bOnTheShield) continue;
            EXPECT_FALSE(Fight.Hero().IsPerformingAnyAttack()) << "the hold ended in a tap";
            Fight.Tap();
            EXPECT_TRUE(Fight.TimeUntilHurt(Fight.Foe())) << "the fight still waits for the finger to lift";
        }
    }
}

// Space held blocks, and the BLOCK button is lit, whatever the mouse does meanwhile and through a pause: the two
// fingers that it holds are a hold of their own, and the fight takes them up again as they stand once it goes on.
TEST(HeldBlock, SpaceBlocksWhateverTheMouseDoesAndThroughAPause) {
    const auto Event = [](SDL_EventType Type, bool bDown, auto Fill) {
        SDL_Event Made{};
        Made.type = Type;
        Fill(Made, bDown ? SDL_PRESSED : SDL_RELEASED);
        return Made;
    };
    const auto Key = [&](SDL_Keycode Code, bool bDown) {
        return Event(bDown ? SDL_KEYDOWN : SDL_KEYUP, bDown, [&](SDL_Event& Made, Uint8 State) {
            Made.key.state = State;
            Made.key.keysym.sym = Code;
        });
    };
    const auto LeftButton = [&](bool bDown) {
        return Event(bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, bDown, [](SDL_Event& Made, Uint8 State) {
            Made.button = {.type = Made.type, .button = SDL_BUTTON_LEFT, .state = State, .x = 640, .y = 340};
        });
    };
    const SDL_Event SpaceDown = Key(SDLK_SPACE, true), EscapeDown = Key(SDLK_ESCAPE, true);
    const SDL_Event SpaceUp = Key(SDLK_SPACE, false), EscapeUp = Key(SDLK_ESCAPE, false);
    const struct {
        const char* What;
        std::vector<SDL_Event> Steps;
        bool bPauses = false;
    } Cases[] = {
        {"the mouse, held as Space came down, let go and clicked",
         {LeftButton(true), SpaceDown, LeftButton(false), LeftButton(true), LeftButton(false)}},
        {"a pause and its end", {SpaceDown, EscapeDown, EscapeUp, EscapeDown, EscapeUp}, true},
    };

    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        FPlayedFight Fight;
        FWindowInput Window;
        bool bPaused = false;
        const auto Handle = [&](const SDL_Event& Made) {
            Window.Handle(Made, *GEngine, {1280, 720}, {0, 0, 1280, 720});
            for (int32 Frame = 0; Frame < 30; ++Frame) Window.Update(*GEngine), Fight.Step();
            bPaused |= Fight.Mode().bPauseMenuOpen;
        };
        const auto Lit = [] { return UGameViewportClient::Get()->FindWidget("mBlockingLight")->IsOnScreen(); };

        for (const SDL_Event& Made : Case.Steps) Handle(Made);
        ASSERT_EQ(bPaused, Case.bPauses);
        ASSERT_FALSE(Fight.Mode().bPauseMenuOpen);
        EXPECT_TRUE(Fight.Hero().IsBlocking());
        EXPECT_TRUE(Lit()) << "the BLOCK button is dark";
        Handle(SpaceUp);
        EXPECT_FALSE(Fight.Hero().IsBlocking() || Lit());
    }
}
