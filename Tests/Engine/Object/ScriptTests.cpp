/*
 * Loads content written as Lua files and checks how assets, script classes and native objects work
 * together through the reflected sample types. Asset tests read the fixed /Test content, or mount
 * a temporary folder, rewrite its files and call ReleaseChangedAssets, so that the next load shows
 * what was read again. Script tests make objects of a scripted class, call it by event or by name
 * and compare the answers. Whether a test holds an object strongly or weakly matters, since
 * garbage collection and the end of a frame are part of what is tested. Tests that provoke
 * mistakes first open an FExpectedContentErrors and then compare its messages.
 */
#include <gmock/gmock.h>

#include "Core/TemporaryDirectory.h"
#include "Core/Ticker.h"
#include "Object/Assets.h"
#include "Object/DataTable.h"
#include "Object/ObjectHeap.h"
#include "Object/StreamableManager.h"
#include "SampleTypes.h"
#include "Script/ScriptAssets.h"
#include "Support/Engine/ContentErrors.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Makes a separate object on each call, so a test can tell an object's own state from what its
// class shares.
TObjectPtr<USampleNode> NewScripted() {
    return NewObject<USampleNode>(nullptr, LoadClass("/Test/Objects/Scripted"));
}

}  // namespace

TEST(Assets, AreFilledFromTheirFilesAndShared) {
    const USampleNode* Asset = LoadAsset<USampleNode>("/Test/Objects/Plain");
    ASSERT_TRUE(Asset);
    // The quoted form with a class name in front must give the same pointer, not an equal copy.
    EXPECT_EQ(LoadAsset<USampleNode>("SampleNode'/Test/Objects/Plain.Plain'"), Asset);
    EXPECT_EQ(Asset->Tint, FLinearColor::Red);
    EXPECT_EQ(Asset->Next, LoadAsset<USampleNode>("/Test/Objects/Family/Level2"));
    EXPECT_EQ(Asset->Next->Stats.Level, 2);
    EXPECT_EQ(Asset->Children[0]->GetName(), "Kid");
    // A child written inline in the asset's file is part of that asset, which shows in its outer.
    EXPECT_EQ(Asset->Children[0]->GetOuter(), Asset);
    EXPECT_EQ(Asset->Children[0]->GetTitle(), "given");
    EXPECT_THAT(
        ListAssets("/Test/Objects/Family"),
        ElementsAre("/Test/Objects/Family/Level1", "/Test/Objects/Family/Level2", "/Test/Objects/Family/Table"));
}

