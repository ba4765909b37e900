#pragma once

#include "World/Actor.h"

class ACombatCharacter;

/// The straight line that the two fighters in the ring stand on, facing each other.
class ACombatLine : public AActor {
    DECLARE_CLASS(ACombatLine, AActor)
public:
    void ComputeLineBounds();
    void SetLinePlayer(ACombatCharacter* Fighter, bool bPlace);
    void SetLineEnemy(ACombatCharacter* Fighter, bool bPlace);
    FVector GetPlayerStartLocation() const;
    /// A distance of 0 stands for the fight distance.
    FVector GetEnemyStartLocation(const ACombatCharacter* Fighter, float Distance) const;
    FRotator GetEnemyStartRotation() const;
    void ResetActorPositions(ACombatCharacter* PlayerFighter, ACombatCharacter* AIFighter, float Distance);
    /// Puts the fighter at fight distance from its opponent.
    void PlaceSwappedInFighter(ACombatCharacter* Fighter);
    void ConstrainFighter(ACombatCharacter* Fighter);
    void ConstrainPuppetMoveVictim(ACombatCharacter* Fighter);
    void ConstrainPuppetMovePair(ACombatCharacter* Fighter);
    bool IsMoveWithinLine(const ACombatCharacter* Fighter, FVector2D Offset) const;

    int32 LineLength = 500;
    float StartPointOffset = 0.0f;
    TObjectPtr<ACombatCharacter> Player;
    TObjectPtr<ACombatCharacter> Enemy;
    /// From the player's side towards the opponent's.
    FVector LineDirection;
};
