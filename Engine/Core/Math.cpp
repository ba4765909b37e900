/*
 * Implements the saturating conversions, easing, rotations, transforms, colours and frame-by-frame
 * interpolation. Rotators are kept as angles in degrees; work that mixes axes goes through a
 * double quaternion and comes back by way of its rotated axes. Transforms build on the rotators,
 * and the `InterpTo` overloads share one stepping rule.
 */
#include "Core/Math.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

template <typename T>
T Saturate(double Value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(Value)) return 0;
    // The greatest int64 becomes 2^63 as a double, one too many, so equality must saturate as
    // well.
    if (Value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (Value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(Value);
}

// In double precision, so that right angles survive the way there and back.
glm::dquat ToQuaternion(FRotator R) {
    // Pitch and roll are negated because raising the nose and lowering the right side run against
    // the right-handed turns about Y and X.
    return glm::dquat(glm::radians(glm::dvec3(-R.Roll, -R.Pitch, R.Yaw)));
}

FRotator ToRotator(const glm::dquat& Quaternion) {
    const glm::dmat3 Axes = glm::mat3_cast(Quaternion);
    const glm::dvec3 Forward = Axes[0], Right = Axes[1], Up = Axes[2];
    const auto Angle = [](double Y, double X) { return static_cast<float>(glm::degrees(std::atan2(Y, X))); };
    // This is the cosine of the pitch. It also scales both arguments of the yaw and roll below, so
    // it cancels out there until it nears zero.
    const double Level = std::hypot(Forward.x, Forward.y);
    // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
    if (Level < 1e-6) return {Angle(Forward.z, Level), Angle(-Right.x, Right.y), 0};
    return {Angle(Forward.z, Level), Angle(Forward.y, Forward.x), Angle(-Right.z, Up.z)};
}

FVector Rotate(const glm::dquat& Quaternion, FVector V) {
    const glm::vec3 Result(Quaternion * glm::dvec3(V.X, V.Y, V.Z));
    return {Result.x, Result.y, Result.z};
}

FVector SafeReciprocal(FVector V) {
    // A flattened axis gives 0 instead of infinity, so undoing a zero scale stays finite.
    const auto Invert = [](float Value) { return IsNearlyZero(Value) ? 0 : 1 / Value; };
    return {Invert(V.X), Invert(V.Y), Invert(V.Z)};
}

template <typename T>
T Approach(T Current, T Target, bool bClose, float DeltaTime, float Speed) {
    // With 0.1 s at speed 5, alpha is 0.5: from 0 towards 10 the steps give 5, then 7.5. `bClose`
    // ends that tail, and an alpha of 1 or more lands on the target instead of passing it.
    const float Alpha = DeltaTime * Speed;
    return Speed <= 0 || bClose || Alpha >= 1 ? Target : Lerp(Current, Target, std::max(Alpha, 0.0f));
}

}  // namespace

int32 TruncToInt(double Value) {
    return Saturate<int32>(Value);
}

int64 TruncToInt64(double Value) {
    return Saturate<int64>(Value);
}

int32 FloorToInt(double Value) {
    return TruncToInt(std::floor(Value));
}

int32 CeilToInt(double Value) {
    return TruncToInt(std::ceil(Value));
}

int32 RoundToInt(double Value) {
    return FloorToInt(Value + 0.5);
}

int32 SaturateToInt(int64 Value) {
    return static_cast<int32>(Clamp(Value, INT32_MIN, INT32_MAX));
}

float NormalizeAngle(float Degrees) {
    // The remainder lies in [-180, 180], so 270 gives -90. 540 gives -180, which the next line
    // turns into 180.
    const float Angle = std::remainder(Degrees, 360.0f);
    return Angle == -180 ? 180 : Angle;
}

float InverseLerp(float From, float To, float Value) {
    if (From == To) return Value < To ? 0 : 1;
    return (Value - From) / (To - From);
}

float MapRangeClamped(float Value, float InFrom, float InTo, float OutFrom, float OutTo) {
    // The clamp is on the alpha, so either range may run downwards: 2 in 10 to 0 is 0.8 of the
    // way.
    return Lerp(OutFrom, OutTo, Clamp(InverseLerp(InFrom, InTo, Value), 0, 1));
}

float SmoothStep(float From, float To, float Value) {
    const float Alpha = Clamp(InverseLerp(From, To, Value), 0, 1);
    // The slope is zero at both ends; an alpha of 0.25 gives 0.0625 * 2.5 = 0.15625.
    return Alpha * Alpha * (3 - 2 * Alpha);
}

float EaseInOut(float Alpha, float Exponent) {
    Alpha = Clamp(Alpha, 0, 1);
    // The second half mirrors the first about 0.5: with exponent 2, 0.25 gives 0.125 and 0.75
    // gives 0.875.
    return Alpha < 0.5f ? std::pow(2 * Alpha, Exponent) / 2 : 1 - std::pow(2 * (1 - Alpha), Exponent) / 2;
}

FVector2D FVector2D::GetSafeNormal() const {
    // The squared length is compared, so vectors of length up to about 1e-4 give zero.
    return SizeSquared() > SmallNumber ? *this / Size() : FVector2D{};
}

bool FVector::IsNearlyZero(float Tolerance) const {
    // Tests the largest component, not the length.
    return std::max({std::abs(X), std::abs(Y), std::abs(Z)}) <= Tolerance;
}