TEST(Assets, StayLoadedUntilAFileTheyWereReadFromChanges) {
    const FTemporaryDirectory Folder;
    MountContent("Scratch", Folder.Path());
    Folder.Write("Stats.lua", "return { Level = 1 }");
    // Leveled takes its level through require, so its content also depends on Stats.lua, which is
    // no asset of its own here.
    Folder.Write("Leveled.lua", R"(return { Class = "USampleNode", Stats = { Level = require("/Scratch/Stats").Level },
      Children = { { Class = "USampleNode" } } })");
    // There is no Tinted.lua: the index file of the folder supplies the asset under the key
    // Tinted.
    Folder.Write("Family/Index.lua", R"(return { Tinted = { Class = "USampleNode", Tint = "#ff0000" } })");

    // Weak pointers, so that the test itself keeps neither asset alive and IsValid tells whether
    // the loader still does.
    const TWeakObjectPtr<USampleNode> Leveled = LoadAsset<USampleNode>("/Scratch/Leveled");
    const TWeakObjectPtr<USampleNode> Tinted = LoadAsset<USampleNode>("/Scratch/Family/Tinted");
    ASSERT_TRUE(Leveled.IsValid() && Tinted.IsValid());
    EXPECT_EQ(Leveled->Stats.Level, 1);
    // Asked for before its file exists. The failed look-up must not be remembered past the release
    // below, when Later.lua has appeared.
    EXPECT_EQ(LoadAsset<USampleNode>("/Scratch/Later"), nullptr);
    const int32 KeptBefore = CountKeptAssetObjects();
    EXPECT_GE(KeptBefore, 3);  // Both assets and the part of one.
    // A plain object is no asset, so making one must leave the count alone.
    const TObjectPtr<USampleNode> Made = NewObject<USampleNode>();
    EXPECT_EQ(CountKeptAssetObjects(), KeptBefore);

    // Nothing else holds them, and nothing changed: a new map finds them as they were.
    ReleaseChangedAssets();
    FObjectHeap::CollectGarbage();
    ASSERT_TRUE(Leveled.IsValid());
    EXPECT_EQ(LoadAsset<USampleNode>("/Scratch/Leveled"), Leveled.Get());

    // A module that an asset requires changes, and a file appears.
    Folder.Write("Stats.lua", "return { Level = 22 }");
    Folder.Write("Later.lua", R"(return { Class = "USampleNode" })");
    // The release comes before the collection: what it lets go of can then be destroyed, which the
    // weak pointer shows. Leveled.lua itself was not written again, only the module it requires.
    ReleaseChangedAssets();
    FObjectHeap::CollectGarbage();
    EXPECT_FALSE(Leveled.IsValid());
    EXPECT_EQ(LoadAsset<USampleNode>("/Scratch/Leveled")->Stats.Level, 22);
    EXPECT_NE(LoadAsset<USampleNode>("/Scratch/Later"), nullptr);
    // None of Tinted's files changed, so the very same object has to survive both steps.
    ASSERT_TRUE(Tinted.IsValid());
    EXPECT_EQ(LoadAsset<USampleNode>("/Scratch/Family/Tinted"), Tinted.Get());

    // So does an index.
    Folder.Write("Family/Index.lua", R"(return { Tinted = { Class = "USampleNode", Tint = "#00ff00" } })");
    // No collection is needed for this: after the release, the next load already reads the new
    // tint.
    ReleaseChangedAssets();
    EXPECT_EQ(LoadAsset<USampleNode>("/Scratch/Family/Tinted")->Tint, FLinearColor::Green);
}

TEST(Assets, GoWithTheAssetsTheyWereMadeWith) {
    const FTemporaryDirectory Folder;
    MountContent("Lineage", Folder.Path());
    Folder.Write("Base.lua", R"(return { Extends = "USampleNode", Stats = { Level = 1 } })");
    Folder.Write("ByPath.lua", R"(return { Extends = "/Lineage/Base" })");
    Folder.Write("ByRequire.lua", R"(return { Extends = require("/Lineage/Base") })");
    Folder.Write("Target.lua", R"(return { Class = "USampleNode", Tint = "#ff0000" })");
    Folder.Write("Pointing.lua", R"(return { Class = "USampleNode", Next = "/Lineage/Target" })");
    // Makes a fresh object each time, so the level comes from the class as it is now and not from
    // an earlier object.
    const auto LevelOf = [](const char* Path) { return NewObject<USampleNode>(nullptr, LoadClass(Path))->Stats.Level; };
    // What they use is read first, so that reading them runs none of it.
    EXPECT_EQ(LevelOf("/Lineage/Base"), 1);
    EXPECT_EQ(LevelOf("/Lineage/ByPath"), 1);
    EXPECT_EQ(LevelOf("/Lineage/ByRequire"), 1);
    ASSERT_NE(LoadAsset<USampleNode>("/Lineage/Target"), nullptr);
    ASSERT_NE(LoadAsset<USampleNode>("/Lineage/Pointing"), nullptr);

    // Only the base class and the target are rewritten. The files that name them stay as they
    // were, yet what was made from those must be read again too.
    Folder.Write("Base.lua", R"(return { Extends = "USampleNode", Stats = { Level = 2 } })");
    Folder.Write("Target.lua", R"(return { Class = "USampleNode", Tint = "#00ff00" })");
    ReleaseChangedAssets();
    // The derived classes are asked for before the base, so each has to lead to the new base by
    // itself instead of finding it loaded already.
    EXPECT_EQ(LevelOf("/Lineage/ByPath"), 2);
    EXPECT_EQ(LevelOf("/Lineage/ByRequire"), 2);
    EXPECT_EQ(LevelOf("/Lineage/Base"), 2);
    const USampleNode* Pointing = LoadAsset<USampleNode>("/Lineage/Pointing");
    ASSERT_TRUE(Pointing && Pointing->Next);
    EXPECT_EQ(Pointing->Next->Tint, FLinearColor::Green);
    // Both ways to the target must end at one object; an old copy held by Pointing would differ
    // here.
    EXPECT_EQ(Pointing->Next, LoadAsset<USampleNode>("/Lineage/Target"));
}

TEST(Assets, NoPathLeavesTheContentRoot) {
    // The second path would name the existing Plain asset if its ".." were resolved, so a null
    // shows that such a path is refused rather than tidied up.
    for (const char* Path : {"/Test/../Content/Objects/Plain", "/Test/Objects/../Objects/Plain", "Test/Objects/Plain",
                             "/etc/passwd", "/Test/Objects/Missing", "/", ""}) {
        EXPECT_EQ(LoadAsset<UObject>(Path), nullptr) << Path;
    }
}

TEST(Assets, DataTablesKeepTheOrderOfTheirRows) {
    const UDataTable* Table = LoadAsset<UDataTable>("/Test/Objects/Family/Table");
    EXPECT_THAT(Table->GetRowNames(), ElementsAre("Zebra", "Ant"));
    // The row is called "Ant": names are found whatever their case, while GetRowNames keeps the
    // spelling and order of the file.
    EXPECT_EQ(Table->FindRow<FSampleStats>("ant")->Level, 6);
    // The row exists, so the null comes from asking for FTableRowBase where the row holds
    // FSampleStats.
    EXPECT_EQ(Table->FindRow<FTableRowBase>("Ant"), nullptr);
}

TEST(Assets, AnAsynchronousLoadCompletesOnALaterTickEvenWhenItFails) {
    int32 Completions = 0;
    // The asset does not exist, yet the callback must still run, or whoever waits for it would
    // wait forever. It must not run inside the request either, hence the check before the tick.
    FStreamableManager::RequestAsyncLoad(FStringAssetReference("/Test/Objects/Missing"), [&] { ++Completions; });
    EXPECT_EQ(Completions, 0);
    GetCoreTicker().Tick(0);
    EXPECT_EQ(Completions, 1);
}

TEST(Assets, ACancelledLoadNeverCompletes) {
    int32 Completions = 0;
    FStreamableManager::RequestAsyncLoad(FStringAssetReference("/Test/Objects/Missing"), [&] { ++Completions; });
    FStreamableManager::CancelAsyncLoading();
    // The two callbacks add different amounts: 10 means that only the second ran, 11 would mean
    // that the cancelled one ran as well. It also shows that cancelling does not stop later
    // requests.
    FStreamableManager::RequestAsyncLoad(FStringAssetReference("/Test/Objects/Missing"), [&] { Completions += 10; });
    GetCoreTicker().Tick(0);
    EXPECT_EQ(Completions, 10);
}

TEST(Assets, MistakesAreReportedWithTheirPlace) {
    // Has to exist before the loads, so that it collects the messages they cause.
    const FExpectedContentErrors Errors;
    EXPECT_EQ(LoadAsset<UObject>("/Test/Objects/Unparsable"), nullptr);
    // Mistakes in single members are reported but do not spoil the class, which still gives an
    // object. The messages are compared in order, the unparsable file's first.
    EXPECT_TRUE(NewObject<USampleNode>(nullptr, LoadClass("/Test/Objects/Mistaken")));
    EXPECT_THAT(Errors.Messages,
                ElementsAre(HasSubstr("/Test/Objects/Unparsable.lua:2:"), HasSubstr("has no event Mesure"),
                            HasSubstr("Mistaken: Next: there is no asset"), HasSubstr("Mistaken: Stats.Levle:")));
}

TEST(Scripts, EventsRunTheScriptOrGiveTheirDefault) {
    const TObjectPtr<USampleNode> Scripted = NewScripted();
    USampleNode* Native = NewObject<USampleNode>();

    EXPECT_EQ(Scripted->Measure(FSampleStats{.Level = 30}, Native), 30 + 200 + 10);
    // The colour was Red by default, so the script has changed the native object through the
    // pointer it was given.
    EXPECT_EQ(Native->Stats.Color, ESampleColor::Blue);
    EXPECT_EQ(Scripted->GetTitle(), "default");
    // An object without a script answers an event that has no default with the zero of its return
    // type, and the null argument does no harm.
    EXPECT_EQ(Native->Measure(FSampleStats(), nullptr), 0);
    EXPECT_EQ(Native->GetTitle(), "native");
}

TEST(Scripts, CallingByNameFindsBothKindsAndDelegatesReachScripts) {
    const TObjectPtr<USampleNode> Node = NewScripted();
    // The name is found in spite of its case, and the text arguments are turned into integers: 1 +
    // 2 + the object's level of 10 is 13.
    EXPECT_EQ(Node->CallFunction("add", FJsonArray{"1", "2"})->AsInteger(), 13);
    EXPECT_FALSE(Node->CallByName("Unheard"));

    Node->CallByName("Listen");
    // Listening a second time must not bind a second time: the broadcasts add up to 5 + 2 = 7, and
    // a double binding would give 14.
    Node->CallByName("Listen");
    Node->OnPoked.Broadcast(5);
    Node->OnPoked.Broadcast(2);
    EXPECT_EQ(Node->CallFunction("GetTotal")->AsInteger(), 7);
    // A new object of the same class has heard nothing, so the total belongs to the object and not
    // to the class.
    EXPECT_TRUE(NewScripted()->CallFunction("GetTotal")->IsNull());
}

TEST(Scripts, MembersMeanTheSameToEveryObjectOfAClassWhichKeepsItsOwnState) {
    // Fields are spelled exactly; then an object's own state, its variables, its functions and events.
    constexpr std::string_view Once = "10 nil default function function function nil";
    // The seven readings of Once are expected twice over, followed by the object's own values.
    const std::string Expected = fmt::format("{} {} mine 5 1 13", Once, Once);
    // The second round uses new objects of the class already used, so anything the first round
    // left behind in the class would change the text.
    for (int Round = 0; Round < 2; ++Round) {
        const TObjectPtr<USampleNode> Node = NewScripted(), Other = NewScripted();
        EXPECT_EQ(Node->CallFunction("Members", FJsonArray{MakeHandle(Other.Get())}).value_or(nullptr).AsString(),
                  Expected);
    }
}

TEST(Scripts, CodeFromAStrictSourceFailsOnANameThatMeansNothing) {
    // Returns the optional as it is, so that the caller can tell a call that failed from one that
    // answered.
    const auto ReadMembers = [] {
        const TObjectPtr<USampleNode> Node = NewScripted(), Other = NewScripted();
        return Node->CallFunction("Members", FJsonArray{MakeHandle(Other.Get())});
    };
    {
        const FExpectedContentErrors Errors;
        SetStrictReadSource("@/Test/Objects/Scripted");
        const std::optional<FJsonValue> Read = ReadMembers();
        // The setting is not bound to this scope, so it is changed back straight after the call,
        // before the results are looked at.
        SetStrictReadSource("");
        EXPECT_FALSE(Read && Read->IsString());
        // The field is called Stats. In script its spelling counts, so the lower-case name means
        // nothing and is an error in strict code.
        EXPECT_THAT(Errors.Messages, ElementsAre(HasSubstr("exposes no member 'stats'")));
    }
    // Any other source reads nil there.
    SetStrictReadSource("@/Test/Objects/Plain");
    // Strictness goes by the source of the code that reads: with another file named, the same read
    // gives the "nil" after the 10.
    EXPECT_THAT(ReadMembers().value_or(nullptr).AsString(), testing::StartsWith("10 nil default"));
    SetStrictReadSource("");
}

TEST(Scripts, HoldObjectsWeaklyAndAnErrorEndsOnlyTheCall) {
    const TObjectPtr<USampleNode> Node = NewScripted();
    // Held weakly from the start, so that after the call below only the script could keep the
    // object alive.
    const TWeakObjectPtr<USampleNode> Other = NewObject<USampleNode>();
    Node->CallByName("Remember", Other);
    // Ends the life of objects that nothing holds strongly. Node stays because of its TObjectPtr.
    FObjectHeap::EndFrame();
    EXPECT_FALSE(Other);

    const FExpectedContentErrors Errors;
    Node->CallByName("UseRemembered");
    EXPECT_THAT(Errors.Messages, ElementsAre(testing::ContainsRegex("Scripted.lua:[0-9]+: the object is gone")));
    // The failed call has left the object usable: its next event still runs the script.
    EXPECT_EQ(Node->GetTitle(), "default");
}

TEST(Scripts, AreSandboxedAndVisitKeysInOrder) {
    const TObjectPtr<USampleNode> Scripted = NewScripted();
    const std::optional<FJsonValue> Escapes = Scripted->CallFunction("Escapes");
    ASSERT_TRUE(Escapes.has_value());
    EXPECT_EQ(Escapes->AsString(), "");
    // Numbers come first, then strings in alphabetical order. Lua itself promises no order for the
    // keys of a table, so scripts could not rely on one without this.
    EXPECT_EQ(Scripted->CallFunction("KeyOrder").value_or(nullptr).AsString(), "1 2 a b c");
}

TEST(Scripts, SolvePoseMirrorsItsSidesFoldsLimbsTheirWayAndUnwrapsAgainstTheKeyBefore) {
    const FTemporaryDirectory Folder;
    MountContent("Scratch", Folder.Path());
    // The pose is symmetrical: hands at -20 and 20, feet at -12 and 12, and a joint frame whose
    // middle angle changes sign with the side. Any difference between left and right beyond that
    // sign therefore comes from the solver. Turn and Wind are parameters, so that the other two
    // functions can vary them.
    Folder.Write("Posed.lua", R"(
      local humanoid = {
        HipHeight = 96, Waist = 8, Belly = 16, ShoulderWidth = 20, ShoulderHeight = 22, UpperArm = 29, ForeArm = 27,
        HipWidth = 9, HipDrop = 4, Thigh = 43, Shin = 41,
        Sides = { { Name = "Left", Sign = -1 }, { Name = "Right", Sign = 1 } },
        JointFrame = function(side) return { -90, 90 * side.Sign, 0 } end,
      }
      local function pose(turn, wind)
        return { Hips = { 0, 0, 90 }, Lean = 0, Turn = turn, Tilt = 0, Bend = 0, Twist = 0, Nod = 0, Look = turn,
          Spin = 0, Wind = wind, LeftHand = { 20, -20, 110 }, RightHand = { 20, 20, 110 }, LeftElbow = 0,
          RightElbow = 0, LeftFoot = { 0, -12, 0, 0, 0 }, RightFoot = { 0, 12, 0, 0, 0 } }
      end
      return { Extends = "USampleNode", Functions = {
        Solve = function() return SolvePose(pose(0, 0), humanoid) end,
        Unwrap = function()
          local before = SolvePose(pose(0, 0), humanoid)
          before.Rotations.Hips[2], before.Rotations.Reference[2] = 370, 370
          return SolvePose(pose(20, 0), humanoid, before)
        end,
        Windless = function() return SolvePose(pose(0, nil), humanoid) end,
      } })");
    const TObjectPtr<USampleNode> Node = NewObject<USampleNode>(nullptr, LoadClass("/Scratch/Posed"));
    ASSERT_TRUE(Node);

    const FJsonValue Key = Node->CallFunction("Solve").value_or(nullptr);
    const FJsonValue& Turns = Key["Rotations"];
    for (const char* Limb : {"Shoulder", "ForeArm", "Hip", "Leg", "Foot"}) {
        const FJsonArray& Left = Turns[fmt::format("Left{}", Limb)].AsArray();
        const FJsonArray& Right = Turns[fmt::format("Right{}", Limb)].AsArray();
        ASSERT_EQ(Left.size(), 3u) << Limb;
        // Mirroring keeps the first angle and negates the second; the third is not compared.
        EXPECT_NEAR(Left[0].AsNumber(), Right[0].AsNumber(), 1e-9) << Limb;
        EXPECT_NEAR(Left[1].AsNumber(), -Right[1].AsNumber(), 1e-9) << Limb;
    }
    EXPECT_GT(Turns["LeftForeArm"].AsArray()[0].AsNumber(), 1);  // Elbows fold forward,
    EXPECT_LT(Turns["LeftLeg"].AsArray()[0].AsNumber(), -1);     // knees backward.
    // The hips are posed at a height of 90 and the figure's HipHeight is 96, so the offset is 90 -
    // 96 = -6.
    EXPECT_EQ(Key["Offsets"]["Hips"], (FJsonArray{int64(0), int64(0), int64(-6)}));

    // An angle a turn away from the one before comes next to it; the whole figure's spin is left alone.
    const FJsonValue Unwrapped = Node->CallFunction("Unwrap").value_or(nullptr);
    // The turn is 20 and the key before was set to 370. Of 20 and 20 + 360 = 380, the second is
    // nearer, 10 away instead of 350.
    EXPECT_EQ(Unwrapped["Rotations"]["Hips"].AsArray()[1], FJsonValue(int64(380)));
    // Reference was set to 370 in the key before as well, but stays at 0 instead of moving to 360.
    EXPECT_EQ(Unwrapped["Rotations"]["Reference"].AsArray()[1], FJsonValue(int64(0)));

    const FExpectedContentErrors Errors;
    // A call that gives no value would become true here and fail the check, so this passes only if
    // the script ran to its end and returned null after the error was reported.
    EXPECT_TRUE(Node->CallFunction("Windless").value_or(true).IsNull());
    EXPECT_THAT(Errors.Messages, ElementsAre(HasSubstr("the pose's Wind is not a number")));
}
