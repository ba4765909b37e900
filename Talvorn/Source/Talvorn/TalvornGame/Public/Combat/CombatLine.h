#pragma once

#include "World/Actor.h"

class ACombatCharacter;

/// The straight line that the two fighters in the ring stand on, facing each other. The actor's location is its
/// centre, and its forward axis points from the player's side to the opponent's.
class ACombatLine : public AActor {
    DECLARE_CLASS(ACombatLine, AActor)
public:
    ACombatLine();

    /// Takes the direction and the bounds from the actor's place; everything below relies on it.
    void ComputeLineBounds();
    void GetLineHalfExtents(float& OutHalfLength, float& OutHalfWidth) const;
    bool HasFighters() const { return Player || Enemy; }

    /// The fighter takes over its side of the line and faces along it; with bPlace it also goes to the start.
    void SetLinePlayer(ACombatCharacter* Fighter, bool bPlace);
    void SetLineEnemy(ACombatCharacter* Fighter, bool bPlace);
    FVector GetPlayerStartLocation() const;
    /// Distance is the gap between the bodies, 0 standing for the fight distance. Null stands for Enemy.
    FVector GetEnemyStartLocation(const ACombatCharacter* Fighter, float Distance) const;
    FRotator GetEnemyStartRotation() const;
    void ResetActorPositions(ACombatCharacter* PlayerFighter, ACombatCharacter* AIFighter, float Distance);
    /// Puts the fighter at fight distance from its opponent.
    void PlaceSwappedInFighter(ACombatCharacter* Fighter);

    /// After a fighter's own move: keeps it on the line, pushes an opponent who is too near, and holds the fighter
    /// back from going too far.
    void ConstrainFighter(ACombatCharacter* Fighter);
    /// In a throw the pair keeps its spacing: these two move the opponent along with the fighter.
    void ConstrainPuppetMoveVictim(ACombatCharacter* Fighter);
    void ConstrainPuppetMovePair(ACombatCharacter* Fighter);
    bool IsMoveWithinLine(const ACombatCharacter* Fighter, FVector2D Offset) const;

    int32 LineLength = 500;
    /// Shifts both start points along the line.
    float StartPointOffset = 0.0f;
    TObjectPtr<ACombatCharacter> Player;
    TObjectPtr<ACombatCharacter> Enemy;

    FVector LineDirection;
    /// The box around the line, along the world's axes also for a slanting line.
    FVector BoundsMin;
    FVector BoundsMax;

private:
    struct FExtent;

    FExtent GetAllowedExtent(const ACombatCharacter& Fighter) const;
    ACombatCharacter* GetOpponentOf(const ACombatCharacter& Fighter) const;
    FVector GetDirectionToOpponent(const ACombatCharacter& Fighter) const;
    void TakeSide(TObjectPtr<ACombatCharacter>& Side, ACombatCharacter* Fighter, const FRotator& Facing);
    void MovePairInto(const FExtent& Extent, ACombatCharacter& Fighter) const;
};

/// The box that a combat line spans.
struct FCombatLineBounds {
    FVector Origin;
    FVector BoxExtent;
    float SphereRadius = 0.0f;
};

/// Gives its line bounds, and draws nothing.
class UCombatLineRenderComponent : public USceneComponent {
    DECLARE_CLASS(UCombatLineRenderComponent, USceneComponent)
public:
    /// All zero unless the owner is a line.
    FCombatLineBounds CalcBounds() const;
};
