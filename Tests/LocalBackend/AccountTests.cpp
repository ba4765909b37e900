/*
 * Checks the local backend's accounts, sessions, profiles, names, notifications, lobbies and
 * avatars by sending requests to a running server, once through the real client library and
 * otherwise through test players. Most tests follow one pattern: arrange state in a transaction or
 * by requests, send something, then compare the status, the error and what a later read returns.
 * Refusals are mostly followed by a comparison with the state taken before, since an error must
 * not leave half a change behind. The last tests also compare durations, to show that the cost of
 * a request grows with its size and not with how its keys or fields are chosen.
 */
#include <future>
#include <limits>

#include "Frame/FrontDoor.h"
#include "Resources/Records.h"
#include "Support/Backend/BackendFixture.h"
#include "Support/Client/ClientFixture.h"
#include "Support/Common/CollidingKeys.h"
#include "apiframework/Encoder.h"
#include "orvex/BinaryValueCodec.h"
#include "orvex/models/Account.h"
#include "orvex/models/Profile.h"

namespace {

// Adds a second signed-in player to the fixture's own Player, who belongs to device-1. Tests that
// need an outsider, a rival for a name or a reader of someone else's data use Other.
struct AccountTest : FBackendFixture {
    AccountTest() { Other.SignIn("device-2"); }

    /// What the player reads at a path, in a reply of that content type, down the keys (or list places) given.
    FJsonValue ReadBack(std::string_view Path, const std::vector<FString>& At, std::string_view ContentType) {
        // The content type is a parameter because the same value has to be readable from the
        // compact form and from JSON.
        FJsonValue Found = Player.SendBytes("get", Path, "", ContentType).Body;
        // A key is read as a place in a list only when the value reached so far is a list; in an
        // object "0" stays an ordinary key. A place beyond the end throws and so fails the test.
        for (const FString& Key : At) Found = Found.IsArray() ? Found.AsArray().at(std::stoul(Key)) : Found[Key];
        return Found;
    }

