/*
 * Runs the plug-in against a scripted server to check its calls for accounts, profiles,
 * notifications and leaderboards. A test scripts a reply, makes the call through the fixture and
 * waits for its completion, then looks at the outcome or at the request that the server received.
 * The constructor of the fixture has already scripted a login for account "a1", so a test scripts
 * access again only where it needs other records. Many cases feed in incomplete or malformed
 * records, which must end in an error or be skipped.
 */
#include "IntegrationFixture.h"
#include "Object/ObjectHeap.h"
#include "OrvexValueUtils.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

using Accounts = FScriptedIntegrationFixture;

TEST(RecordWrappers, NameAnEnumerationValueByTheEnumerationsName) {
    const struct {
        const char* Enum;
        int64 Value;
        const char* Name;
    } Cases[] = {
        {"EOrvexResult", int64(EOrvexResult::Success), "Success"},
        {"EOrvexResult", int64(EOrvexResult::SessionKicked), "SessionKicked"},
        {"EEasing", 3, "Out"},
        {"EOrvexNoSuchThing", 0, "Invalid"},
        {"", 0, "Invalid"},
    };
    // An unknown enumeration and an empty name both give "Invalid", whatever the value; a known
    // one gives the bare name of the value, without the enumeration in front.
    for (const auto& c : Cases) EXPECT_EQ(GetEnumValueToString(c.Enum, c.Value), c.Name) << c.Enum << " " << c.Value;
}

TEST_F(Accounts, ALoginJoinsAccountAndProfile) {
    // Each link is scripted in a different way: the device id is read from the first "uuid" entry,
    // an empty "facebook" object already counts as linked, and the missing Game Center entry does
    // not. The external accounts carry no name, so they pair an empty text with their ids.
    ScriptAccess(
        "{'id':'a1','identity':{'username':'wren'},'auth':{'uuid':[{'id':'device-1'}],'facebook':{},"
        "'external_orvex':[{'id':'x1'},{'id':'x2'}]}}");
    const UCountingProfile* Profile = ProfileOf(LogIn());
    EXPECT_THAT(LastCall(), HasSubstr("'options':['configuration','account','profile','notifications']"));
    // The hook noted this while it ran, so it proves that account and profile were joined before
    // the profile was told of its creation.
    EXPECT_TRUE(Profile->bJoinedWhenCreated);
    EXPECT_EQ(Profile->GetAccountId(), "a1");

    const UOrvexAccount& Account = *Profile->m_Account;
    // The wrappers belong to the owner named in the login.
    EXPECT_EQ(Account.GetOuter(), Owner.Get());
    EXPECT_EQ(Account.GetUUID(), "device-1");
    EXPECT_EQ(Account.GetUsername(), "wren");
    EXPECT_TRUE(Account.IsFacebookLinked());
    EXPECT_FALSE(Account.IsGameCenterLinked());
    EXPECT_THAT(Account.GetExternalAccounts(), ElementsAre(Pair("", "x1"), Pair("", "x2")));
}

TEST_F(Accounts, ASecondLoginIsRefusedWhileTheFirstRuns) {
    // Started but not awaited, so that it is still running when the next logins come. The
    // reference stays good while further outcomes are added, because the fixture keeps them in a
    // deque and only appends.
    FOutcome& First = NewOutcome();
    Plugin().StartupWithUUID("device-1", MakeLogin(First.Completion()));
    EXPECT_EQ(LogIn().Result, EOrvexResult::ClientError);
    // Logging in again is refused in the same way as a fresh login, and neither refusal disturbs
    // the first one, which succeeds below.
    EXPECT_EQ(Await([&](auto Done) { Plugin().Relogin(MakeLogin(Done)); }).Result, EOrvexResult::ClientError);
    RunUntil([&] { return First.Completions > 0; });
    EXPECT_EQ(First.Result, EOrvexResult::Success);
}

TEST_F(Accounts, AnAccountWithoutADeviceIdIsLinkedToANewOne) {
    // Four ways to have no usable device id: no list, an empty list, an entry with an empty id,
    // and an entry that is no object.
    for (const char* Auth : {"{}", "{'uuid':[]}", "{'uuid':[{'id':''}]}", "{'uuid':['text']}"}) {
        ScriptAccess(fmt::format("{{'id':'a1','auth':{}}}", Auth));
        // The plug-in links a device id of its own during the login. When the server refuses that,
        // the login as a whole fails and hands out no account.
        Server.On("PUT /accounts/me/link", 400, "{'orvex_error':1}");
        const FOutcome& Refused = LogIn();
        EXPECT_EQ(Refused.Result, EOrvexResult::InvalidData) << Auth;
        EXPECT_FALSE(Refused.Object);

        // Replaces the refusal above, so the next login gets through. The new id has the 36
        // characters of a UUID in text form, and the last request must carry that same id.
        Server.On("PUT /accounts/me/link", 200, "{}");
        const FString DeviceId = ProfileOf(LogIn())->m_Account->GetUUID();
        EXPECT_EQ(DeviceId.size(), 36u);
        EXPECT_THAT(LastCall(), HasSubstr(DeviceId));
    }
}

