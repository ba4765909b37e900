/*
 * Plays a fight through touch input and runs it frame by frame until something can be observed.
 * The gesture methods send touches through GEngine and step the fight between them, so that a
 * press and what follows it fall in different frames. The team builders supply the fighters such a
 * fight is made from.
 */
#include "ControlFixture.h"

void FPlayedFight::Tap() {
    for (const bool bDown : {true, false}) {
        GEngine->InputTouch(0, Middle, bDown);
        Step();
    }
}

void FPlayedFight::Swipe(FVector2D Direction) {
    const FVector2D End = Middle + Direction * 100.0f;
    for (const FVector2D Position : {Middle, End}) {
        GEngine->InputTouch(0, Position, true);
        Step();
    }
    // No step follows the release, so a swipe takes two frames and the fight first runs on with
    // the finger up at the caller's next step.
    GEngine->InputTouch(0, End, false);
}

void FPlayedFight::HoldTwoFingers(bool bDown) {
    GEngine->InputTouch(0, Middle, bDown);
    GEngine->InputTouch(1, Middle + Right * 60.0f, bDown);
    Step();
}

EPlayerState FPlayedFight::HeroState() const {
    return Cast<UPlayerCombatComponent>(Hero().CombatComponent)->GetState();
}

UAICombatComponent& FPlayedFight::FoeAI() const {
    return *Cast<UAICombatComponent>(Foe().CombatComponent);
}

std::optional<float> FPlayedFight::TimeUntilHurt(const ACombatCharacter& Fighter, float Limit) {
    const int32 Health = Fighter.Health;
    // The step comes before the check, so the count starts at one frame and the returned time
    // includes the frame of the blow.
    for (float Time = FrameTime; Time <= Limit; Time += FrameTime) {
        Step();
        if (Fighter.Health < Health) return Time;
    }
    return std::nullopt;
}

void FPlayedFight::RunUntilHeroIsFree() {
    RunUntil([&] { return Hero().IsIdle() && Hero().CanStartAttack(ECombatAttackType::NormalAttack); });
}

std::vector<FCharacterDefinition> MakeTeam(std::initializer_list<FName> CharacterTypes) {
    std::vector<FCharacterDefinition> Team;
    for (const FName Type : CharacterTypes) Team.emplace_back(MakeTestFighter(Type)).Attack = 1000;
    return Team;
}

std::vector<FCharacterDefinition> MakeEagerTeam(std::initializer_list<FName> CharacterTypes) {
    std::vector<FCharacterDefinition> Team = MakeTeam(CharacterTypes);
    for (FCharacterDefinition& Fighter : Team) {
        Fighter.Health = 600;
        // The reset must come before the two delays, which it would otherwise wipe.
        Fighter.AIBehaviorDefinition = {};
        Fighter.AIBehaviorDefinition.AIMinAttackDelay = 0.5f;
        Fighter.AIBehaviorDefinition.AIMaxAttackDelay = 1.5f;
        Fighter.AISwapBehaviorTypeOverride = EAISwapBehaviorType::Default;
    }
    return Team;
}
