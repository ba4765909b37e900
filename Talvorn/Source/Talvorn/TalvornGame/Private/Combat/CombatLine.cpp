/*
 * Keeps two fighters on a straight line, facing each other at a proper distance. ComputeLineBounds
 * must run first, since placing and constraining rely on the direction and the bounds it stores.
 * The setters put fighters on their sides and link them to the line; the constraint methods then
 * correct positions after movement. Distances between fighters are measured between body surfaces,
 * so the radii are added to the tuning values.
 */
#include "Combat/CombatLine.h"

#include "Animation/SkeletalMeshComponent.h"
#include "App/PersistentGameData.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "World/ShapeComponents.h"

namespace {

constexpr float LineHalfWidth = 10.0f;

float GetRadius(const ACombatCharacter* Fighter) {
    return Fighter ? Fighter->CollisionRadius : 0.0f;
}

// Refreshes the bones at once, so that bone positions read afterwards match the new place.
void Teleport(ACombatCharacter& Fighter, const FVector& Location) {
    Fighter.SetActorLocation(Location);
    Fighter.GetMesh()->RefreshBoneTransforms();
}

}  // namespace

/// Where on the ground a fighter may stand.
struct ACombatLine::FExtent {
    FVector Lower;
    FVector Upper;

    /// The nearest point inside, axis by axis, at the same height.
    FVector Confine(const FVector& Point) const {
        return {Clamp(Point.X, Lower.X, Upper.X), Clamp(Point.Y, Lower.Y, Upper.Y), Point.Z};
    }
    bool Contains(const FVector& Point) const {
        return Point.X >= Lower.X && Point.X <= Upper.X && Point.Y >= Lower.Y && Point.Y <= Upper.Y;
    }
};

REFLECT(ACombatLine) {
    FIELDS(LineLength, StartPointOffset, Player, Enemy);
}
REFLECT(UCombatLineRenderComponent) {}

ACombatLine::ACombatLine() {
    auto* Capsule = CreateDefaultSubobject<UCapsuleComponent>("CollisionCapsule");
    Capsule->SetCapsuleSize(50, 50);
    RootComponent = Capsule;
}

// Stores world coordinates, so it has to run again after the line is moved or turned. A line along
// X with length 1000 reaches 500 to both sides in X and 10 in Y.
void ACombatLine::ComputeLineBounds() {
    const FVector Forward = GetActorForwardVector();
    LineDirection = FVector{Forward.X, Forward.Y, 0}.GetSafeNormal();
    const FVector ToCorner =
        LineDirection * (static_cast<float>(LineLength) / 2) + GetActorRightVector() * LineHalfWidth;
    const FVector Reach{std::abs(ToCorner.X), std::abs(ToCorner.Y), std::abs(ToCorner.Z)};
    BoundsMin = GetActorLocation() - Reach;
    BoundsMax = GetActorLocation() + Reach;
}

void ACombatLine::GetLineHalfExtents(float& OutHalfLength, float& OutHalfWidth) const {
    OutHalfLength = UPersistentGameData::Get().FightDistance / 2;
    OutHalfWidth = LineHalfWidth;
}

// ---- Placing

void ACombatLine::TakeSide(TObjectPtr<ACombatCharacter>& Side, ACombatCharacter* Fighter, const FRotator& Facing) {
    // The old fighter is unlinked before the new one is linked, so setting the same fighter again
    // leaves its link intact. Null empties the side.
    if (Side) Side->CurrentCombatLine = nullptr;
    Side = Fighter;
    if (!Fighter) return;
    Fighter->CurrentCombatLine = this;
    Fighter->SetActorRotation(Facing);
}

void ACombatLine::SetLinePlayer(ACombatCharacter* Fighter, bool bPlace) {
    TakeSide(Player, Fighter, GetActorRotation());
    if (Fighter && bPlace) Teleport(*Fighter, GetPlayerStartLocation());
}

// Set the player beforehand: its radius is part of the start distance and counts as 0 while that
// side is empty.
void ACombatLine::SetLineEnemy(ACombatCharacter* Fighter, bool bPlace) {
    TakeSide(Enemy, Fighter, GetEnemyStartRotation());
    if (Fighter && bPlace) Teleport(*Fighter, GetEnemyStartLocation(Fighter, 0));
}

// Half the fight distance behind the centre, shifted by StartPointOffset. With a distance of 200
// and no offset this is 100 behind it.
FVector ACombatLine::GetPlayerStartLocation() const {
    return GetActorLocation() + LineDirection * (StartPointOffset - UPersistentGameData::Get().FightDistance / 2);
}

// A Distance of zero or less means the standard one. With 200 and radii of 30 and 40 the enemy
// starts 270 from the player, and thus 170 beyond the centre if there is no offset.
FVector ACombatLine::GetEnemyStartLocation(const ACombatCharacter* Fighter, float Distance) const {
    const float Gap = Distance > 0 ? Distance : UPersistentGameData::Get().FightDistance;
    return GetPlayerStartLocation() +
           LineDirection * (Gap + GetRadius(Fighter ? Fighter : Enemy.Get()) + GetRadius(Player));
}

FRotator ACombatLine::GetEnemyStartRotation() const {
    return (GetActorRotation() + FRotator{0, 180, 0}).GetNormalized();
}

// Nothing moves unless both fighters are given. Sides and links stay as they are, and the player's
// radius is read from the line, not from PlayerFighter.
void ACombatLine::ResetActorPositions(ACombatCharacter* PlayerFighter, ACombatCharacter* AIFighter, float Distance) {
    if (!PlayerFighter || !AIFighter) return;
    PlayerFighter->SetActorRotation(GetActorRotation());
    Teleport(*PlayerFighter, GetPlayerStartLocation());
    AIFighter->SetActorRotation(GetEnemyStartRotation());
    Teleport(*AIFighter, GetEnemyStartLocation(AIFighter, Distance));
}