TEST_F(Accounts, ALoginFailsWithoutItsRecordsOrItsOwner) {
    // The reply holds a token but neither an account nor a profile.
    Server.On("POST /access", 200, "{'token':'access-1'}");
    EXPECT_EQ(LogIn().Result, EOrvexResult::ClientError);

    ScriptAccess("{'id':'a1','auth':{'uuid':[{'id':'device-1'}]}}");
    const FOutcome& Orphaned = Await([&](auto Done) {
        Plugin().StartupWithUUID("device-1", MakeLogin(Done));
        // Lets go of the owner while the login is under way. The records are complete this time,
        // so the error comes from the owner alone, and no wrapper is handed out.
        Owner.Reset();
        FObjectHeap::EndFrame();
    });
    EXPECT_EQ(Orphaned.Result, EOrvexResult::ClientError);
    EXPECT_FALSE(Orphaned.Object);
}

TEST_F(Accounts, CallsThatLackSomethingSendNothing) {
    // Nobody has logged in here. The count is taken before the calls and compared at the end,
    // which also covers the refresh, a call with no completion to look at.
    const size_t Sent = Server.Requests().size();
    EXPECT_EQ(Await([](auto Done) { Plugin().UpdateIdentity("x", Done); }).Result, EOrvexResult::ClientError);
    EXPECT_EQ(Await([](auto Done) { Plugin().LinkFacebookAccount("", Done); }).Result, EOrvexResult::ClientError);
    EXPECT_THAT(Await([](auto Done) { Plugin().LinkGamecenterAccount({}, Done); }).Json,
                HasSubstr("invalid signature"));
    Plugin().RefreshAccount();
    EXPECT_EQ(Await([](auto Done) { Plugin().UpdateProfile(Done); }).Result, EOrvexResult::ClientError);
    EXPECT_EQ(Plugin().GetSignedInAccountId(), "");
    // A refused call must not leave a wait behind either.
    EXPECT_FALSE(FOutsideWait::IsAnyOutstanding());
    EXPECT_EQ(Server.Requests().size(), Sent);
}

TEST_F(Accounts, EachCallSendsItsRequest) {
    ScriptAccess("{'id':'a1','identity':{'avatar':'owl','country':'NZ'},'auth':{'uuid':[{'id':'device-1'}]}}");
    LogIn();
    // Pairs each call with the exact request it must produce. The lambdas capture nothing, so they
    // fit a plain function pointer. Changing the identity sends the avatar along with the new
    // username, but leaves out the country that the account also has.
    const std::pair<void (*)(FOrvexResponseDelegate), const char*> Cases[] = {
        {[](FOrvexResponseDelegate Done) { Plugin().UpdateIdentity("wren", Done); },
         "PUT /accounts/me/identity {'avatar':'owl','username':'wren'}"},
        {[](FOrvexResponseDelegate Done) { Plugin().ChangePassword("p", Done); },
         "PUT /accounts/me/password {'password':'p'}"},
        {[](FOrvexResponseDelegate Done) { Plugin().LinkExternalAccount("S", "C", Done); },
         "PUT /accounts/me/link {'external_orvex':{'auth':{'fail_on_missing':1,'shortcode':'C'},"
         "'environment_slug':'S'},'fail_on_missing':1}"},
        {[](FOrvexResponseDelegate Done) { Plugin().UnlinkAccount("X", Done); },
         "DELETE /accounts/me/link/external_orvex/X"},
        {[](FOrvexResponseDelegate Done) { Plugin().UpdateProfile(Done); },
         "PUT /profiles/a1 {'data':{'name':'Wren'}}"},
        {[](FOrvexResponseDelegate Done) { Plugin().RegisterPushToken(ERemoteNotificationType::GCM, "0A", Done); },
         "POST /notifications/register {'type':'gcm','value':'0A'}"},
        {[](FOrvexResponseDelegate Done) { Plugin().DeleteClan("league", "C1", Done); }, "DELETE /clans/league/C1"},
        {[](FOrvexResponseDelegate Done) { Plugin().UpdateClanMemberRole("tlvkleague", "C1", "A9", "officer", Done); },
         "PUT /clans/tlvkleague/C1/members/A9/update_role {'role':'officer'}"},
    };
    for (const auto& [Call, Expected] : Cases) {
        Await(Call);
        // Compares method, target and body as a whole, so an extra or missing field fails too.
        EXPECT_EQ(LastCall(), Expected);
    }
}

TEST_F(Accounts, AFetchWithoutARecordGivesNoWrapperAndNoSuccess) {
    // A success with a list in place of a record, a record under a failing status, and a plain
    // failure. Neither a good status nor a good record is enough by itself.
    for (const auto& [Status, Body] : {std::pair{200, "[]"}, {472, "{'account_id':'b'}"}, {404, "{}"}}) {
        Server.On("GET /profiles/b", Status, Body);
        const FOutcome& Outcome =
            Await([](auto Done) { Plugin().GetProfile(UOrvexProfile::StaticClass(), "b", nullptr, Done); });
        EXPECT_NE(Outcome.Result, EOrvexResult::Success) << Status;
        EXPECT_FALSE(Outcome.Object) << Status;
    }
}

