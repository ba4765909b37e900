/*
 * Checks number conversions, rotations, transforms, interpolation, colours and random rolls at
 * their edges: overflow, poles, overshoot, malformed text and the ends of ranges. The random tests
 * fix the rolls by a seed or by scripted dice, so their results do not vary from run to run.
 */
#include <gmock/gmock.h>

#include "Core/Guid.h"
#include "Core/Math.h"
#include "Core/Random.h"

namespace {

TEST(Math, IntegerConversionsSaturate) {
    EXPECT_EQ(TruncToInt(1e20), INT32_MAX);
    EXPECT_EQ(CeilToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(TruncToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5), 3);
    // Halves go up, not away from zero: -2.5 gives -2, where std::round would give -3.
    EXPECT_EQ(RoundToInt(-2.5), -2);
}

TEST(Math, RotationsTurnTheStatedWay) {
    // The inner parentheses keep the commas within the braces from splitting the macro's argument.
    EXPECT_TRUE((FRotator{.Yaw = 90}.Vector().Equals({0, 1, 0})));
    EXPECT_TRUE((FRotator{.Pitch = 90}.Vector().Equals({0, 0, 1})));
    EXPECT_TRUE((FRotator{.Roll = 90}.GetRightVector().Equals({0, 0, -1})));
    EXPECT_TRUE((FRotator{30, 120, 0}.Vector().Rotation().Equals({30, 120, 0}, 1e-3f)));
    // Goes the short way round, 20 degrees across the seam; a plain average of 170 and -170 would
    // give 0.
    EXPECT_TRUE(Lerp(FRotator{.Yaw = 170}, FRotator{.Yaw = -170}, 0.5f).Equals({.Yaw = 180}));
}

TEST(Math, ComposedTransformsActAsOneAfterTheOther) {
    const FTransform Parent{{10, -5, 2}, {20, 75, -40}, {2, 2, 2}};
    const FVector Point{3, 4, 5};
    // A pitch of 90 or -90 is a pole, where yaw and roll turn about the same axis. The last
    // rotation undoes the parent's, so that the composed one lands on a pole as well.
    for (const FRotator Rotation : {FRotator{10, 20, 30}, FRotator{90, 45, 10}, FRotator{-90, 0, 60},
                                    FRotator{90, 10, 0}.Then(Parent.Rotation.GetInverse())}) {
        const FTransform Child{{1, 2, 3}, Rotation};
        const FTransform World = Child * Parent;
        const FVector Moved = World.TransformPosition(Point);
        EXPECT_TRUE(Moved.Equals(Parent.TransformPosition(Child.TransformPosition(Point)), 1e-2f));
        EXPECT_TRUE(World.InverseTransformPosition(Moved).Equals(Point, 1e-2f));
        EXPECT_TRUE(
            World.GetRelativeTransform(Parent).TransformPosition(Point).Equals(Child.TransformPosition(Point), 1e-2f));
    }
}

TEST(Math, InterpolationNeverOvershoots) {
    EXPECT_FLOAT_EQ(InterpTo(0, 10, 0.1f, 5), 5);
    EXPECT_EQ(InterpTo(0, 10, 3, 5), 10);
    EXPECT_EQ(InterpTo(0, 10, 0.1f, 0), 10);
    EXPECT_EQ(InterpConstantTo(0, -10, 1, 4), -4);
    EXPECT_EQ(InterpConstantTo(0, -10, 3, 4), -10);
}

TEST(Math, ReadsHexColours) {
    const std::pair<const char*, const char*> Cases[] = {{"#f80", "FF8800FF"},
                                                         {"1a2B3c", "1A2B3CFF"},
                                                         {"#1A2B3C80", "1A2B3C80"},
                                                         {"12zz56", "000000FF"},
                                                         {"", "000000FF"}};
    for (const auto& [Hex, Expected] : Cases) EXPECT_EQ(FLinearColor::FromHex(Hex).ToHex(), Expected) << Hex;
}

TEST(Random, ASeedRepeatsTheRollsButNotTheIdentifiers) {
    const auto Play = [] {
        SeedRandom(7);
        std::vector Cards{1, 2, 3, 4, 5, 6, 7, 8};
        Shuffle(Cards);
        return std::pair(Cards, NewGuid());
    };
    const auto First = Play();
    const auto Second = Play();
    EXPECT_EQ(First.first, Second.first);
    // A shuffle that did nothing would also repeat itself, so the order must have changed.
    EXPECT_FALSE(std::ranges::is_sorted(First.first));
    EXPECT_NE(First.second, Second.second);
    EXPECT_THAT(First.second, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
}

TEST(Random, RangesReachBothEndsAndNoFurther) {
    // The lowest roll and the highest one below 1 must give the two ends of the six values from -2
    // to 3.
    FLoadedDice Dice({0, std::nextafter(1.0f, 0.0f)});
    EXPECT_EQ(RandRange(-2, 3), -2);
    EXPECT_EQ(RandRange(-2, 3), 3);
    EXPECT_EQ(RandRange(5, 1), 5);
    // This range holds 2^32 values, a count that does not fit in 32 bits.
    EXPECT_GT(RandRange(INT32_MIN, INT32_MAX), 0);
    // An empty list gives 0 as well, so a caller has to check for emptiness before using the
    // index.
    EXPECT_EQ(RandIndex(0), 0);
}

}  // namespace