FVector FVector::GetSafeNormal() const {
    return SizeSquared() > SmallNumber ? *this / Size() : FVector{};
}

FRotator FVector::Rotation() const {
    return {RadiansToDegrees(std::atan2(Z, Size2D())), RadiansToDegrees(std::atan2(Y, X)), 0};
}

FRotator FRotator::GetNormalized() const {
    return {NormalizeAngle(Pitch), NormalizeAngle(Yaw), NormalizeAngle(Roll)};
}

bool FRotator::Equals(FRotator R, float Tolerance) const {
    // Normalized so that 359 and -1 count as equal. Angles are compared one by one, not the
    // orientations they produce.
    const FRotator Difference = (*this - R).GetNormalized();
    return FVector{Difference.Pitch, Difference.Yaw, Difference.Roll}.IsNearlyZero(Tolerance);
}

FRotator FRotator::GetInverse() const {
    // Negating the angles would not do, as the inverse must also undo them in the opposite order.
    return ToRotator(glm::conjugate(ToQuaternion(*this)));
}

FRotator FRotator::Then(FRotator Other) const {
    // Yaw is applied last, so a further pure yaw simply adds to it, without rounding through a
    // quaternion: 170 then 20 gives -170.
    if (Other.Pitch == 0 && Other.Roll == 0) return FRotator{Pitch, Yaw + Other.Yaw, Roll}.GetNormalized();
    // The right-hand factor acts first.
    return ToRotator(ToQuaternion(Other) * ToQuaternion(*this));
}

FVector FRotator::RotateVector(FVector V) const {
    return *this == FRotator{} ? V : Rotate(ToQuaternion(*this), V);
}

FVector FRotator::UnrotateVector(FVector V) const {
    return Rotate(glm::conjugate(ToQuaternion(*this)), V);
}

FRotator Lerp(const FRotator& From, const FRotator& To, float Alpha) {
    // From 170 to -170 the difference of -340 becomes 20, so halfway is 180. The sum is not
    // normalized: the end reads 190.
    return From + (To - From).GetNormalized() * Alpha;
}

FVector FTransform::InverseTransformPosition(FVector Position) const {
    // Undoes the steps of `TransformPosition` in reverse: move, rotation, scale.
    return Rotation.UnrotateVector(Position - Location) * SafeReciprocal(Scale);
}

FTransform FTransform::operator*(const FTransform& Parent) const {
    return {Parent.TransformPosition(Location), Rotation.Then(Parent.Rotation), Scale * Parent.Scale};
}

FTransform FTransform::GetRelativeTransform(const FTransform& Parent) const {
    return {Parent.InverseTransformPosition(Location), Rotation.Then(Parent.Rotation.GetInverse()),
            Scale * SafeReciprocal(Parent.Scale)};
}

FLinearColor FLinearColor::FromHex(std::string_view Hex) {
    if (Hex.starts_with('#')) Hex.remove_prefix(1);
    // Short forms are widened to eight digits: "f80" becomes "ff8800", then "ff8800ff".
    FString Digits = Hex.size() == 3 ? FString{Hex[0], Hex[0], Hex[1], Hex[1], Hex[2], Hex[2]} : FString(Hex);
    if (Digits.size() == 6) Digits += "ff";
    uint32 Packed = 0;
    // Parsing stops at the first character that is not a hex digit, so it must have reached the
    // end.
    if (Digits.size() != 8 || std::from_chars(Digits.data(), Digits.data() + 8, Packed, 16).ptr != Digits.data() + 8)
        return Black;
    const auto Byte = [Packed](int Shift) { return static_cast<uint8>(Packed >> Shift); };
    return FromBytes(Byte(24), Byte(16), Byte(8), Byte(0));
}

FString FLinearColor::ToHex() const {
    // Clamping first keeps each channel to two digits; 0.5 gives 127.5, which rounds to 128, or
    // "80".
    const auto Byte = [](float Channel) { return RoundToInt(Clamp(Channel, 0, 1) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Byte(R), Byte(G), Byte(B), Byte(A));
}

float InterpTo(float Current, float Target, float DeltaTime, float Speed) {
    return Approach(Current, Target, IsNearlyEqual(Current, Target, DefaultTolerance), DeltaTime, Speed);
}

FVector2D InterpTo(FVector2D Current, FVector2D Target, float DeltaTime, float Speed) {
    return Approach(Current, Target, Distance(Current, Target) <= DefaultTolerance, DeltaTime, Speed);
}

FVector InterpTo(FVector Current, FVector Target, float DeltaTime, float Speed) {
    return Approach(Current, Target, Current.Equals(Target), DeltaTime, Speed);
}

FRotator InterpTo(FRotator Current, FRotator Target, float DeltaTime, float Speed) {
    return Approach(Current, Target, Current.Equals(Target), DeltaTime, Speed);
}

float InterpConstantTo(float Current, float Target, float DeltaTime, float Speed) {
    // A negative step counts as none, so the value never moves away from the target.
    const float Step = std::max(DeltaTime * Speed, 0.0f);
    return std::abs(Target - Current) <= Step ? Target : Current + Sign(Target - Current) * Step;
}

FVector InterpConstantTo(FVector Current, FVector Target, float DeltaTime, float Speed) {
    const float Step = std::max(DeltaTime * Speed, 0.0f);
    const float Left = Distance(Current, Target);
    // Past the first test `Left` is above zero, so the division is sound even when already at the
    // target.
    return Left <= Step ? Target : Lerp(Current, Target, Step / Left);
}
