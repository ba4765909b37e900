#pragma once

#include "Core/CoreTypes.h"

#include <cmath>
#include <string_view>
#include <type_traits>

// The world has X forward, Y to the right and Z up. Angles are in degrees.

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float SmallNumber = 1e-8f;
inline constexpr float DefaultTolerance = 1e-4f;

// Conversions to integers saturate, and give 0 for what is not a number.
int32 TruncToInt(double Value);
int64 TruncToInt64(double Value);
int32 FloorToInt(double Value);
int32 CeilToInt(double Value);
/// Halves round up: 2.5 gives 3, and -2.5 gives -2.
int32 RoundToInt(double Value);
int32 SaturateToInt(int64 Value);

/// Unlike `std::clamp`, defined for crossed bounds: Min wins for values below it, Max for the rest.
template <typename T>
constexpr T Clamp(T Value, std::type_identity_t<T> Min, std::type_identity_t<T> Max) {
    return Value < Min ? Min : Value < Max ? Value : Max;
}
template <typename T>
constexpr T Lerp(const T& From, const T& To, float Alpha) {
    return static_cast<T>(From + (To - From) * Alpha);
}
template <typename T>
constexpr T Square(T Value) {
    return Value * Value;
}
template <typename T>
constexpr T Sign(T Value) {
    return static_cast<T>((Value > 0) - (Value < 0));
}

constexpr float DegreesToRadians(float Degrees) {
    return Degrees * (Pi / 180);
}
constexpr float RadiansToDegrees(float Radians) {
    return Radians * (180 / Pi);
}
inline bool IsNearlyZero(float Value, float Tolerance = SmallNumber) {
    return std::abs(Value) <= Tolerance;
}
inline bool IsNearlyEqual(float A, float B, float Tolerance = SmallNumber) {
    return IsNearlyZero(A - B, Tolerance);
}

/// The same direction, in (-180, 180].
float NormalizeAngle(float Degrees);
/// How far Value lies from From (0) to To (1). An empty range gives 0 below it and 1 from it on.
float InverseLerp(float From, float To, float Value);
float MapRangeClamped(float Value, float InFrom, float InTo, float OutFrom, float OutTo);
float SmoothStep(float From, float To, float Value);
/// Bends an alpha in [0, 1] so that it starts and ends slowly.
float EaseInOut(float Alpha, float Exponent = 2);

struct FVector2D {
    float X = 0;
    float Y = 0;

    constexpr FVector2D operator+(FVector2D V) const { return {X + V.X, Y + V.Y}; }
    constexpr FVector2D operator-(FVector2D V) const { return {X - V.X, Y - V.Y}; }
    constexpr FVector2D operator*(FVector2D V) const { return {X * V.X, Y * V.Y}; }
    constexpr FVector2D operator/(FVector2D V) const { return {X / V.X, Y / V.Y}; }
    constexpr FVector2D operator*(float Scale) const { return {X * Scale, Y * Scale}; }
    constexpr FVector2D operator/(float Scale) const { return {X / Scale, Y / Scale}; }
    constexpr FVector2D operator-() const { return {-X, -Y}; }
    constexpr FVector2D& operator+=(FVector2D V) { return *this = *this + V; }
    constexpr FVector2D& operator-=(FVector2D V) { return *this = *this - V; }
    constexpr FVector2D& operator*=(float Scale) { return *this = *this * Scale; }
    constexpr bool operator==(const FVector2D&) const = default;

    constexpr float Dot(FVector2D V) const { return X * V.X + Y * V.Y; }
    constexpr float SizeSquared() const { return Dot(*this); }
    float Size() const { return std::sqrt(SizeSquared()); }
    /// The direction, or zero for a vector too short to have one.
    FVector2D GetSafeNormal() const;
};

struct FRotator;