// The opponent stays where it is and the new fighter is placed at the standard distance from it.
// Both radii come from the line's sides, so the fighter must have taken its side before this call.
// Without an opponent it is only constrained.
void ACombatLine::PlaceSwappedInFighter(ACombatCharacter* Fighter) {
    if (!Fighter) return;
    if (const ACombatCharacter* Opponent = GetOpponentOf(*Fighter)) {
        const float Spacing = UPersistentGameData::Get().FightDistance + GetRadius(Player) + GetRadius(Enemy);
        Teleport(*Fighter, Opponent->GetActorLocation() - GetDirectionToOpponent(*Fighter) * Spacing);
    }
    ConstrainFighter(Fighter);
}

// ---- Constraints

ACombatCharacter* ACombatLine::GetOpponentOf(const ACombatCharacter& Fighter) const {
    return Fighter.IsPlayerCharacter() ? Enemy : Player;
}

FVector ACombatLine::GetDirectionToOpponent(const ACombatCharacter& Fighter) const {
    return Fighter.IsPlayerCharacter() ? LineDirection : -LineDirection;
}

/// A fighter may overhang its own end, and leaves the opponent room at the other.
ACombatLine::FExtent ACombatLine::GetAllowedExtent(const ACombatCharacter& Fighter) const {
    // With a line along +X from -500 to 500, a minimum distance of 100 and a radius of 30, the
    // player may stand from -530 to 370 and the enemy from -370 to 530.
    const FVector Overhang = LineDirection * Fighter.CollisionRadius;
    const FVector Room = LineDirection * (UPersistentGameData::Get().MinFightDistance + Fighter.CollisionRadius);
    if (Fighter.IsPlayerCharacter()) return {BoundsMin - Overhang, BoundsMax - Room};
    return {BoundsMin + Room, BoundsMax + Overhang};
}

void ACombatLine::ConstrainFighter(ACombatCharacter* Fighter) {
    if (!Fighter) return;
    // The ends of the line come first, because the spacing below is measured from the corrected
    // place.
    const FVector Location = GetAllowedExtent(*Fighter).Confine(Fighter->GetActorLocation());
    Fighter->SetActorLocation(Location);
    ACombatCharacter* Opponent = GetOpponentOf(*Fighter);
    if (!Opponent) return;

    const UPersistentGameData& Tuning = UPersistentGameData::Get();
    const float Bodies = Fighter->CollisionRadius + Opponent->CollisionRadius;
    const FVector Ahead = GetDirectionToOpponent(*Fighter);
    // Signed along the line, so it turns negative when the fighters have passed each other. That
    // counts as too near and puts the opponent back on its own side.
    const float Spacing = (Opponent->GetActorLocation() - Location).Dot(Ahead);
    // Too near pushes the opponent away, too far draws the fighter in. With a minimum of 100 and
    // radii of 30 and 40, a spacing of 120 moves the opponent out to 170.
    if (const float Nearest = Tuning.MinFightDistance + Bodies; Spacing < Nearest) {
        Opponent->SetActorLocation(Location + Ahead * Nearest);
    } else if (const float Farthest = Tuning.MaxFightDistance + Bodies; Spacing > Farthest) {
        Fighter->SetActorLocation(Opponent->GetActorLocation() - Ahead * Farthest);
    }
}

// A victim may use the whole line with an overhang at both ends, since no room is kept for the
// opponent.
void ACombatLine::ConstrainPuppetMoveVictim(ACombatCharacter* Fighter) {
    if (!Fighter) return;
    const FVector Overhang = LineDirection * Fighter->CollisionRadius;
    MovePairInto({BoundsMin - Overhang, BoundsMax + Overhang}, *Fighter);
}

void ACombatLine::ConstrainPuppetMovePair(ACombatCharacter* Fighter) {
    if (Fighter) MovePairInto(GetAllowedExtent(*Fighter), *Fighter);
}

void ACombatLine::MovePairInto(const FExtent& Extent, ACombatCharacter& Fighter) const {
    // Worked out once before either one moves and applied to both, so the two keep their positions
    // relative to each other. It is zero while the fighter is inside.
    const FVector Correction = Extent.Confine(Fighter.GetActorLocation()) - Fighter.GetActorLocation();
    if (ACombatCharacter* Opponent = GetOpponentOf(Fighter)) Opponent->AddActorWorldOffset(Correction);
    Fighter.AddActorWorldOffset(Correction);
}

// Only tests the target and moves nobody. A null fighter gives false, and the opponent's position
// is not considered.
bool ACombatLine::IsMoveWithinLine(const ACombatCharacter* Fighter, FVector2D Offset) const {
    return Fighter && GetAllowedExtent(*Fighter).Contains(Fighter->GetActorLocation() + FVector{Offset.X, Offset.Y, 0});
}

FCombatLineBounds UCombatLineRenderComponent::CalcBounds() const {
    const auto* Line = GetOwner<ACombatLine>();
    if (!Line) return {};
    // Reaches from the centre to one end: a length of 1000 gives a radius of 500. Without an
    // owning line the bounds stay empty.
    const FVector ToEnd = Line->GetActorForwardVector() * (static_cast<float>(Line->LineLength) / 2);
    return {Line->GetActorLocation(), {std::abs(ToEnd.X), std::abs(ToEnd.Y), std::abs(ToEnd.Z)}, ToEnd.Size()};
}