    // Backend belongs to the base class and is therefore already running when its address is asked
    // for here.
    FTestPlayer Other{Backend.GetUrl()};
};

using RealClientTest = ClientFixture;

// Follows one session from sign-in to its end and then a resume. The access token works from any
// connection while the session lasts, and shutting the client down must end it on the server and
// not just forget it locally.
TEST_F(RealClientTest, SignsInAndResumesAfterItsSessionHasEnded) {
    // This fixture brings only the client, so the test starts a server of its own and points the
    // options at it before the client is made.
    const FTestBackend Backend;
    options.baseUrl = Backend.GetUrl();
    options.apiKey = TestApiKey;
    MakeClient();
    ASSERT_FALSE(SignIn()->isFailure());
    const orvex::string AccountId = client->getAccount()->getId();
    EXPECT_THAT(AccountId.c_str(), testing::MatchesRegex("[0-9a-f]{24}"));
    EXPECT_EQ(Show(client->getAccount()->getValue("auth.uuid")), "[{'id':'device-1'}]");
    EXPECT_EQ(Show(client->getProfile()->getValue("data.masterVolumeValue")), "1.0");

    // A second connection that never signs in and only carries the client's token. Its first read
    // succeeds, which shows that the later 401 comes from the ended session and not from the
    // connection.
    FTestPlayer Thief(Backend.GetUrl());
    Thief.Headers[AccessTokenHeader] = client->getAccessToken();
    EXPECT_TRUE(Thief.Send("get", "/accounts/me").IsOk());
    EXPECT_FALSE(ShutDown()->isFailure());
    EXPECT_EQ(Thief.Send("get", "/accounts/me").Status, 401);

    // A fresh client gets no login here, only the call to resume, and must arrive at the same
    // account and not at a new one.
    MakeClient();
    ASSERT_FALSE(Await([this](auto Done) { client->resume(kAllSections, Done); })->isFailure());
    EXPECT_EQ(client->getAccount()->getId(), AccountId);
}

// Separates the two things a request can carry: the key, wanted by each of these paths, and the
// access token, wanted by the private ones alone.
TEST_F(AccountTest, NeedsTheKeyAlwaysAndTheTokenAfterLogin) {
    const char* Public[] = {"/health/time", "/ssc/invoke/get_device_profile?device_id=LOW"};
    const char* Private[] = {"/accounts/me", "/configuration/sdk", "/notifications", "/lobbies/templates"};

    // A token of the other kind is no better than a made-up one.
    const FJsonValue AuthToken = Player.Send("post", "/auth", FJsonObject{{"UUID", "device-1"}})["token"];
    // Sends the access token where the auth token belongs; the next step tries the exchange the
    // other way round.
    EXPECT_EQ(Player.Send("post", "/access", FJsonObject{{"auth_token", Player.Headers[AccessTokenHeader]}}).Status,
              401);
    // From here Player holds a real token of the wrong kind. The public paths still answer, since
    // they ask for no session, and the private ones refuse it.
    Player.Headers[AccessTokenHeader] = AuthToken.AsString();
    for (const char* Path : Public) EXPECT_EQ(Player.Send("get", Path).Status, 200) << Path;
    for (const char* Path : Private) EXPECT_EQ(Player.Send("get", Path).Status, 401) << Path;

    // Other's access token is untouched and still good, so the 401s that follow are due to the key
    // alone.
    Other.Headers[ApiKeyHeader] = "c0ffee00";
    for (const char* Path : Public) EXPECT_EQ(Other.Send("get", Path).Status, 401) << Path;
    for (const char* Path : Private) EXPECT_EQ(Other.Send("get", Path).Status, 401) << Path;
}

// A session's options name the sections that come with its token, each made once however often it is named; a name
// that is no section, the token's own among them, is refused.
TEST_F(AccountTest, ASessionsOptionsNameItsSectionsAndNothingElse) {
    // Goes through both steps of a sign-in: /auth turns the device's id into an auth token, and
    // /access turns that into a session with the sections asked for. A new auth token is fetched
    // each time, so no attempt depends on the one before.
    const auto Begin = [this](FJsonArray Options) {
        const FJsonValue Token = Player.Send("post", "/auth", FJsonObject{{"UUID", "device-1"}})["token"];
        return Player.Send("post", "/access", FJsonObject{{"auth_token", Token}, {"options", std::move(Options)}});
    };
    const FTestReply Twice = Begin(FJsonArray{"account", "account"});
    ASSERT_TRUE(Twice.IsOk()) << WriteJson(Twice.Body);
    EXPECT_EQ(Twice["account"]["id"].AsString(), Player.GetAccountId());
    for (const char* Unknown : {"token", "tokens"}) {
        const FTestReply Refused = Begin(FJsonArray{Unknown});
        EXPECT_EQ(Refused.Status, 400) << Unknown;
        EXPECT_EQ(Refused["msg"].AsString(), "The options name an unknown section.") << Unknown;
    }
}

// The first id would be true of every row if it were pasted into a query, and so lead to an
// existing account; the second would empty the table. As plain values they are odd names that get
// accounts of their own.
TEST_F(AccountTest, ASignInThatSpeaksSqlIsOnlyAName) {
    for (const char* DeviceId : {"x' OR '1'='1", "x'); DELETE FROM accounts; --"}) {
        FTestPlayer Sly(Backend.GetUrl());
        ASSERT_TRUE(Sly.SignIn(DeviceId).IsOk()) << DeviceId;
        EXPECT_NE(Sly.GetAccountId(), Player.GetAccountId()) << DeviceId;
        // A second sign-in with the same text has to find the same account, which shows that the
        // id was stored and compared whole.
        FTestPlayer Again(Backend.GetUrl());
        ASSERT_TRUE(Again.SignIn(DeviceId).IsOk()) << DeviceId;
        EXPECT_EQ(Again.GetAccountId(), Sly.GetAccountId()) << DeviceId;
    }
    EXPECT_TRUE(Player.FetchProfile().IsObject()) << "every account is still there";
    EXPECT_TRUE(Other.Invoke("get_online_game_data").IsOk());
}

TEST_F(AccountTest, APlayerWritesOnlyTheirOwnSettingsAndSeesNobodysLogins) {
    const FString Profile = "/profiles/" + Player.GetAccountId();
    const FJsonObject Settings = {{"displayName", "Ada"}};
    ASSERT_TRUE(Player.Send("put", Profile, FJsonObject{{"data", Settings}}).IsOk());
    // Taken after the one permitted write; the three refused ones that follow must leave exactly
    // this.
    const FString Before = WriteJson(Player.Send("get", Profile).Body);

    // Other names their own id in the body, and then in the query as well. Neither may stand in
    // for the id in the path, which decides whose profile is written.
    const FJsonObject Forged = {{"data", FJsonObject()}, {"id", Other.GetAccountId()}};
    EXPECT_EQ(Other.Send("put", Profile, Forged).Status, 403);
    EXPECT_EQ(Other.Send("put", Profile + "?id=" + Other.GetAccountId(), Forged).Status, 403);
    // The server's part of a profile is closed to its owner too, even when it comes along with
    // settings that the owner may write.
    EXPECT_EQ(Player.Send("put", Profile, FJsonObject{{"data", Settings}, {"server_data", Settings}}).Status, 403);
    EXPECT_EQ(WriteJson(Player.Send("get", Profile).Body), Before);

    // Chosen fields come back flat, under their dotted names and next to the account's id. A field
    // that does not exist is left out, without an error or a null.
    EXPECT_EQ(WriteJson(Other.Send("get", Profile + "?fields=data.displayName&fields=data.none").Body),
              WriteJson(FJsonObject{{"account_id", Player.GetAccountId()}, {"data.displayName", "Ada"}}));
    const FTestReply Account = Other.Send("get", "/accounts/" + Player.GetAccountId());
    EXPECT_TRUE(Account.IsOk());
    // The device's id is what signs a player in, so it must not appear anywhere in what another
    // player reads.
    EXPECT_THAT(WriteJson(Account.Body), testing::Not(testing::HasSubstr("device-1")));
    EXPECT_EQ(Other.Send("get", "/profiles/nobody").Status, 404);
}

TEST_F(AccountTest, AnotherPlayersProfileShowsOnlyWhatTheGameShowsOfThem) {
    // Sets up both sides of the line: a character outside the team and a piece of gear that nobody
    // wears, against a helmet worn by the first member of the multiplayer team. The slot says
    // "helm-1" and the gear "HELM-1", so the two have to be matched without regard to case.
    Backend.Transact(Player.GetAccountId(), [](FCall& Call) {
        FDocument Collection = Call.Profile()["collection"];
        Collection["characterArr"]["Benched_A"] = FJsonObject{{"level", 9}};
        Collection["gearArr"].Add(FJsonObject{{"GUID", "UNWORN"}});
        const FString Fielded = Call.Profile()["teamSets"]["Multiplayer"][0].Text();
        Collection["characterArr"][Fielded]["gearSlots"]["Head"] = "helm-1";
        Collection["gearArr"].Add(FJsonObject{{"GUID", "HELM-1"}});
    });
    const FString Profile = "/profiles/" + Player.GetAccountId();
    // The owner's view of the same profile serves as the measure for what the other player is
    // shown.
    const FJsonValue Own = Player.Send("get", Profile)["server_data"];
    const FTestReply Seen = Other.Send("get", Profile);
    ASSERT_TRUE(Seen.IsOk());
    const FJsonValue& Shown = Seen["server_data"];

    EXPECT_EQ(WriteJson(Seen["data"]), WriteJson(FJsonObject{{"displayName", "Challenger"}}));
    for (const char* Key : {"avatar", "accountLevel", "arenaSegmentID"}) EXPECT_EQ(Shown[Key], Own[Key]) << Key;
    EXPECT_EQ(Shown["teamSets"]["Multiplayer"], Own["teamSets"]["Multiplayer"]);
    // As many characters as the team has places: the rest of the collection is held back.
    EXPECT_EQ(Shown["collection"]["characterArr"].AsObject().Num(), Own["teamSets"]["Multiplayer"].AsArray().size());
    EXPECT_EQ(WriteJson(Shown["collection"]["gearArr"]), R"([{"GUID":"HELM-1"}])");
    // Searched for in the whole reply as text, so a name that turned up at some unexpected depth
    // would be found as well.
    for (const char* Hidden : {"currencies", "Benched_A", "UNWORN", "energyData", "dailyRecords", "Singleplayer"}) {
        EXPECT_THAT(WriteJson(Seen.Body), testing::Not(testing::HasSubstr(Hidden))) << Hidden;
    }
    // The counterpart of the search above: the owner does see these, so their absence there comes
    // from who is asking and not from data that was never stored.
    EXPECT_THAT(WriteJson(Own), testing::AllOf(testing::HasSubstr("currencies"), testing::HasSubstr("Benched_A")));
}

TEST_F(AccountTest, ALinkedLoginLeadsToTheSameAccountAndToNoOther) {
    // With fail_on_missing a login that nobody has linked is an error; the first request relies on
    // that to show that no account answers to it yet.
    const FJsonObject Login = {{"facebook", "token-a"}, {"fail_on_missing", 1}};
    EXPECT_EQ(Other.Send("post", "/auth", Login).GetError(), EServerError::AuthDoesNotExist);

    // Linking the same login twice is accepted, and the last line of the test shows that it still
    // leaves a single entry.
    for (int32 Attempt = 0; Attempt < 2; ++Attempt) EXPECT_TRUE(Player.Send("put", "/accounts/me/link", Login).IsOk());
    EXPECT_EQ(Other.Send("put", "/accounts/me/link", Login).GetError(), EServerError::LinkAccountAlreadyExists);

    // Other sends the request, but the login decides the account: the session that comes back
    // belongs to Player.
    const FJsonValue Token = Other.Send("post", "/auth", Login)["token"];
    const FJsonValue Account = Other.Send(
        "post", "/access", FJsonObject{{"auth_token", Token}, {"options", FJsonArray{"account"}}})["account"];
    EXPECT_EQ(Account["id"].AsString(), Player.GetAccountId());
    EXPECT_EQ(Account["auth"]["facebook"].AsArray().size(), 1u);
}

TEST_F(AccountTest, AShortcodeLinksAnotherAccountUntilItExpires) {
    // The code is made by Other and handed in by Player, which is what proves that both accounts
    // are in the same hands.
    const FJsonObject Proof = {{"shortcode", Other.Send("post", "/accounts/me/shortcode")["shortcode"]}};
    const FJsonObject Link = {{"external_orvex", FJsonObject{{"environment_slug", "local"}, {"auth", Proof}}}};
    // Asks the server again at each call, so the checks see the links as they are stored after
    // each step.
    const auto Links = [this] { return Player.Send("get", "/accounts/me")["auth"]["external_orvex"]; };

    ASSERT_TRUE(Player.Send("put", "/accounts/me/link", Link).IsOk());
    EXPECT_EQ(Links().AsArray().at(0)["id"].AsString(), Other.GetAccountId());
    // Once the only link is gone, its whole list is gone too and reads as null. This also clears
    // the way for the last step, where an existing link could otherwise be the reason for the
    // refusal.
    EXPECT_TRUE(Player.Send("delete", "/accounts/me/link/external_orvex/" + Other.GetAccountId()).IsOk());
    EXPECT_TRUE(Links().IsNull());

    // The same code that worked above is refused after ten minutes, with the error for a login
    // that leads to no account.
    Backend.AdvanceClock(FTimespan::FromMinutes(10));
    EXPECT_EQ(Player.Send("put", "/accounts/me/link", Link).GetError(), EServerError::AuthDoesNotExist);
}

TEST_F(AccountTest, AUserNameBelongsToOneAccount) {
    const auto Rename = [](FTestPlayer& Who, const char* Name) {
        return Who.Send("put", "/accounts/me/identity", FJsonObject{{"username", Name}});
    };
    EXPECT_EQ(Rename(Player, "Ada")["identity"]["username"].AsString(), "Ada");
    // Keeping one's own name is no conflict: the check has to leave out the account that asks.
    EXPECT_TRUE(Rename(Player, "Ada").IsOk());
    EXPECT_EQ(Rename(Other, "ada").GetError(), EServerError::DuplicateUsername);

    // Each of these would look like Ada on a screen: spaces at an end, plain or no-break, a
    // zero-width space inside, and a Cyrillic first letter. The test accepts any refusal, whether
    // the name is called invalid or already taken.
    for (const char* LookAlike : {"Ada ", " ada", "Ad\u200Ba", "\u0410da", "Ada\u00A0", "\u202FAda"}) {
        const FTestReply Reply = Rename(Other, LookAlike);
        EXPECT_TRUE(Reply.Status >= 400 && Reply.Status < 470) << LookAlike << ": " << Reply.Status;
    }
    EXPECT_TRUE(Rename(Other, "Adam").IsOk()) << "a name that merely begins like another";

    // A digit that looks like a capital letter is one with that letter in either case.
    ASSERT_TRUE(Rename(Player, "Bob").IsOk());
    for (const char* LookAlike : {"B0B", "b0b"})
        EXPECT_EQ(Rename(Other, LookAlike).GetError(), EServerError::DuplicateUsername) << LookAlike;
}

TEST_F(AccountTest, ANameIsTakenByItsLookAlikesInAnyScriptWidthCaseOrSpacing) {
    const auto Rename = [](FTestPlayer& Who, const char* Name) {
        return Who.Send("put", "/accounts/me/identity", FJsonObject{{"username", Name}});
    };
    // An account has one user name at a time, so each taken name needs a holder of its own.
    std::vector<std::unique_ptr<FTestPlayer>> Holders;
    for (const char* Taken : {"BOB", "TOM", "HOME", "KATE", "bob smith", "MIA", "Ian"}) {
        Holders.push_back(std::make_unique<FTestPlayer>(Backend.GetUrl()));
        Holders.back()->SignIn(fmt::format("holder of {}", Taken));
        ASSERT_TRUE(Rename(*Holders.back(), Taken).IsOk()) << Taken;
    }
    // Each name reads as one that is taken: U+0412 U+041E U+0412 looks like BOB, and the Greek
    // Tau, Omicron and Mu look like TOM. The Cyrillic and Greek ones stay within a single script,
    // so a check for mixed scripts alone would let them through.
    const struct {
        const char* What;
        const char* Name;
    } Cases[] = {
        {"Cyrillic capitals", "\u0412\u041E\u0412"}, {"Cyrillic capitals of another word", "\u041D\u041E\u041C\u0415"},
        {"Greek capitals", "\u03A4\u039F\u039C"},    {"Greek capitals of another word", "\u039A\u0391\u03A4\u0395"},
        {"fullwidth letters", "\uFF22\uFF2F\uFF22"}, {"two spaces inside", "bob  smith"},
        {"a slash laid over a letter", "BO\u0338B"}, {"small letters whose capitals look like others", "mia"},
        {"a small i for the capital one", "ian"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Rename(Other, Case.Name).GetError(), EServerError::DuplicateUsername) << Case.What;
    // Looks like a taken name only at its start; the comparison is of whole names.
    EXPECT_TRUE(Rename(Other, "BOBBY").IsOk());
}

TEST_F(AccountTest, WhatOthersSeeOfAPlayerIsShowableTextThatTheFilterPasses) {
    const FString Profile = "/profiles/" + Player.GetAccountId();
    // Identity and DisplayName each pair a path with a body, so one table can cover both places
    // where a player's text is stored. They take a view and not a C string, because the last case
    // holds a NUL and gives its length of four explicitly.
    const auto Identity = [](const char* Key, std::string_view Value) {
        return std::pair<FString, FJsonValue>{"/accounts/me/identity", FJsonObject{{Key, FString(Value)}}};
    };
    const auto DisplayName = [&](std::string_view Value) {
        return std::pair<FString, FJsonValue>{Profile,
                                              FJsonObject{{"data", FJsonObject{{"displayName", FString(Value)}}}}};
    };
    // The escapes are bytes where UTF-8 itself is broken: ED A0 80 would encode a lone surrogate,
    // C0 AF is a slash written in two bytes where one is required, and C3 begins a character that
    // never ends. The rest is valid UTF-8 and refused for what it shows, hides or says, or for its
    // length.
    const struct {
        const char* What;
        std::pair<FString, FJsonValue> Sent;
    } Cases[] = {
        {"user name with a lone surrogate", Identity("username", "Ada\xED\xA0\x80")},
        {"user name with an overlong slash", Identity("username", "Ada\xC0\xAF")},
        {"user name cut mid-character", Identity("username", "Ad\xC3")},
        {"user name with a bell", Identity("username", "Ada\a")},
        {"user name turned around", Identity("username", "\u202Eada")},
        {"user name that the filter masks", Identity("username", "DARN")},
        {"user name mixing Latin and Cyrillic", Identity("username", "p\u0430ypal")},
        {"user name of spaces", Identity("username", "   ")},
        {"user name of a zero-width space", Identity("username", "\u200B")},
        {"user name of a Hangul filler", Identity("username", "\u3164")},
        {"display name of blank Braille", DisplayName("\u2800\u2800")},
        {"avatar with a new line", Identity("avatar", "Amarael\nA")},
        {"display name of broken UTF-8", DisplayName("Ada\xFF")},
        {"display name with an isolate", DisplayName("Ada\u2067")},
        {"display name with a phone number", DisplayName("call 5551234567")},
        {"user name split by a zero-width space", Identity("username", "da\u200Brn")},
        {"user name in fullwidth letters that the filter masks", Identity("username", "\uFF44\uFF41\uFF52\uFF4E")},
        {"user name with a word joiner", Identity("username", "Ada\u2060Lee")},
        {"user name with a soft hyphen", Identity("username", "Ada\u00ADLee")},
        {"display name with a line separator", DisplayName("Ada\u2028Lee")},
        {"display name with a paragraph separator", DisplayName("Ada\u2029")},
        {"display name of 16 letters", DisplayName(FString(16, 'a'))},
        {"display name of a million letters", DisplayName(FString(1'000'000, 'a'))},
        {"user name of 16 letters", Identity("username", FString(16, 'a'))},
        {"display name with four marks on a letter", DisplayName("Za\u0301\u0302\u0303\u0304")},
        {"display name with Hangul fillers", DisplayName("Bob\u3164\u3164\uFFA0")},
        {"user name with a NUL", Identity("username", std::string_view("Bo\0b", 4))},
    };
    // Joins account and profile, because the cases write to both and a refused one must change
    // neither.
    const auto State = [&] {
        return WriteJson(Player.Send("get", "/accounts/me").Body) + WriteJson(Player.Send("get", Profile).Body);
    };
    const FString Before = State();
    for (const auto& Case : Cases) {
        const FTestReply Reply = Player.Send("put", Case.Sent.first, Case.Sent.second);
        EXPECT_TRUE(Reply.Status >= 400 && Reply.Status < 470) << Case.What << ": " << Reply.Status;
        // A refusal has to carry the server's own error number and a message, so that the client
        // can tell the player why.
        EXPECT_TRUE(Reply["orvex_error"].IsNumber() && Reply["msg"].IsString()) << Case.What;
    }
    EXPECT_EQ(State(), Before);

    // The first name uses Hiragana, Katakana and Han together, as Japanese does, and is accepted
    // although Latin mixed with Cyrillic is not.
    for (const char* Fine : {"\u3042\u30A2\u6F22\u5B57", "\u0411\u043E\u0440\u0438\u0441", "Zo\u00EB 2"})
        EXPECT_TRUE(Player.Send("put", "/accounts/me/identity", FJsonObject{{"username", Fine}}).IsOk()) << Fine;
    // Fifteen characters, and a Vietnamese letter with its two marks apart.
    for (const char* Fine : {"Fifteen letters", "Nguye\u0323\u0302n"})
        EXPECT_TRUE(Player.Send("put", Profile, DisplayName(Fine).second).IsOk()) << Fine;
}

// The compact form carries whole seconds, and JSON the same moment.
TEST_F(AccountTest, ARepliesDatesAreTheSameMomentsInJsonAsInTheCompactForm) {
    // The 750 milliseconds are sent on purpose: both forms must give the date back with .000, or
    // the same birthday would differ with the form in which it is read.
    ASSERT_TRUE(
        Player.Send("put", "/accounts/me/identity", FJsonObject{{"date_of_birth", "1990-05-01T08:30:00.750Z"}}).IsOk());
    // The server's clock stands still during the test, so the present time and the moment the
    // account was made are the same.
    const struct {
        const char* Path;
        std::vector<FString> At;
        const char* Moment;
    } Cases[] = {
        {"/health/time", {"time"}, "2030-06-15T12:00:00.000Z"},
        {"/accounts/me", {"created_at"}, "2030-06-15T12:00:00.000Z"},
        {"/accounts/me", {"identity", "date_of_birth"}, "1990-05-01T08:30:00.000Z"},
    };
    for (const auto& Case : Cases) {
        for (const std::string_view Type :
             {orvex::OrvexEncoder::contentType(), apiframework::JSONEncoder::contentType()}) {
            // Compared as JSON text, so a date that arrives in the compact form has to be written
            // out exactly as the JSON reply spells it.
            EXPECT_EQ(WriteJson(ReadBack(Case.Path, Case.At, Type)), WriteJson(Case.Moment))
                << Case.Path << " " << Case.At.back() << " in " << Type;
        }
    }
}

// A JSON body is read once, with every text whole, so that the checks see what was sent: a NUL is refused wherever a
// control character is, and kept in a text that no check governs. A number beyond a double's range is refused, where
// it would be stored as nothing.
TEST_F(AccountTest, EveryTextOfAJsonBodyReachesItsRouteWholeAndANumberNoDoubleHoldsIsRefused) {
    using namespace std::string_literals;
    const FString Profile = "/profiles/" + Player.GetAccountId();
    // League and Lobby fill in the members their routes need, so that the text under test is the
    // only reason for a refusal. They take views, which keep what follows a NUL.
    const auto League = [](std::string_view Name, std::string_view Message) {
        return FJsonObject{{"league_name", FString(Name)},
                           {"server_data", FJsonObject{{"Icon", "LeagueIcon_02"},
                                                       {"Language", "English"},
                                                       {"Visibility", "ELV_Public"},
                                                       {"AdmissionType", "ELJ_Open"},
                                                       {"IntroMessage", FString(Message)}}}};
    };
    const auto Lobby = [](std::string_view Name, FJsonValue Data) {
        return FJsonObject{{"template_slug", "userlobby"}, {"name", FString(Name)}, {"data", std::move(Data)}};
    };
    // An empty ReadFrom marks a text that must be refused. The others are kept, and say where to
    // find them again; a key that itself holds a NUL has to survive as well.
    const struct {
        const char *What, *Verb;
        FString Path;
        FJsonObject Sent;
        /// Where the text is read back, and the keys that lead to it; none when a NUL is refused there.
        FString ReadFrom;
        std::vector<FString> At;
        FString Kept;
    } Cases[] = {
        {"user name", "put", "/accounts/me/identity", {{"username", "Bo\0b"s}}},
        {"avatar", "put", "/accounts/me/identity", {{"avatar", "Amarael\0A"s}}},
        {"display name", "put", Profile, {{"data", FJsonObject{{"displayName", "Bo\0b"s}}}}},
        {"league name", "put", "/ssc/invoke/create_league", League("Ou\0rs"s, "Hello")},
        {"league message", "put", "/ssc/invoke/create_league", League("Ours", "Hel\0lo"s)},
        {"lobby name", "post", "/lobbies", Lobby("Ro\0om"s, nullptr)},
        {"email",
         "put",
         "/accounts/me/identity",
         {{"email", "bo\0b@example.com"s}},
         "/accounts/me",
         {"identity", "email"},
         "bo\0b@example.com"s},
        {"profile data",
         "put",
         Profile,
         {{"data", FJsonObject{{"no\0te"s, "a\0b"s}}}},
         Profile,
         {"data", "no\0te"s},
         "a\0b"s},
        {"lobby data",
         "post",
         "/lobbies",
         Lobby("Room", FJsonObject{{"k\0ey"s, "v\0al"s}}),
         "/lobbies/all/userlobby",
         {"lobbies", "0", "data", "k\0ey"s},
         "v\0al"s},
    };
    // Covers the places where these requests can store something: account, profile and the list of
    // lobbies.
    const auto State = [&] {
        return WriteJson(FJsonArray{Player.Send("get", "/accounts/me").Body, Player.Send("get", Profile).Body,
                                    Player.Send("get", "/lobbies/all/userlobby").Body});
    };
    for (const auto& Case : Cases) {
        const FString Json = WriteJson(Case.Sent);
        // The largest double is a little under 1.8e308, so both numbers are just out of range, one
        // on each side of zero.
        for (const char* Huge : {"1.8e308", "-2e308"}) {
            const FString Before = State();
            // Puts the number in front of the case's own members: the opening brace is cut off and
            // written anew, so {"name":"A"} becomes {"x":1.8e308,"name":"A"}. No route asks for x,
            // yet the whole body must be refused.
            const FString WithHuge = fmt::format(R"({{"x":{},{})", Huge, Json.substr(1));
            const FTestReply Reply = Player.SendBytes(Case.Verb, Case.Path, WithHuge, "application/json");
            EXPECT_EQ(Reply.Status, 400) << Case.What << " beside " << Huge;
            EXPECT_EQ(Reply.GetError(), EServerError::InvalidData) << Case.What << " beside " << Huge;
            EXPECT_EQ(State(), Before) << Case.What << " beside " << Huge;
        }

        const FString Before = State();
        // The same body without the number. Where this is accepted, the refusals above can only
        // have come from the number.
        const FTestReply Reply = Player.SendBytes(Case.Verb, Case.Path, Json, "application/json");
        if (Case.ReadFrom.empty()) {
            EXPECT_EQ(Reply.Status, 400) << Case.What;
            EXPECT_THAT(Reply["msg"].AsString(), testing::HasSubstr("control character")) << Case.What;
            EXPECT_EQ(State(), Before) << Case.What;
            continue;
        }
        ASSERT_EQ(Reply.Status, 200) << Case.What << ": " << WriteJson(Reply.Body);
        // The text must come back whole in both forms. The lobby is looked for at place 0, since
        // the earlier request for one was refused and left nothing in the list.
        for (const std::string_view Type :
             {orvex::OrvexEncoder::contentType(), apiframework::JSONEncoder::contentType()})
            EXPECT_EQ(ReadBack(Case.ReadFrom, Case.At, Type).AsString(), Case.Kept) << Case.What << " in " << Type;
    }

    // The compact form carries a double's bits, which may be infinite.
    const FString Before = State();
    // Sent in the compact form, where infinity is an ordinary bit pattern and no parser would stop
    // it, so the value itself has to be checked.
    const FJsonObject Infinite{{"data", FJsonObject{{"x", std::numeric_limits<double>::infinity()}}}};
    EXPECT_EQ(Player.Send("put", Profile, Infinite).Status, 400);
    EXPECT_EQ(State(), Before);
}

// Persian keeps two joining letters apart with a non-joiner, and Devanagari shows a half form with either joiner after
// its virama; anywhere else a joiner shows nothing, and is refused as the other invisible characters are.
TEST_F(AccountTest, ANameHoldsAJoinerOnlyWhereItChangesHowItsLettersAreDrawn) {
    // The rule turns on the neighbours. In the first name the letters before and after U+200C
    // would join, so the non-joiner changes how they look. Alef, U+0627, joins only the letter
    // before it, so a non-joiner after it changes nothing and is refused, while one in front of a
    // letter of that kind is accepted.
    const struct {
        const char* What;
        const char* Name;
        bool bTaken;
    } Cases[] = {
        {"a non-joiner between two letters that join", "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", true},
        {"a non-joiner before a letter that joins only behind it", "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627", true},
        {"a non-joiner past a mark that lets the joining through", "\u0628\u064E\u200C\u0628", true},
        {"a non-joiner after a virama", "\u0915\u094D\u200C\u0937", true},
        {"a joiner after a virama", "\u0915\u094D\u200D\u0937", true},
        {"a non-joiner first", "\u200C\u0639\u0644\u06CC", false},
        {"a non-joiner last", "\u0639\u0644\u06CC\u200C", false},
        {"a non-joiner after a letter that joins nothing after it", "\u062F\u0627\u200C\u0648\u062F", false},
        {"a non-joiner between Latin letters", "Ada\u200CLee", false},
        {"two non-joiners", "\u0639\u0644\u06CC\u200C\u200C\u0631\u0636\u0627", false},
        {"a joiner between letters that join", "\u0639\u0644\u06CC\u200D\u0631\u0636\u0627", false},
        {"a joiner between emoji", "\U0001F469\u200D\U0001F4BB", false},
        {"a joiner last", "\u0915\u094D\u0937\u200D", false},
    };
    // All names are tried on one account, each accepted one replacing the last, so none is refused
    // for being taken.
    for (const auto& Case : Cases) {
        const FTestReply Reply = Player.Send("put", "/accounts/me/identity", FJsonObject{{"username", Case.Name}});
        EXPECT_EQ(Reply.IsOk(), Case.bTaken) << Case.What << ": " << WriteJson(Reply.Body);
        if (!Case.bTaken) {
            EXPECT_THAT(Reply["msg"].AsString(), testing::HasSubstr("invisible")) << Case.What;
        }
    }

    // The look-alike check reads a name without its joiners.
    ASSERT_TRUE(
        Player.Send("put", "/accounts/me/identity", FJsonObject{{"username", "\u0639\u0644\u06CC\u0631\u0636\u0627"}})
            .IsOk());
    // Differs from Player's name by the non-joiner alone. It is valid by the rule above, so the
    // only ground for refusing it is that it reads as the same name.
    const FTestReply Joined = Other.Send("put", "/accounts/me/identity",
                                         FJsonObject{{"username", "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627"}});
    EXPECT_EQ(Joined.GetError(), EServerError::DuplicateUsername) << WriteJson(Joined.Body);
}

// A joiner draws the letters around it otherwise, and is no letter itself: the marks on both sides of it rest on the
// same letter, as do those on both sides of a skin tone or anything else that joins it, and a name of marks and
// joiners alone has none. A Hangul filler shows nothing, as an invisible format character does.
TEST_F(AccountTest, AJoinerDoesNotEndALetterAndANameNeedsOne) {
    const FString Virama = "\u094D";
    const FString Joiner = "\u200D";
    const FString TwoAccents = "\u0301\u0301";
    // Two accents and a virama, so three marks; the joiner is not counted. Three of these and two
    // more accents make the eleven marks of the first case, and one with a single accent makes
    // four.
    const FString AccentsAndHalfForm = TwoAccents + Virama + Joiner;
    // Three marks stand on each side of the skin tone in the case below. Neither side alone
    // reaches the four that are refused elsewhere, so the name fails only if the count runs on
    // across it.
    const FString ThreeAccents = "\u0301\u0301\u0301";
    FString Fillers;
    for (int Filler = 0; Filler < 12; ++Filler) Fillers += "\u3164";
    // Seven marks with no letter before them. They are refused for their number, while a single
    // such pair is refused for having no letter at all.
    const FString SevenHalfForms = [&] {
        FString Name;
        for (int Pair = 0; Pair < 7; ++Pair) Name += Virama + Joiner;
        return Name;
    }();
    // Refusal is a word that the message must contain, and null means that the name is accepted.
    // The word tells the three rules apart, so a name refused for the wrong reason fails too.
    const struct {
        const char* What;
        FString Name;
        const char* Refusal;
    } Cases[] = {
        {"eleven marks on one letter, three joiners among them",
         "\u0915" + AccentsAndHalfForm + AccentsAndHalfForm + AccentsAndHalfForm + TwoAccents, "marks"},
        {"four marks on one letter, a joiner among them", "\u0915" + AccentsAndHalfForm + "\u0301", "marks"},
        {"seven half forms of no letter", SevenHalfForms, "marks"},
        {"one half form of no letter", Virama + Joiner, "letter"},
        {"a conjunct shown by its half form", "\u0915" + Virama + Joiner + "\u0937", nullptr},
        {"a conjunct whose second letter carries a vowel sign",
         "\u0932\u0915" + Virama + Joiner + "\u0937\u094D\u092E\u0940", nullptr},
        {"a Persian name with a non-joiner after a marked letter", "\u0628\u064E\u200C\u0628", nullptr},
        {"a Persian name with a non-joiner", "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", nullptr},
        {"six marks on one letter, a skin tone among them", "a" + ThreeAccents + "\U0001F3FB" + ThreeAccents, "marks"},
        {"four halfwidth voiced marks on one letter", "\uFF76\uFF9E\uFF9F\uFF9E\uFF9F", "marks"},
        {"four Thai SARA AM on one letter", "\u0E01\u0E33\u0E33\u0E33\u0E33", "marks"},
        {"a halfwidth letter with its voiced mark", "\uFF76\uFF9E\uFF8A\uFF9F", nullptr},
        {"a Thai letter with a tone mark and SARA AM", "\u0E01\u0E48\u0E33", nullptr},
        {"a name and twelve Hangul fillers", "Bob" + Fillers, "invisible"},
        {"a name and a halfwidth Hangul filler", "Bob\uFFA0", "invisible"},
    };
    for (const auto& Case : Cases) {
        const FTestReply Reply = Player.Send("put", "/accounts/me/identity", FJsonObject{{"username", Case.Name}});
        EXPECT_EQ(Reply.IsOk(), Case.Refusal == nullptr) << Case.What << ": " << WriteJson(Reply.Body);
        if (Case.Refusal) {
            EXPECT_THAT(Reply["msg"].AsString(), testing::HasSubstr(Case.Refusal)) << Case.What;
        }
    }
}

TEST_F(AccountTest, ABanEndsCallsAndSignIns) {
    // Bans the account while its session is open, so that the loop can check both the token
    // already handed out and a new sign-in.
    Arrange([](FCall& Call) { Call.Document("account")["state"] = "banned"; });
    for (const FTestReply& Reply : {Player.Send("get", "/notifications"), Player.SignIn("device-1")}) {
        EXPECT_EQ(Reply.Status, 403);
        EXPECT_EQ(Reply.GetError(), EServerError::AccountBanned);
    }
}

TEST_F(AccountTest, AnOlderProfileGainsNewKeysAndKeepsItsOwn) {
    Arrange([](FCall& Call) { Call.Profile()["old"] = 1; });
    // Changes the template for new profiles after Player's was made. It holds "old" with another
    // value and "new", which the stored profile lacks.
    Backend.EditData("NewProfile", [](FJsonValue& Profile) {
        Profile.EditObject().Set("server_data", FJsonObject{{"old", 0}, {"new", 2}});
    });
    // Signing in adds what is missing and overwrites nothing: "old" stays 1 although the template
    // says 0, and "new" arrives as 2.
    const FJsonValue Progress = Player.SignIn("device-1")["profile"]["server_data"];
    EXPECT_EQ(Progress["old"].AsInteger(), 1);
    EXPECT_EQ(Progress["new"].AsInteger(), 2);
}

TEST_F(AccountTest, KeptNotificationsComeAtEachSignInUntilDeleted) {
    // Only the second is marked as persistent, so it is the only one that a sign-in may bring
    // again.
    Arrange([](FCall& Call) {
        Call.Notify({.Command = "passing"});
        Call.Notify({.Command = "kept", .bPersistent = true});
    });
    const FJsonArray Waiting = Player.SignIn("device-1")["notifications"].AsArray();
    ASSERT_EQ(Waiting.size(), 1u);

    const FString Path = "/notifications/" + Waiting[0]["id"].AsString();
    EXPECT_EQ(Player.Send("get", Path)["cmd"].AsString(), "kept");
    // To another player the notification does not exist; the answer does not reveal that the id
    // belongs to someone.
    EXPECT_EQ(Other.Send("get", Path).Status, 404);

    Player.Send("put", "/notifications/delete", FJsonObject{{"notifications", FJsonArray{Waiting[0]["id"]}}});
    EXPECT_TRUE(Player.SignIn("device-1")["notifications"].AsArray().empty());
}

// Keeps several password changes going at once and asks for something unrelated in the meantime.
// Hashing is slow by design, so a server that did it while holding up other calls would make Other
// wait.
TEST_F(AccountTest, PasswordsAreHashedWithoutHoldingUpOtherPlayers) {
    constexpr int32 Changes = 8;
    // All of them sign in beforehand, so that the threads started below send nothing but the
    // password change.
    std::vector<std::unique_ptr<FTestPlayer>> Changers;
    for (int32 Index = 0; Index < Changes; ++Index) {
        Changers.push_back(std::make_unique<FTestPlayer>(Backend.GetUrl()));
        Changers.back()->SignIn(fmt::format("changer-{}", Index));
    }
    std::vector<std::future<int32>> Changed;
    // Send waits for its reply, so each request needs a thread of its own. The references to the
    // players stay good, because the list does not grow any more.
    for (const auto& Changer : Changers) {
        Changed.push_back(std::async(std::launch::async, [&Changer] {
            return Changer->Send("put", "/accounts/me/password", FJsonObject{{"password", "a long password"}}).Status;
        }));
    }
    while (Backend.CountRequests("/accounts/me/password") < Changes) std::this_thread::yield();

    // Asked for only once all eight changes have arrived at the server, so this read competes with
    // them.
    EXPECT_TRUE(Other.Send("get", "/profiles/" + Other.GetAccountId()).IsOk());
    // Waiting for zero seconds only asks whether the result is there.
    const auto IsDone = [](const std::future<int32>& Each) {
        return Each.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // None may have finished by now: had the read been queued behind a hash, at least one would
    // have. This relies on a read being quicker than a hash.
    EXPECT_EQ(std::ranges::count_if(Changed, IsDone), 0) << "the other player waited for a hash";
    // Collects the replies and thereby also waits for the threads to finish.
    for (std::future<int32>& Each : Changed) EXPECT_EQ(Each.get(), 200);
    // A player may send a password but not a ready-made hash, which would be stored without ever
    // having been hashed here.
    EXPECT_EQ(Player.Send("put", "/accounts/me/password", FJsonObject{{"password_hash", "forged"}}).Status, 400);
}

TEST_F(AccountTest, LobbiesAreMadeFromPlayersTemplatesAndListedInPages) {
    const auto Create = [this](const char* Template, const char* Name) {
        return Player.Send("post", "/lobbies", FJsonObject{{"template_slug", Template}, {"name", Name}}).Status;
    };
    // The template exists, as its lobby is listed further down, but players may not make lobbies
    // from it.
    EXPECT_EQ(Create("global_chat", "Mine"), 403);
    for (const char* Name : {"A", "B", "C"}) EXPECT_EQ(Create("userlobby", Name), 200);
    // The data alone is 5,000 characters long, and that is the only thing wrong with this request.
    const FJsonObject Large{{"template_slug", "userlobby"}, {"name", "Large"}, {"data", FString(5000, 'x')}};
    EXPECT_EQ(Player.Send("post", "/lobbies", Large).Status, 400);
    // One name for each rule on shown text: a control character, a word that the filter masks, and
    // a character cut short.
    for (const char* Shown : {"Bell\a", "Heck yes", "Bro\xC3"}) EXPECT_EQ(Create("userlobby", Shown), 400) << Shown;
    // Its data is listed to every player, and holds only text that their screens can show, in either form.
    for (const FJsonObject& Data : {FJsonObject{{"topic", "Caf\xC3"}}, FJsonObject{{"to\xFFpic", "Caf\u00E9"}},
                                    FJsonObject{{"topics", FJsonArray{"ok", FJsonObject{{"deep", "\xED\xA0\x80"}}}}}}) {
        const FJsonObject Broken{{"template_slug", "userlobby"}, {"name", "Broken"}, {"data", Data}};
        // Broken text is sent in the compact form and as JSON, because the two are read by
        // different decoders and both must end in the same refusal.
        for (const FTestReply& Reply : {Player.Send("post", "/lobbies", Broken),
                                        Player.SendBytes("post", "/lobbies", WriteJson(Broken), "application/json")}) {
            EXPECT_EQ(Reply.Status, 400) << WriteJson(Data);
            EXPECT_TRUE(Reply["orvex_error"].IsNumber() && Reply["msg"].IsString()) << WriteJson(Data);
        }
    }

    // Three lobbies in pages of two make two pages, A and B on the first and C on the second.
    // Pages are counted from one, and a lobby that had slipped through above would change what is
    // found here.
    const FTestReply LastPage = Other.Send("get", "/lobbies/all/userlobby?page=2&count=2");
    EXPECT_EQ(LastPage["total_pages"].AsInteger(), 2);
    ASSERT_EQ(LastPage["lobbies"].AsArray().size(), 1u);
    EXPECT_EQ(LastPage["lobbies"].AsArray()[0]["name"].AsString(), "C");
    EXPECT_FALSE(Other.Send("get", "/lobbies/all/global_chat")["lobbies"].AsArray().empty());

    // Brings Player to five lobbies, so that the sixth is refused for their number and not for its
    // name.
    for (const char* Name : {"D", "E"}) EXPECT_EQ(Create("userlobby", Name), 200);
    EXPECT_EQ(Create("userlobby", "F"), 400) << "five each";
    EXPECT_EQ(Other.Send("get", "/lobbies/all/userlobby")["total_lobbies"].AsInteger(), 5);
}

}  // namespace

namespace {

TEST_F(FBackendFixture, AnAvatarIsTheBasicHeadOfAnOwnedCharacter) {
    // Gives Player an entry with an id and nothing more, which is how a character looks when only
    // its shards have been found. Being in the collection is therefore not enough to own it.
    Arrange([](FCall& Call) {
        Call.Profile()["collection"]["characterArr"]["Ilvane_A"] = FJsonObject{{"ID", "Ilvane_A"}};
    });
    // The paths without a note leave out the character's name, point to another folder with the
    // name that is accepted below, or are empty. So the whole path has to match, and not just its
    // end.
    const char* Refused[] = {
        "/Game/Characters/Portraits/Ilvane_A_Head_Basic",   // known only by shards
        "/Game/Characters/Portraits/Nobody_Head_Basic",     // not in the collection
        "/Game/Characters/Portraits/Pirouel_A_Head_Elite",  // another picture
        "/Game/Characters/Portraits/_Head_Basic",          "/Game/../../etc/Pirouel_A_Head_Basic", "",
    };
    for (const char* Path : Refused) {
        const FTestReply Reply = Player.Invoke("set_avatar", {{"imagePath", Path}});
        EXPECT_EQ(Reply.Status, 400) << Path;
        EXPECT_EQ(Reply.GetError(), EServerError::InvalidData) << Path;
    }
    // After all the refusals the avatar is still the one the profile began with.
    EXPECT_EQ(Player.FetchProfile()["avatar"].AsString(), "/Game/Characters/Portraits/Amarael_A_Head_Basic");

    // Upper and lower case make no difference to whether a path is accepted, and it is stored as
    // it was sent, not rewritten in the usual spelling.
    const FTestReply Accepted =
        Player.Invoke("set_avatar", {{"imagePath", "/game/characters/portraits/PIROUEL_A_head_basic"}});
    ASSERT_TRUE(Accepted.IsOk());
    EXPECT_EQ(Accepted["server_data"]["avatar"].AsString(), "/game/characters/portraits/PIROUEL_A_head_basic");
    EXPECT_EQ(Player.FetchProfile()["avatar"].AsString(), "/game/characters/portraits/PIROUEL_A_head_basic");
}

}  // namespace

TEST_F(FBackendFixture, AFieldChosenAgainIsAnsweredOnceAndAReadThatChoosesTooMuchIsRefusedHavingChangedNothing) {
    // Each field was copied into the reply as often as it was asked for, so a list of one large field cost the
    // list's length times the field's size; and fields inside one another each brought a copy of what they share.
    const FString Profile = "/profiles/" + Player.GetAccountId();
    // The list is large, so a copy made for each field asked for would dominate the time; the
    // short name beside it shows that the data arrived.
    const FJsonObject Data{{"name", "Ada"}, {"list", FJsonArray(100'000, FJsonValue("entry"))}};
    const auto Put = [&](const FJsonValue& Sent, const FJsonArray& Fields) {
        return Player.Send("put", Profile, FJsonObject{{"data", Sent}, {"fields", Fields}});
    };
    // Sends the same data each time, so two durations differ only by the fields that were chosen.
    const auto Timed = [&](const FJsonArray& Fields) {
        const auto Start = std::chrono::steady_clock::now();
        const FTestReply Reply = Put(Data, Fields);
        EXPECT_TRUE(Reply.IsOk());
        // Two members however often the field was named: a repeated choice must not appear again
        // in the reply.
        EXPECT_EQ(Reply.Body.AsObject().Num(), 2u);
        EXPECT_EQ(Reply["data"]["name"].AsString(), "Ada");
        return std::chrono::steady_clock::now() - Start;
    };
    const auto Baseline = Timed({"data"});
    // Two thousand mentions of one field may take about as long as a single one.
    EXPECT_TRUE(TookAboutAsLong(Timed(FJsonArray(2'000, FJsonValue("data"))), Baseline));

    // A map inside a map, nine deep, around 2 MiB of text: each of the nine fields holds it all.
    FJsonValue Nested = FJsonObject{{"text", FString(2 << 20, 'n')}};
    FJsonArray Nine{"data"};
    // Each round wraps the text in one more map and adds a field that reaches one step further in:
    // data, data.in, data.in.in and so on.
    for (int32 Depth = 1; Depth < 9; ++Depth) {
        Nested = FJsonObject{{"in", std::move(Nested)}};
        Nine.push_back(Nine.back().AsString() + ".in");
    }
    // Each case crosses one limit. The first repeats a tiny field, so only the number of fields
    // can be at fault. In the second, nine fields of 2 MiB come to 18 MiB. In the third, two
    // million times "true," is ten million bytes of JSON, while 8 MiB are 8,388,608.
    const struct {
        const char* What;
        FJsonValue Data;
        FJsonArray Fields;
        int32 Status;
    } Cases[] = {
        {"more fields than a read may choose", Data, FJsonArray(MaxSelectedFields + 1, FJsonValue("data.name")), 400},
        {"fields that hold more than 16 MiB", FJsonObject{{"in", Nested}}, Nine, 400},
        {"data that holds more than 8 MiB as JSON",
         FJsonObject{{"trues", FJsonArray(2'000'000, FJsonValue(true))}},
         {},
         413},
    };
    for (const auto& Case : Cases) {
        const FTestReply Reply = Put(Case.Data, Case.Fields);
        EXPECT_EQ(Reply.Status, Case.Status) << Case.What;
        EXPECT_EQ(Reply.GetError(), EServerError::InvalidData) << Case.What;
        // The data is still what the timed requests stored: the limits are checked before anything
        // is written, or the write is undone.
        EXPECT_EQ(Player.Send("get", Profile)["data"], FJsonValue(Data)) << Case.What;
    }
    // A read's fields are held to the same.
    Backend.Transact(Player.GetAccountId(), [&](FCall& Call) { Call.Document("profile")["data"] = Nested; });
    FString Query;
    for (const FJsonValue& Field : Nine) Query += (Query.empty() ? "?fields=" : "&fields=") + Field.AsString();
    // The innermost field alone is about 2 MiB and is answered; it is the sum of the nine that the
    // next read is refused for.
    EXPECT_TRUE(Player.Send("get", Profile + "?fields=" + Nine.back().AsString()).IsOk());
    EXPECT_EQ(Player.Send("get", Profile + Query).Status, 400);
}

TEST_F(FBackendFixture, AProfileOfManyMembersIsAnsweredWithManyChosenFieldsInTimeThatGrowsWithItsSizeAlone) {
    // Each chosen field was looked for among all the members, and put among those chosen before: one such request
    // held every other player for many seconds. So did keys that all share the hash which members were once placed
    // by, and every later read of a profile that held them: as many of those as the largest body takes, with fields
    // for the last of them.
    struct FCase {
        const char* Name;
        std::vector<FString> Keys;
        size_t Fields;
    };
    std::vector<FString> Ordinary;
    for (int32 Index = 0; Index < 60'000; ++Index) Ordinary.push_back(fmt::format("k{:06}", Index));
    // The colliding keys are far more numerous and so get fewer fields, as keys and fields have to
    // share one body; the assertion below checks that it is still small enough to be accepted.
    const FCase Cases[] = {{"ordinary keys", std::move(Ordinary), 60'000},
                           {"chosen keys", KeysOfOneStandardHash(160'000), 40'000}};
    for (const auto& [Name, Keys, FieldCount] : Cases) {
        SCOPED_TRACE(Name);
        // The last key is asked for again at the end, and answered once.
        FString Body = R"({"data":{)", Fields = "[";
        // Each value is the key's place modulo 1000, so the checks at the end can work out what
        // belongs to a key from its place alone.
        for (size_t Index = 0; Index < Keys.size(); ++Index)
            Body += fmt::format(R"({}"{}":{})", Index ? "," : "", Keys[Index], Index % 1000);
        // The fields run backwards from the last key. With 160,000 keys and 40,000 fields they
        // name places 159,999 down to 120,000, so a search from the front would have to pass all
        // the others first.
        for (size_t Index = 0; Index < FieldCount; ++Index)
            Fields += fmt::format(R"({}"data.{}")", Index ? "," : "", Keys[Keys.size() - 1 - Index]);
        Body += R"(},"fields":)" + Fields + R"(,"data.)" + Keys.back() + R"("]})";
        ASSERT_LE(Body.size(), FFrontDoor::MaxBodyBytes);
        // Timed: the put, and the read of what it stored.
        const auto Timed = [&](const FString& Sent, FTestReply& Reply) {
            const auto Start = std::chrono::steady_clock::now();
            Reply = Player.SendBytes("put", "/profiles/" + Player.GetAccountId(), Sent, "application/json");
            const auto Put = std::chrono::steady_clock::now() - Start;
            EXPECT_TRUE(Reply.IsOk());
            const auto Read = std::chrono::steady_clock::now();
            EXPECT_TRUE(Player.Send("get", "/profiles/" + Player.GetAccountId()).IsOk());
            return std::pair(Put, std::chrono::steady_clock::now() - Read);
        };
        // As many bytes, the members' values as one list, and the same fields, which name none of its members.
        FString Flat = R"({"data":{"pad":[0)";
        const FString FlatEnd = R"(]},"fields":)" + Fields + R"(,"data.)" + Keys.back() + R"("]})";
        while (Flat.size() + 2 + FlatEnd.size() <= Body.size()) Flat += ",0";
        // The loop adds two bytes at a time and may leave one over. A space, which means nothing
        // in JSON, fills it, so both bodies have exactly the same length and their times can be
        // compared.
        Flat.append(Body.size() - FlatEnd.size() - Flat.size(), ' ');
        FTestReply Reply;
        // The flat body goes first and sets the measure. Its reply is overwritten by the next one,
        // which is the one examined below.
        const auto [BaselinePut, BaselineRead] = Timed(Flat + FlatEnd, Reply);
        const auto [Put, Read] = Timed(Body, Reply);
        EXPECT_TRUE(TookAboutAsLong(Put, BaselinePut));
        EXPECT_TRUE(TookAboutAsLong(Read, BaselineRead));
        ASSERT_TRUE(Reply.IsOk());
        const FJsonObject& Chosen = Reply.Body.AsObject();
        // One member for each different field and one for the account's id; the repeated last key
        // adds none.
        ASSERT_EQ(Chosen.Num(), FieldCount + 1);
        // Place 0 is not a chosen field; after it they come in the order in which they were asked
        // for, so the last key is first.
        EXPECT_EQ(Chosen.begin()[1].first, "data." + Keys.back());
        const size_t FirstChosen = Keys.size() - FieldCount;
        EXPECT_EQ(Chosen["data." + Keys[FirstChosen]], FJsonValue(int64(FirstChosen % 1000)));
        // A field from the middle of the choice. Of 160,000 keys this is place 147,655, and of
        // 60,000 it is 47,655; both hold 655.
        const size_t Among = Keys.size() - 12'345;
        EXPECT_EQ(Chosen["data." + Keys[Among]], FJsonValue(int64(Among % 1000)));

        // Reads a key from the stored profile as a whole. Among the colliding keys place 12,345
        // was not chosen, so no earlier check would notice if it had been lost; its value is
        // 12,345 modulo 1000, which is 345.
        const FTestReply Stored = Player.Send("get", "/profiles/" + Player.GetAccountId());
        EXPECT_EQ(Stored["data"][Keys[12'345]], FJsonValue(345));
    }
}
