#pragma once

#include <gtest/gtest.h>

#include "FighterControl/AI/AICombatComponent.h"
#include "FighterControl/Player/PlayerCombatComponent.h"
#include "Support/Game/TestFight.h"

/// A test fight, and a player's fingers on the free middle of its screen.
class FPlayedFight : public FTestFight {
public:
    static constexpr FVector2D Middle{640.0f, 340.0f};
    static constexpr FVector2D Right{1, 0}, Left{-1, 0}, Up{0, -1}, Down{0, 1};

    using FTestFight::FTestFight;

    // Each takes a frame or two.
    void Tap();
    void Swipe(FVector2D Direction);
    void HoldTwoFingers(bool bDown);

    EPlayerState HeroState() const;
    UAICombatComponent& FoeAI() const;
    /// The time until the fighter next loses health; nothing when it does not within the limit.
    std::optional<float> TimeUntilHurt(const ACombatCharacter& Fighter, float Limit = 2.0f);
    void RunUntilHeroIsFree();
};

/// Test fighters who hit ten times as hard, so that a reduction shows in whole points.
std::vector<FCharacterDefinition> MakeTeam(std::initializer_list<FName> CharacterTypes);
/// Fighters with the AI's ordinary tuning, but quicker to attack.
std::vector<FCharacterDefinition> MakeEagerTeam(std::initializer_list<FName> CharacterTypes);