TEST_F(Accounts, AppliedProfilesShowInEveryWrapper) {
    UCountingProfile* Profile = ProfileOf(LogIn());
    Server.On("GET /profiles/a1", 200, "{'account_id':'a1'}");
    // A second wrapper for the same account, fetched separately. Replies are applied to the first
    // wrapper below, and read back through this one.
    const auto* Twin = Cast<UOrvexProfile>(
        Await([](auto Done) { Plugin().GetProfile(UOrvexProfile::StaticClass(), "a1", nullptr, Done); }).Object);
    // The path says where in the reply the profile lies, and an empty path means the reply itself.
    // The third reply has no server data, so the level stays at 3, and its name "Lost" must not
    // replace "Wren". The fourth is no object and changes nothing.
    const struct {
        const char* Path;
        const char* Reply;
        int32 Level;
    } Cases[] = {
        {"playerProfile", "{'playerProfile':{'account_id':'a1','server_data':{'level':2}}}", 2},
        {"", "{'account_id':'a1','server_data':{'level':3}}", 3},
        {"playerProfile", "{'playerProfile':{'account_id':'a1','data':{'name':'Lost'}}}", 3},
        {"playerProfile", "[]", 3},
    };
    for (int32 Applied = 0; const auto& Case : Cases) {
        Server.On("GET /ssc/invoke/f", 200, Case.Reply);
        Plugin().InvokeServerCodeGet("f", [&](const FOrvexResponse& Response) {
            UOrvexIntegration::ApplyProfileResponse(Profile, Response, Case.Path);
        });
        ++Applied;
        // The hook must run once for each applied reply, even for one that changes nothing, or
        // this wait would not end.
        RunUntil([&] { return Profile->Updates == Applied; });
        EXPECT_EQ(FOrvexValueUtils::GetInt(Twin->GetServerData(), "level"), Case.Level) << Case.Reply;
        EXPECT_EQ(FOrvexValueUtils::GetString(Twin->GetData(), "name"), "Wren") << Case.Reply;
    }
}

TEST_F(Accounts, NotificationsComeInOneBroadcastWithoutEmptyOnes) {
    // Holds one text for each broadcast, made of its headers run together, so "ab" stands for two
    // notifications in a single broadcast.
    std::vector<FString> Broadcasts;
    Plugin().NotificationsReceivedEvent.Add([&](const std::vector<UOrvexNotification*>& Notifications) {
        Broadcasts.emplace_back();
        for (const UOrvexNotification* Notification : Notifications) Broadcasts.back() += Notification->GetHeader();
    });
    for (const int Status : {200, 400}) {
        Server.On("GET /notifications", Status, "[{'id':'1','header':'a'},7,{'id':'2','header':'b'}]");
        Plugin().ListNotifications();
        // The count is captured when the condition is made, so the wait ends at the next
        // broadcast. The first reply drops the 7 and gives "ab"; the failed one still broadcasts,
        // but with nothing in it.
        RunUntil([&, Before = Broadcasts.size()] { return Broadcasts.size() > Before; });
    }
    EXPECT_THAT(Broadcasts, ElementsAre("ab", ""));
}

TEST_F(Accounts, ALeaderboardSkipsWhatHasNoObject) {
    // Of the four entries, the 7 and the one at rank 2 have no object and are left out. Ranks 1
    // and 3 remain, the latter without an owner.
    Server.On("GET /objects/types/t/leaderboards/l/show", 200,
              "{'total_leaders':9,'leaders':[{'rank':1,'object':{'id':'o1','owner':{'profile':{'account_id':'b'}}}},"
              "7,{'rank':2},{'rank':3,'object':{'id':'o3'}}]}");
    // The group "season" is given twice, and the request checked below must carry the later value,
    // S3.
    FOrvexLeaderboardOptions Options{.Fields = {"name"}, .Groups = {{"season", "old"}, {"season", "S3"}}, .Count = 200};
    std::optional<int32> Total;
    std::vector<FOrvexObjectLeaderboardEntry> Entries;
    Plugin().ShowObjectLeaderboard("t", "l", UOrvexObject::StaticClass(), UOrvexProfile::StaticClass(), Options,
                                   [&](const FOrvexResponse&, const auto& InEntries, int32 InTotal) {
                                       Entries = InEntries;
                                       Total = InTotal;
                                   });
    RunUntil([&] { return Total.has_value(); });

    for (const char* Part : {"count=200", "group.season=S3", "fields=data&", "server_data.teamSets"}) {
        EXPECT_THAT(LastCall(), HasSubstr(Part));
    }
    // The total is the server's own number, not the count of entries that were kept.
    EXPECT_EQ(Total, 9);
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(Entries[0].object->GetOwnerProfile()->GetAccountId(), "b");
    EXPECT_EQ(Entries[1].rank, 3);
    EXPECT_EQ(Entries[1].object->GetOwnerProfile(), nullptr);
}

}  // namespace
