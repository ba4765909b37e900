// Calls that name many keys at once: each finds them in time that grows with its list and the player's records, not
// with their product, however often a key repeats.

#include <chrono>

#include "Backend/Wire.h"
#include "Frame/FrontDoor.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Client/Values.h"
#include "Support/Engine/LogCapture.h"

namespace {

using FClock = std::chrono::steady_clock;

/// A development server, whose player owns every piece of gear that is made.
class ListCalls : public FBackendFixture {
protected:
    ListCalls() : FBackendFixture({.bDevelopment = true}) {
        Player.Invoke("add_all_gear_cheat", {{"level", 1}});
        Newcomer.SignIn("device-2");
    }

    static size_t BodySize(const FJsonValue& Body) { return Compact(ToWire(Body).get()).size(); }

    /// The arguments with `List` holding as many of the element as a body can carry.
    static FJsonObject LargestList(FJsonObject Arguments, const char* List, const FJsonValue& Element) {
        constexpr size_t Sample = 1'000;
        Arguments.Set(List, FJsonArray(Sample, Element));
        const size_t Base = BodySize(Arguments);
        Arguments.Set(List, FJsonArray(2 * Sample, Element));
        const size_t Each = (BodySize(Arguments) - Base) / Sample;
        // A little room for the longer counts that a longer list's head takes.
        const size_t Count = Sample + (FFrontDoor::MaxBodyBytes - 64 - Base) / Each;
        Arguments.Set(List, FJsonArray(Count, Element));
        EXPECT_LE(BodySize(Arguments), FFrontDoor::MaxBodyBytes) << List;
        EXPECT_GT(BodySize(Arguments), FFrontDoor::MaxBodyBytes - 1024) << List;
        return Arguments;
    }

    FTestPlayer Newcomer{Backend.GetUrl()};
};

TEST_F(ListCalls, TheLargestListOfEachIsAnsweredAsSoonForAPlayerWithAllTheGearAsForANewOne) {
    const FLogCapture Quiet;
    const FJsonValue Collection = Player.FetchProfile()["collection"];
    const FJsonArray& Gear = Collection["gearArr"].AsArray();
    ASSERT_GT(Gear.size(), 500u);
    const FJsonValue& Seen = Gear.at(0);
    ASSERT_EQ(Newcomer.FetchProfile()["collection"]["gearArr"].AsArray().at(0)["GUID"], Seen["GUID"])
        << "both start with one kit";
    const FJsonValue& Fed = Gear.at(1)["GUID"];

    const struct {
        const char* What;
        const char* Verb;
        const char* Path;
        FJsonObject Arguments;
        const char* List;
        FJsonValue Element;
        const char* Refusal;  // none when it is served
    } Cases[] = {
        {"a piece seen again and again",
         "put",
         "/ssc/invoke/mark_new_gear_as_seen",
         {},
         "gearGUIDs",
         Seen["GUID"],
         nullptr},
        {"a piece fed again and again",
         "put",
         "/ssc/invoke/breakdown_gear",
         {{"targetGearID", Seen["GUID"]}},
         "breakdownGearIDs",
         Fed,
         "A piece can be fed only once."},
        {"a fighter in a team again and again",
         "put",
         "/ssc/invoke/set_team",
         {{"TeamType", "Singleplayer"}},
         "TeamMembers",
         "Pirouel_A",
         "A character can be in a team only once."},
        {"capsules used again and again",
         "put",
         "/ssc/invoke/use_xp_consumable",
         {{"characterID", "Pirouel_A"}},
         "consumablesToUse",
         FJsonObject{{"Class", "Tech"}, {"AmountType", "Small"}, {"Count", 1}},
         "You do not have those capsules."},
        {"notifications put away again and again",
         "put",
         "/notifications/delete",
         {},
         "notifications",
         "none",
         nullptr},
        {"a session's profile asked for again and again", "post", "/access", {}, "options", "profile", nullptr},
    };
    for (const auto& Case : Cases) {
        const auto Time = [&](FTestPlayer& Who, const char* Device) {
            FJsonObject Given = Case.Arguments;
            // A session begins with the token of a sign-in.
            if (FString(Case.Path) == "/access")
                Given.Set("auth_token", Who.Send("post", "/auth", FJsonObject{{"UUID", Device}})["token"]);
            const FJsonObject Arguments = LargestList(std::move(Given), Case.List, Case.Element);
            const auto Start = FClock::now();
            const FTestReply Reply = Who.Send(Case.Verb, Case.Path, Arguments);
            const auto Took = FClock::now() - Start;
            if (Case.Refusal) {
                EXPECT_EQ(Reply.Status, 400) << Case.What;
                EXPECT_EQ(Reply["msg"].AsString(), Case.Refusal) << Case.What;
            } else {
                EXPECT_TRUE(Reply.IsOk()) << Case.What << ": " << WriteJson(Reply.Body).substr(0, 200);
            }
            return Took;
        };
        // The newcomer's few records are the baseline of the same run: reading the body and answering it.
        const auto Baseline = Time(Newcomer, "device-2");
        const auto Full = Time(Player, "device-1");
        EXPECT_LT(Full, 3 * Baseline + std::chrono::milliseconds(200))
            << Case.What << ": " << std::chrono::duration<double>(Full).count() << " s against "
            << std::chrono::duration<double>(Baseline).count() << " s for a new player";
        if (Case.Element == Seen["GUID"]) {
            EXPECT_FALSE(Player.FetchProfile()["collection"]["gearArr"].AsArray().at(0)["New"].AsBool()) << Case.What;
        }
    }
}

}  // namespace
