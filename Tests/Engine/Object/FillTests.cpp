/*
 * Checks names, enumerations and JSON, and above all how JSON and configuration are turned into
 * the fields of structs and objects. Values that do not fit are skipped one at a time, so the
 * field keeps its default and the rest is still read. The sample types come from a shared header.
 * Most cases fill such a type from a short text, write it back to JSON and compare the trees.
 */
#include <gmock/gmock.h>

#include "Core/Clock.h"
#include "Core/Config.h"
#include "Object/ObjectHeap.h"
#include "SampleTypes.h"

using testing::ElementsAre;

namespace {

/// Named nowhere but by its name.
DECLARE_ENUM(ESampleUnusedShape, Circle, Square);

FJsonValue Json(std::string_view Text) {
    // Throws if the text is not valid JSON, so a slip in a test's own input fails that test at
    // once.
    return ParseJson(Text).value();
}

}  // namespace

TEST(Names, AreEqualRegardlessOfCaseAndKeepTheirSpelling) {
    EXPECT_EQ(FName("Spine_01"), FName("SPINE_01"));
    // Equal names do not share a spelling: this one keeps its capitals although Spine_01 was used
    // first.
    EXPECT_EQ(FName("SPINE_01").ToString(), "SPINE_01");
    EXPECT_LT(FName("apple"), FName("Banana"));
    EXPECT_TRUE(FName("").IsNone() && FName("none").IsNone());
}

TEST(Json, KeepsOrderAndSaysWhereATextGoesWrong) {
    const FString Text = R"({"z":1,"a":[true,null,2.5,"x"]})";
    EXPECT_EQ(WriteJson(Json(Text)), Text);

    FString Error;
    EXPECT_FALSE(ParseJson("{\n\"a\": 1,\n]", &Error, "reply.json"));
    EXPECT_THAT(Error, testing::StartsWith("reply.json:3:"));
    // A million open brackets must end in an error message and not in an exhausted stack.
    EXPECT_FALSE(ParseJson(FString(1'000'000, '['), &Error));
    EXPECT_THAT(Error, testing::HasSubstr("Nested too deeply"));
}

TEST(Enumerations, KnowTheirNames) {
    EXPECT_EQ(EnumName(ESampleColor::Blue), "Blue");
    EXPECT_EQ(ParseEnum<ESampleColor>("esamplecolor::mask"), ESampleColor::Mask);
    // An enumerator can be read by a second name; Favourite gives the value whose own name is
    // Green.
    EXPECT_EQ(ParseEnum<ESampleColor>("Favourite"), ESampleColor::Green);
    EXPECT_EQ(ParseEnum<ESampleColor>("Mauve"), std::nullopt);
}

TEST(Enumerations, AreFoundByTheirNameFromTheStart) {
    EXPECT_EQ(FindEnum("ESampleColor"), &DescribeEnum(ESampleColor()));
    const FEnum* Unused = FindEnum("ESampleUnusedShape");
    ASSERT_TRUE(Unused) << "an enumeration that nothing has used yet";
    EXPECT_EQ(Unused->NameOf(1), "Square");
    EXPECT_EQ(FindEnum("esamplecolor"), &DescribeEnum(ESampleColor()));
    EXPECT_EQ(FindEnum("ESampleMissing"), nullptr);
}

TEST(Fill, TakesWhatFitsAndLeavesTheRestAlone) {
    // Each case starts from default values. Of two keys that differ only in case the first counts,
    // numbers too large stop at the int32 limit, and the number 1 is not taken for a bool. A short
    // list replaces only the leading slots, leaving 8 and 9, and a long one loses its surplus.
    const struct {
        const char *Given, *Field, *Expected;
    } Cases[] = {
        {R"({"LEVEL": 4, "level": 5})", "Level", "4"},
        {R"({"Level": "12"})", "Level", "12"},
        {R"({"Level": 1e30})", "Level", "2147483647"},
        {R"({"Level": null})", "Level", "1"},
        {R"({"Level": [], "Speed": 2})", "Speed", "2"},
        {R"({"bBoss": 1})", "bBoss", "false"},
        {R"({"Color": "blue"})", "Color", R"("Blue")"},
        {R"({"Color": 5})", "Color", R"("Green")"},
        {R"({"Color": 3})", "Color", R"("Red")"},
        {R"({"Slots": [1]})", "Slots", "[1, 8, 9]"},
        {R"({"Slots": [1, 2, 3, 4]})", "Slots", "[1, 2, 3]"},
        {R"({"Counts": {"Blue": 2, "Mauve": 3}})", "Counts", R"({"Blue": 2})"},
        {R"({"Since": "2020-02-29T10:00:00Z"})", "Since", R"("2020-02-29T10:00:00.000Z")"},
    };
    for (const auto& Case : Cases) {
        const FJsonValue Result = ToJson(FromJson<FSampleStats>(Json(Case.Given)))[Case.Field];
        EXPECT_TRUE(Result == Json(Case.Expected)) << Case.Given << " gave " << WriteJson(Result);
    }
}