struct FVector {
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr FVector operator+(FVector V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(FVector V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    constexpr FVector operator*(FVector V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }
    constexpr FVector operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
    constexpr FVector operator/(float Scale) const { return {X / Scale, Y / Scale, Z / Scale}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    constexpr FVector& operator+=(FVector V) { return *this = *this + V; }
    constexpr FVector& operator-=(FVector V) { return *this = *this - V; }
    constexpr FVector& operator*=(float Scale) { return *this = *this * Scale; }
    constexpr bool operator==(const FVector&) const = default;

    constexpr float Dot(FVector V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    constexpr FVector Cross(FVector V) const { return {Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X}; }
    constexpr float SizeSquared() const { return Dot(*this); }
    float Size() const { return std::sqrt(SizeSquared()); }
    float Size2D() const { return FVector2D{X, Y}.Size(); }
    constexpr bool IsZero() const { return *this == FVector{}; }
    bool IsNearlyZero(float Tolerance = DefaultTolerance) const;
    bool Equals(FVector V, float Tolerance = DefaultTolerance) const { return (*this - V).IsNearlyZero(Tolerance); }
    /// The direction, or zero for a vector too short to have one.
    FVector GetSafeNormal() const;
    /// The pitch and yaw that look along this vector.
    FRotator Rotation() const;
};

constexpr FVector2D operator*(float Scale, FVector2D V) {
    return V * Scale;
}
constexpr FVector operator*(float Scale, FVector V) {
    return V * Scale;
}
inline float Distance(FVector2D A, FVector2D B) {
    return (A - B).Size();
}
inline float Distance(FVector A, FVector B) {
    return (A - B).Size();
}

/// Roll is applied first (it lowers the right side), then pitch (raises the nose), then yaw (turns X towards Y).
struct FRotator {
    float Pitch = 0;
    float Yaw = 0;
    float Roll = 0;

    constexpr FRotator operator+(FRotator R) const { return {Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll}; }
    constexpr FRotator operator-(FRotator R) const { return {Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll}; }
    constexpr FRotator operator*(float Scale) const { return {Pitch * Scale, Yaw * Scale, Roll * Scale}; }
    constexpr FRotator& operator+=(FRotator R) { return *this = *this + R; }
    constexpr bool operator==(const FRotator&) const = default;

    FRotator GetNormalized() const;
    bool Equals(FRotator R, float Tolerance = DefaultTolerance) const;
    FRotator GetInverse() const;
    /// This rotation followed by the other.
    FRotator Then(FRotator Other) const;
    FVector RotateVector(FVector V) const;
    FVector UnrotateVector(FVector V) const;
    /// The forward direction.
    FVector Vector() const { return RotateVector({1, 0, 0}); }
    FVector GetRightVector() const { return RotateVector({0, 1, 0}); }
    FVector GetUpVector() const { return RotateVector({0, 0, 1}); }
};

/// Each angle takes the short way round.
FRotator Lerp(const FRotator& From, const FRotator& To, float Alpha);

/// Scales, then rotates, then moves.
struct FTransform {
    FVector Location{};
    FRotator Rotation{};
    FVector Scale{1, 1, 1};

    FVector TransformPosition(FVector Position) const { return TransformVector(Position) + Location; }
    FVector TransformVector(FVector V) const { return Rotation.RotateVector(V * Scale); }
    FVector InverseTransformPosition(FVector Position) const;
    /// This transform followed by the parent's: `Relative * ParentToWorld` is in world space.
    FTransform operator*(const FTransform& Parent) const;
    /// The transform that gives this one when followed by the parent's.
    FTransform GetRelativeTransform(const FTransform& Parent) const;
    constexpr bool operator==(const FTransform&) const = default;
};

/// Channels run from 0 to 1, and are drawn as they stand.
struct FLinearColor {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    static const FLinearColor White, Black, Gray, Red, Green, Blue, Yellow, Transparent;

    static constexpr FLinearColor FromBytes(uint8 R, uint8 G, uint8 B, uint8 A = 255) {
        return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f};
    }
    /// "RGB", "RRGGBB" or "RRGGBBAA", with or without a leading '#'. Anything else gives opaque black.
    static FLinearColor FromHex(std::string_view Hex);
    /// "RRGGBBAA"
    FString ToHex() const;

    constexpr FLinearColor WithAlpha(float Alpha) const { return {R, G, B, Alpha}; }
    constexpr float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }

    constexpr FLinearColor operator+(FLinearColor C) const { return {R + C.R, G + C.G, B + C.B, A + C.A}; }
    constexpr FLinearColor operator-(FLinearColor C) const { return {R - C.R, G - C.G, B - C.B, A - C.A}; }
    constexpr FLinearColor operator*(FLinearColor C) const { return {R * C.R, G * C.G, B * C.B, A * C.A}; }
    constexpr FLinearColor operator*(float Scale) const { return {R * Scale, G * Scale, B * Scale, A * Scale}; }
    constexpr bool operator==(const FLinearColor&) const = default;
};

inline constexpr FLinearColor FLinearColor::White{1, 1, 1, 1};
inline constexpr FLinearColor FLinearColor::Black{0, 0, 0, 1};
inline constexpr FLinearColor FLinearColor::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr FLinearColor FLinearColor::Red{1, 0, 0, 1};
inline constexpr FLinearColor FLinearColor::Green{0, 1, 0, 1};
inline constexpr FLinearColor FLinearColor::Blue{0, 0, 1, 1};
inline constexpr FLinearColor FLinearColor::Yellow{1, 1, 0, 1};
inline constexpr FLinearColor FLinearColor::Transparent{0, 0, 0, 0};

// Each call covers DeltaTime * Speed of the way that is left. A speed of 0 or less arrives at once.
float InterpTo(float Current, float Target, float DeltaTime, float Speed);
FVector2D InterpTo(FVector2D Current, FVector2D Target, float DeltaTime, float Speed);
FVector InterpTo(FVector Current, FVector Target, float DeltaTime, float Speed);
FRotator InterpTo(FRotator Current, FRotator Target, float DeltaTime, float Speed);

// Each call moves DeltaTime * Speed units, and stops at the target.
float InterpConstantTo(float Current, float Target, float DeltaTime, float Speed);
FVector InterpConstantTo(FVector Current, FVector Target, float DeltaTime, float Speed);
