// Every route that the back end serves, struck by each kind of mishap. A route joins by being registered.

#include <fmt/core.h>

#include <functional>

#include "Core/Strings.h"
#include "Support/Backend/BackendFixture.h"

namespace {

// A sample league that takes a player the moment they call join_league, which is why Joined uses
// it. ClosedLeague goes with apply_to_league instead, where the player is left waiting for an
// answer.
constexpr const char* FreeLeague = "1ea9e00000000000000000a1";
constexpr const char* ClosedLeague = "1ea9e00000000000000000a2";

/// Makes what a call stands on (a start before its report, a league before its perks), and gives arguments that get
/// the call past its checks. A call that is not listed gets none, and is struck at its first check.
using FPrepare = std::function<FJsonObject(FTestBackend&, FTestPlayer&)>;

// Gives a braced list its type. A lambda cannot deduce its return type from a bare braced list, so
// the entries of Prepared pass theirs through here and each returns an FJsonObject.
FJsonObject Fixed(FJsonObject Arguments) {
    return Arguments;
}

FJsonObject CampaignBattle(const char* Name = "C1_B1") {
    return {{"campaignName", "Campaign1"}, {"battleName", Name}, {"difficulty", 0}};
}

// Takes its argument by value, so the caller's battle stays as it was and can be sent again.
// Won({}) gives a report that holds nothing but the summary, as the arena's completion is sent
// here.
FJsonObject Won(FJsonObject Which) {
    Which.Set("matchSummary", FJsonObject{{"bPlayerWon", true}});
    return Which;
}

// Starts the battle itself and carries the reply's sslVersion back as timeStamp, so a report
// belongs to the start that was just made for it. Calling this twice therefore starts two battles.
FJsonObject CampaignReport(FTestPlayer& Player, const char* Name = "C1_B1") {
    FJsonObject Report = Won(CampaignBattle(Name));
    Report.Set("timeStamp", Player.Invoke("start_campaign_battle", CampaignBattle(Name))["sslVersion"]);
    Report.Set("starRating", 3);
    return Report;
}

FString RunningChallenge(FTestPlayer& Player) {
    const FTestReply Data = Player.Invoke("get_online_game_data");
    return Data["m_OnlineDataContainerDiff"]["m_NewOnlineDataContainer"]["m_Challenges"]
        .AsArray()
        .at(0)["id"]
        .AsString();
}

// Creates the challenge's progression data first, then returns arguments that serve the start and
// the completion alike. The name counts from one and the index from zero: MorvathTrial1 goes with
// battleIndex 0.
FJsonObject ChallengeBattle(FTestPlayer& Player) {
    const FString Challenge = RunningChallenge(Player);
    Player.Invoke("create_challenge_progression_data",
                  {{"challengeID", Challenge}, {"challengeTemplateID", "MorvathTrial"}});
    return {{"challengeID", Challenge}, {"difficulty", 0}, {"battleName", "MorvathTrial1"}, {"battleIndex", 0}};
}

// Asks for the arena data first, so the id is one of the opponents matched to this very player and
// not an arbitrary account.
FString OfferedOpponent(FTestPlayer& Player) {
    return Player.Invoke("get_arena_mode_data")["matchedOpponents"].AsArray().at(0)["AccountID"].AsString();
}

FJsonObject ResourceBattle(FTestBackend& Backend) {
    const int32 Today = int32(Backend.Now().GetDayOfWeek());
    // Indexed by the number of the day of the week, so the order of the names has to follow
    // EDayOfWeek. A name moved to another place would be sent with the wrong dayOfTheWeek.
    const char* const Missions[] = {"CoinVault", "GearForge", "ShardShrine", "KeyCache",
                                    "ModWorks",  "GemMine",   "ArenaPurse"};
    return {{"resourceMissionName", Missions[Today]},
            {"battleName", fmt::format("{}1", Missions[Today])},
            {"difficulty", 0},
            {"dayOfTheWeek", Today}};
}

// Message ids differ from player to player, so the id has to be read through the same player who
// will act on it.
FString FirstMessage(FTestPlayer& Player) {
    return Player.Invoke("get_player_inbox")["m_messageObjects"].AsArray().at(0)["id"].AsString();
}

// Joins the free league and returns its id under the key that the route expects: check_into_league
// reads "leagueID", the other routes prepared here "league_id".
FJsonObject Joined(FTestPlayer& Player, const char* Key) {
    Player.Invoke("join_league", {{"league_id", FreeLeague}});
    return {{Key, FreeLeague}};
}

FString FirstGear(FTestPlayer& Player) {
    return Player.FetchProfile()["collection"]["gearArr"].AsArray().at(0)["GUID"].AsString();
}

// One set of arguments for the unlock and the reroll, so that the reroll lands on the slot that
// was unlocked. The index is sent as text, not as a number.
FJsonObject TalentSlot() {
    return {{"characterID", "Amarael_A"}, {"slotIndex", "0"}};
}

// Keyed by the bare function name for a server function and by the whole "VERB /path" pattern for
// any other route. A key that matches no registered route is caught by the count at the end of the
// first test.
const std::map<FString, FPrepare> Prepared = {
    {"set_team",
     [](auto&, auto&) {
         return Fixed({{"TeamMembers", FJsonArray{"Amarael_A"}}, {"TeamType", "Singleplayer"}});
     }},
    {"claim_daily_rewards",
     [](auto&, FTestPlayer& Player) {
         Player.Invoke("on_login");
         return FJsonObject();
     }},
    {"claim_timed_currency_pack_rewards",
     [](FTestBackend& Backend, FTestPlayer& Player) {
         // A monthly card bought yesterday, whose second day is today's.
         Backend.Transact(Player.GetAccountId(), [](FCall& Call) {
             // With the clock on 15 June the card starts on 14 June and expires on 14 July, so
             // today falls inside it and is not its first day.
             const FDateTime Bought = Call.Today() - FTimespan::FromDays(1);
             Call.Profile()["timedCurrencyPackRecords"] =
                 FJsonArray{FJsonObject{{"itemID", "MonthlyGems"},
                                        {"startDate", Bought.ToIso8601()},
                                        {"expirationDate", (Bought + FTimespan::FromDays(30)).ToIso8601()}}};
         });
         return FJsonObject();
     }},
    {"claim_daily_mission_rewards",
     [](auto&, auto&) {
         return Fixed({{"missionID", "Login"}});
     }},
    {"claim_achievement_rewards",
     [](auto&, auto&) {
         return Fixed({{"achievementType", "OwnCharacters"}});
     }},
    {"set_avatar",
     [](auto&, auto&) {
         return Fixed({{"imagePath", "/Game/Characters/Portraits/Pirouel_A_Head_Basic"}});
     }},

    {"start_campaign_battle", [](auto&, auto&) { return CampaignBattle(); }},
    {"complete_campaign_battle", [](auto&, FTestPlayer& Player) { return CampaignReport(Player); }},
    {"simulate_campaign_battle",
     [](auto&, FTestPlayer& Player) {
         // The first battle is the story's too, and takes no keys: the second is won after it.
         Player.Invoke("complete_campaign_battle", CampaignReport(Player));
         // The inner CampaignReport runs before the outer call, so the order sent is start,
         // complete, start, complete. The second start has to find the first battle already won.
         Player.Invoke("complete_campaign_battle", CampaignReport(Player, "Chapter1Battle2"));
         return CampaignBattle("Chapter1Battle2");
     }},

    {"create_challenge_progression_data",
     [](auto&, FTestPlayer& Player) {
         return Fixed({{"challengeID", RunningChallenge(Player)}, {"challengeTemplateID", "MorvathTrial"}});
     }},
    {"start_challenge_battle", [](auto&, FTestPlayer& Player) { return ChallengeBattle(Player); }},
    {"complete_challenge_battle",
     [](auto&, FTestPlayer& Player) {
         // The start and the report are built from the same arguments, so the completion names
         // exactly the battle that was started.
         const FJsonObject Battle = ChallengeBattle(Player);
         Player.Invoke("start_challenge_battle", Battle);
         return Won(Battle);
     }},

    {"start_arena_battle",
     [](auto&, FTestPlayer& Player) {
         return Fixed({{"opponentAccountID", OfferedOpponent(Player)}});
     }},
    {"complete_arena_battle",
     [](auto&, FTestPlayer& Player) {
         Player.Invoke("start_arena_battle", {{"opponentAccountID", OfferedOpponent(Player)}});
         return Won({});
     }},
    {"recharge_arena_pips",
     [](auto&, FTestPlayer& Player) {
         // Plays one arena battle to its end before asking for a recharge, then names the first
         // member of the Multiplayer team as the character to recharge.
         Player.Invoke("start_arena_battle", {{"opponentAccountID", OfferedOpponent(Player)}});
         Player.Invoke("complete_arena_battle", Won({}));
         const FString Member = Player.FetchProfile()["teamSets"]["Multiplayer"].AsArray().at(0).AsString();
         return Fixed({{"characterID", Member}});
     }},

    {"start_resource_mission_battle", [](FTestBackend& Backend, auto&) { return ResourceBattle(Backend); }},
    {"complete_resource_mission_battle",
     [](FTestBackend& Backend, FTestPlayer& Player) {
         Player.Invoke("start_resource_mission_battle", ResourceBattle(Backend));
         // The arguments are worked out a second time for the report. Both come out the same
         // because the clock does not move between the two calls.
         return Won(ResourceBattle(Backend));
     }},

    {"purchase_skill_upgrade",
     [](FTestBackend& Backend, FTestPlayer& Player) {
         // Writes the level straight into the stored profile instead of playing the character up
         // to it.
         Backend.Transact(Player.GetAccountId(),
                          [](FCall& Call) { Call.Profile()["collection"]["characterArr"]["Amarael_A"]["level"] = 20; });
         return Fixed({{"characterID", "Amarael_A"}, {"ability", "SPECIAL1"}});
     }},
    {"promote_character",
     [](auto&, auto&) {
         return Fixed({{"characterID", "Solenne_A"}});
     }},
    {"use_xp_consumable",
     [](auto&, auto&) {
         const FJsonObject Capsule{{"Class", "Agility"}, {"AmountType", "ExtraSmall"}, {"Count", 1}};
         return Fixed({{"characterID", "Amarael_A"}, {"consumablesToUse", FJsonArray{Capsule}}});
     }},
    {"breakdown_gear",
     [](auto&, auto&) {
         return Fixed({{"targetGearID", "starter01"}, {"breakdownGearIDs", FJsonArray{"starter03"}}});
     }},
    {"reroll_random_gear_effect",
     [](auto&, auto&) {
         return Fixed({{"gearGUID", "starter31"}, {"index", 0}});
     }},
    {"unlock_talent_slot", [](auto&, auto&) { return TalentSlot(); }},
    {"reroll_talent",
     [](auto&, FTestPlayer& Player) {
         Player.Invoke("unlock_talent_slot", TalentSlot());
         return TalentSlot();
     }},
    {"confirm_talent_reroll",
     [](auto&, FTestPlayer& Player) {
         // Unlock, then reroll, then confirm: the confirmation names no slot, so it depends on a
         // reroll that is still pending.
         Player.Invoke("unlock_talent_slot", TalentSlot());
         Player.Invoke("reroll_talent", TalentSlot());
         return Fixed({{"acceptPendingTalent", true}});
     }},
    {"mark_new_gear_as_seen",
     [](auto&, FTestPlayer& Player) {
         return Fixed({{"gearGUIDs", FJsonArray{FirstGear(Player)}}});
     }},

    {"message_action_view",
     [](auto&, FTestPlayer& Player) {
         return Fixed({{"messageId", FirstMessage(Player)}});
     }},
    {"message_action_accept",
     [](auto&, FTestPlayer& Player) {
         return Fixed({{"messageId", FirstMessage(Player)}});
     }},
    {"message_action_delete",
     [](auto&, FTestPlayer& Player) {
         return Fixed({{"messageId", FirstMessage(Player)}});
     }},

    {"restock_store",
     [](auto&, auto&) {
         return Fixed({{"store_type", "Main"}});
     }},
    {"begin_item_purchase",
     [](auto&, auto&) {
         return Fixed({{"item_key", "CoinSack"},
                       {"platform", "IOS"},
                       {"is_bulk_purchase", false},
                       {"transaction_id", ""},
                       {"cost", 0},
                       {"currency", ""}});
     }},
    {"complete_item_purchase",
     [](auto&, FTestPlayer& Player) {
         // Begin and complete are sent the same item, so the completion matches the purchase that
         // was begun.
         const FJsonObject Item{{"item_key", "CoinSack"}, {"platform", "IOS"}, {"is_bulk_purchase", false},
                                {"transaction_id", ""},   {"cost", 0},         {"currency", ""}};
         Player.Invoke("begin_item_purchase", Item);
         return Item;
     }},
    {"purchase_remote_mission_upgrade", [](auto&, auto&) { return FJsonObject(); }},

    {"join_league",
     [](auto&, auto&) {
         return Fixed({{"league_id", FreeLeague}});
     }},
    {"apply_to_league",
     [](auto&, auto&) {
         return Fixed({{"league_id", ClosedLeague}});
     }},
    {"create_league",
     [](auto&, auto&) {
         return Fixed({{"league_name", "Matrix"},
                       {"recruitment_state", "free"},
                       {"server_data", FJsonObject{{"Icon", "LeagueIcon_02"},
                                                   {"Language", "English"},
                                                   {"Visibility", "ELV_Public"},
                                                   {"AdmissionType", "ELJ_Open"},
                                                   {"IntroMessage", "Hello"}}}});
     }},
    {"leave_league", [](auto&, FTestPlayer& Player) { return Joined(Player, "league_id"); }},
    {"check_into_league", [](auto&, FTestPlayer& Player) { return Joined(Player, "leagueID"); }},
    {"get_league_profile", [](auto&, FTestPlayer& Player) { return Joined(Player, "league_id"); }},
    {"get_league_roster", [](auto&, FTestPlayer& Player) { return Joined(Player, "league_id"); }},
    {"get_raid_instances", [](auto&, FTestPlayer& Player) { return Joined(Player, "league_id"); }},
    // Lent an hour ago, so that the call pays the league that hour, and a resend must not pay it again.
    {"set_mercenary",
     [](FTestBackend& Backend, FTestPlayer& Player) {
         FJsonObject Arguments = Joined(Player, "league_id");
         Arguments.Set("character_id", "Amarael_A");
         Arguments.Set("slot_index", 0);
         // Checked here because a failed lending would leave the hour without earnings, and the
         // matrix would then have nothing to see paid twice.
         EXPECT_TRUE(Player.Invoke("set_mercenary", Arguments).IsOk());
         // The clock belongs to the whole back end, so routes struck later run at the later hour
         // too. Preparations that depend on the time therefore ask Backend.Now().
         Backend.AdvanceClock(FTimespan::FromHours(1));
         return Arguments;
     }},

    {"POST /lobbies",
     [](auto&, auto&) {
         return Fixed({{"template_slug", "userlobby"}, {"name", "Matrix"}, {"data", FJsonObject()}});
     }},
    {"POST /notifications/register",
     [](auto&, auto&) {
         return Fixed({{"type", "apns"}, {"value", "00ff"}});
     }},
    {"PUT /notifications/delete",
     [](auto&, auto&) {
         return Fixed({{"notifications", FJsonArray()}});
     }},
    {"PUT /profiles/{id}",
     [](auto&, auto&) {
         return Fixed({{"data", FJsonObject{{"displayName", "Matrix"}}}});
     }},
};

/// A server function by its name, a resource by its pattern.
const FPrepare* FindPreparation(const FString& Pattern) {
    // A pattern that ends in "/ssc/invoke/set_team" is looked up as "set_team", while "POST
    // /lobbies" holds no such part and is looked up whole. The pointer returned leads into the
    // constant map, and is null for a route that has no preparation.
    const FString Invoke = "/ssc/invoke/";
    const size_t Name = Pattern.find(Invoke);
    const auto Found = Prepared.find(Name == FString::npos ? Pattern : Pattern.substr(Name + Invoke.size()));
    return Found == Prepared.end() ? nullptr : &Found->second;
}

struct FRequest {
    FString Verb;
    FString Path;
    FJsonObject Arguments;
};

/// The route's pattern as a request of this player's: "{id}" is the player, any other part "x".
FRequest MakeRequest(const FString& Pattern, FTestBackend& Backend, FTestPlayer& Player) {
    const FString AccountId = Player.GetAccountId();
    const size_t Space = Pattern.find(' ');
    FRequest Request{ToLower(Pattern.substr(0, Space)), Pattern.substr(Space + 1), {}};
    // A route registered for any verb needs a real one to be sent with, and put stands for them
    // all.
    if (Request.Verb == "*") Request.Verb = "put";
    // The preparation sends its own calls here, before the caller injects a fault, so those calls
    // are served and the mishap is left for the request under test.
    if (const FPrepare* Prepare = FindPreparation(Pattern)) Request.Arguments = (*Prepare)(Backend, Player);
    // Has to come before the loop below, which would otherwise turn "{id}" into "x" like any other
    // placeholder.
    Request.Path = Replace(Request.Path, "{id}", AccountId);
    // Each pass replaces one placeholder: in "/a/{b}/c" the brace opens at 3 and closes at 5, so
    // three characters give way to "x" and leave "/a/x/c". The replacement holds no brace, so the
    // loop comes to an end.
    for (size_t Open; (Open = Request.Path.find('{')) != FString::npos;) {
        Request.Path.replace(Open, Request.Path.find('}', Open) - Open + 1, "x");
    }
    return Request;
}

// The first two are answered with an error and must leave the records alone. The third is served
// in full and loses only its answer, so its effects stay.
enum class EKind { Refused, ServerError, ReplyLost };

// Ties the fault to the request's own path. A dropped reply is given no status, since the client
// is to hear nothing at all.
FFault MakeFault(EKind Kind, const FString& Path) {
    switch (Kind) {
        case EKind::Refused: return {.Path = Path, .Status = 400, .Error = EServerError::InvalidDataOperation};
        case EKind::ServerError: return {.Path = Path, .Status = 500};
        case EKind::ReplyLost: return {.Path = Path, .Kind = EFault::DropReply};
    }
    return {};
}

/// All of the player's records that the game sees, and the coins of the league that they are in, which the league's
/// calls spend and which its members' mercenaries earn; read from the server's side, since a league read pays them.
FString Snapshot(FTestBackend& Backend, FTestPlayer& Player) {
    // Stays null for a player in no league, so their snapshots still compare by the profile alone.
    FJsonValue Coins;
    Backend.Transact(Player.GetAccountId(), [&](FCall& Call) {
        const FString& League = Call.Profile()["leagueID"].Text();
        if (!League.empty()) Coins = Call.SharedDocument("leagues")["byId"][League]["progression"]["LeagueCoins"].Get();
    });
    return WriteJson(Player.Send("get", "/profiles/" + Player.GetAccountId()).Body) + " coins " + WriteJson(Coins);
}

// Shows that each preparation really gets its call past the checks. Without this, a stale argument
// would go unnoticed in the matrix below, where a call refused for its own fault changes nothing
// either.
TEST(FaultMatrix, EveryPreparedCallIsServedWithoutAMishap) {
    FTestBackend Backend({.FixedTime = FDateTime(2030, 6, 15, 12), .bNewPlayersSkipTutorials = true});
    int32 Served = 0;
    for (const FString& Pattern : FLocalBackend::GetRoutePatterns()) {
        if (!FindPreparation(Pattern)) continue;
        FTestPlayer Player(Backend.GetUrl());
        ASSERT_TRUE(Player.SignIn(fmt::format("served-{}", Served++)).IsOk());
        const FRequest Request = MakeRequest(Pattern, Backend, Player);
        const FTestReply Reply = Player.Send(Request.Verb, Request.Path, Request.Arguments);
        EXPECT_EQ(Reply.Status, 200) << Pattern << ": " << WriteJson(Reply.Body);
    }
    // Served counts the routes that found a preparation, so a misspelt or retired key in Prepared
    // leaves it one short.
    EXPECT_EQ(Served, std::ssize(Prepared)) << "a prepared call that the back end does not serve";
}

// Strikes each route three times. After a refusal or a server error the records must equal those
// from before; after a lost reply the same request is sent again, and the records must equal those
// after its first serving.
TEST(FaultMatrix, EveryRouteUnderEveryMishapChangesNothingOrPaysOnce) {
    FTestBackend Backend({.FixedTime = FDateTime(2030, 6, 15, 12), .bNewPlayersSkipTutorials = true});
    const std::vector<FString> Patterns = FLocalBackend::GetRoutePatterns();
    int32 Struck = 0, Routes = 0;
    for (const FString& Pattern : Patterns) {
        // The stand-ins of the tests' own, which pay on every call on purpose.
        if (Contains(Pattern, "/test_")) continue;
        ++Routes;
        for (const EKind Kind : {EKind::Refused, EKind::ServerError, EKind::ReplyLost}) {
            // A player of their own, since a route may end the session or the account.
            FTestPlayer Player(Backend.GetUrl());
            // Struck goes up with each sign-in, not with each route, so no two rounds share an
            // account: the first route takes matrix-0 to matrix-2.
            ASSERT_TRUE(Player.SignIn(fmt::format("matrix-{}", Struck++)).IsOk());
            const FRequest Request = MakeRequest(Pattern, Backend, Player);
            const FString What = fmt::format("{} under mishap {}", Pattern, int32(Kind));
            // Taken after the preparation, whose own effects therefore count as the state to be
            // kept.
            const FString Before = Snapshot(Backend, Player);

            Backend.InjectFault(MakeFault(Kind, Request.Path));
            const FTestReply Reply = Player.Send(Request.Verb, Request.Path, Request.Arguments);
            if (Kind != EKind::ReplyLost) {
                EXPECT_EQ(Reply.Status, Kind == EKind::Refused ? 400 : 500) << What;
                if (Kind == EKind::Refused) {
                    EXPECT_FALSE(Reply["msg"].AsString().empty()) << What;
                }
                EXPECT_EQ(Snapshot(Backend, Player), Before) << What << " changed the records";
                continue;
            }
            // Served once, but the client never heard, and so sends it again.
            EXPECT_EQ(Reply.Status, -1) << What;
            // The first sending did take effect, so this state, and not Before, is what the resend
            // is measured against.
            const FString AfterOne = Snapshot(Backend, Player);

            const FTestReply Resent = Player.Send(Request.Verb, Request.Path, Request.Arguments);
            EXPECT_LT(Resent.Status, 500) << What << ": " << WriteJson(Resent.Body);
            // A resend may be refused, as a claim that is already made can be, but then it needs a
            // message and a status outside 470 to 475.
            if (Resent.Status >= 400) {
                EXPECT_TRUE(Resent.Status < 470 || Resent.Status > 475) << What;
                EXPECT_FALSE(Resent["msg"].AsString().empty()) << What;
            }
            // The first sending may have ended the session or the account. The resend is then
            // answered 401, and the profile that Snapshot reads as this player can no longer be
            // compared.
            if (Resent.Status != 401) {
                EXPECT_EQ(Snapshot(Backend, Player), AfterOne) << What << " paid twice";
            }
        }
    }
    fmt::print("The fault matrix struck {} routes with 3 kinds of mishap each.\n", Routes);
    // Keeps the test from passing on an empty or nearly empty list of routes.
    EXPECT_GT(Routes, 20);
}

}  // namespace