TEST(Fill, ADateCanCountFromNow) {
    FManualClock Clock(FDateTime(2030, 6, 12, 23, 30));
    const TServiceOverride<IClock> Override(Clock);
    const auto Since = [](const char* Given) {
        return FromJson<FSampleStats>(Json(fmt::format(R"({{"Since": "{}"}})", Given))).Since;
    };
    // The number counts seconds, and the sum may cross midnight.
    EXPECT_EQ(Since("now+3600"), FDateTime(2030, 6, 13, 0, 30));
    EXPECT_EQ(Since("NOW-90.5"), FDateTime(2030, 6, 12, 23, 28, 29, 500));
    // Anything but a sign and a plain number after "now" leaves the default date.
    for (const char* Broken : {"now+", "now+1h", "now*2"}) {
        EXPECT_EQ(FromJson<FSampleStats>(Json(fmt::format(R"({{"Since": "{}"}})", Broken))).Since, FDateTime())
            << Broken;
    }
}

TEST(Fill, CreatesOnlyNativeClassesOfTheFieldsKind) {
    const TObjectPtr<USampleNode> Node = NewObject<USampleNode>();
    // Clears what earlier tests left behind, so that a later collection cannot lower the count.
    // The pointer above keeps Node alive through it.
    FObjectHeap::CollectGarbage();
    const int32 CountBefore = FObjectHeap::GetLiveObjectCount();

    // Only the first entry names a native class of the right kind. The others are a class of
    // another kind, an unknown one, an object with no type, one with the wrong key, a script class
    // and a path to an object. Each leaves a null, so later entries keep their index.
    FillFromJson(*Node, Json(R"({"Children": [{"__type": "SampleLeaf", "Stats": {"Level": 3}}, {"__type": "SampleSave"},
        {"__type": "Unheard"}, {}, {"Class": "USampleLeaf"}, {"__type": "/Test/Objects/Scripted"}, "/Test/Objects/Plain"]})"));

    ASSERT_EQ(Node->Children.size(), 7u);
    EXPECT_TRUE(Node->Children[0]->IsA<USampleLeaf>());
    EXPECT_EQ(Node->Children[0]->Stats.Level, 3);
    EXPECT_THAT(std::span(Node->Children).subspan(1), testing::Each(nullptr));
    // One more object means that refused entries were never created, not merely dropped.
    EXPECT_EQ(FObjectHeap::GetLiveObjectCount(), CountBefore + 1);
}

TEST(Fill, ReadsBackWhatWasWrittenEvenFromACycle) {
    USampleSave* Save = NewObject<USampleSave>();
    Save->Root = NewObject<USampleLeaf>();
    Save->Root->Stats = {.Level = 9, .Tag = "Veteran", .Counts = {{ESampleColor::Blue, 2}}};
    // The object refers to itself, so writing has to stop when it meets an object it is already
    // inside. The link reads back as null.
    Save->Root->Next = Save->Root;

    const USampleSave* Copy = ObjectFromJson<USampleSave>(Json(WriteJson(ToJson(*Save))));
    ASSERT_TRUE(Copy && Cast<USampleLeaf>(Copy->Root));
    EXPECT_TRUE(ToJson(Copy->Root->Stats) == ToJson(Save->Root->Stats));
    EXPECT_EQ(Copy->Root->Next, nullptr);
}

TEST(Fill, ConfigurationIsInheritedAndSubclassesOverrideIt) {
    // The base sets two fields and the subclass one. A leaf thus gets Level 6 from its own section
    // and bBoss from its parent's, and the texts are converted to the fields' types.
    const FConfigOverride Base("Samples", "SampleNode", "Stats", Json(R"({"Level": "4", "bBoss": "True"})"));
    const FConfigOverride Derived("Samples", "SampleLeaf", "Stats", Json(R"({"Level": "6"})"));

    EXPECT_EQ(NewObject<USampleNode>()->Stats.Level, 4);
    EXPECT_EQ(NewObject<USampleLeaf>()->Stats.Level, 6);
    EXPECT_TRUE(NewObject<USampleLeaf>()->Stats.bBoss);
}
