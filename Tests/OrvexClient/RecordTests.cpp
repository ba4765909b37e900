#include <set>

#include "Support/Client/ClientFixture.h"
#include "orvex/models/Account.h"
#include "orvex/models/Achievement.h"
#include "orvex/models/Broadcast.h"
#include "orvex/models/Clan.h"
#include "orvex/models/Configuration.h"
#include "orvex/models/FileStorageItem.h"
#include "orvex/models/Lobby.h"
#include "orvex/models/Match.h"
#include "orvex/models/Notification.h"
#include "orvex/models/Object.h"
#include "orvex/models/Options.h"
#include "orvex/models/Profile.h"
#include "orvex/models/UserContent.h"

namespace {

using namespace orvex;
using testing::ElementsAre;
using testing::Pair;

class Records : public ClientFixture {
protected:
    /// Every build of one test goes through the same builder, so a repeated key updates the earlier record.
    template <class T>
    std::shared_ptr<T> Build(const ValuePtr& value) {
        return builder.resolveValue<typename T::Builder>(value.get());
    }

    template <class T>
    std::shared_ptr<T> Build(std::string_view json) {
        return Build<T>(Tree(json));
    }

    /// JSON has no dates.
    static ValuePtr WithDate(std::string_view json, std::string_view path, std::uint32_t seconds) {
        ValuePtr tree = Tree(json);
        ValueView(tree.get()).set(path, std::make_unique<Datetime>(seconds));
        return tree;
    }

    ObjectBuilder builder{client.get(), false};
};

TEST_F(Records, UpdatesMergeByTopLevelKeyOrByDottedPath) {
    const struct {
        bool partial;
        const char* update;
        const char* expected;
    } cases[] = {
        {false, "{'a':{'b':5}}", "{'a':{'b':5},'n':1}"},
        {false, "{'a.b':5}", "{'a':{'c':1},'a.b':5,'n':1}"},
        {false, "{'n':null}", "{'a':{'c':1},'n':null}"},
        {false, "[1]", "{'a':{'c':1},'n':1}"},
        {true, "{'a.b':5,'x.y':2}", "{'a':{'b':5,'c':1},'n':1,'x':{'y':2}}"},
        {true, "{'n.b':5}", "{'a':{'c':1},'n':1}"},
        {true, "null", "{'a':{'c':1},'n':1}"},
    };
    for (const auto& c : cases) {
        const auto record = makeRecord<DataStore>(Tree("{'a':{'c':1},'n':1}").get(), builder);
        record->update(Tree(c.update).get(), c.partial, builder);
        EXPECT_EQ(Show(&record->getRawData()), c.expected) << c.update;
    }
}

TEST_F(Records, ViewsAndPointersFollowTheRawData) {
    EXPECT_EQ(builder.getProfileById("a")->getData(), nullptr);
    const auto profile = Build<Profile>("{'account_id':'a','server_data':{'level':1}}");
    EXPECT_EQ(profile->getData()->getValue(), nullptr);
    Build<Profile>("{'account_id':'a','server_data':{'level':2}}");
    EXPECT_EQ(Show(profile->getServerData()->get("level")), "2");

    const auto notification = Build<Notification>("{'id':'n','cmd':'c','header':'h','state':'read','payload':{}}");
    Build<Notification>("{'id':'n','cmd':null,'header':null,'payload':null}");
    EXPECT_EQ(notification->command, "c");
    EXPECT_EQ(notification->header, "");
    EXPECT_EQ(notification->payload, nullptr);
    EXPECT_EQ(notification->state, NotificationState::Read);

    const auto session = makeRecord<Session>(Tree("{'status':{'data':7,'environment':{'id':'p'}}}").get(), builder);
    EXPECT_EQ(Show(session->status->data), "7");
    session->update(Tree("{'status':{'data':null}}").get(), false, builder);
    EXPECT_EQ(session->status->data, nullptr);
    EXPECT_EQ(session->status->environmentId, "p");
}

TEST_F(Records, TheRevisionMovesAtEveryChangeAndNoTwoRecordsShareOne) {
    const auto profile = Build<Profile>("{'account_id':'a','server_data':{'level':1}}");
    const auto other = Build<Profile>("{'account_id':'b','server_data':{'level':1}}");
    std::set<std::uint64_t> seen{profile->revision(), other->revision()};
    const auto moved = [&](const DataStore& record) { return seen.insert(record.revision()).second; };

    Build<Profile>("{'account_id':'a','server_data':{'level':2}}");
    EXPECT_TRUE(moved(*profile)) << "a reply";
    profile->update(Tree("{'server_data.level':3}").get(), true, builder);
    EXPECT_TRUE(moved(*profile)) << "a partial reply";
    profile->getServerData()->set("level", std::make_unique<Integer>(4));
    profile->markChanged();
    EXPECT_TRUE(moved(*profile)) << "a local edit";
    EXPECT_TRUE(moved(*profile->copy())) << "a copy";
    other->copyInto(profile);
    EXPECT_TRUE(moved(*profile)) << "copied over";
}

TEST_F(Records, AreCachedUnderTheKeyByWhichRepliesFindThem) {
    const auto check = [this]<class T>(std::shared_ptr<T> record, std::string_view typeName, std::string_view key) {
        SCOPED_TRACE(typeName);
        const auto findInNextReply = [&] {
            return ObjectBuilder(client.get(), false).resolveValue<typename T::Builder>(&record->getRawData());
        };
        record->addToCache();
        EXPECT_EQ(client->getObjectCache()->get(typeName, key), record);
        EXPECT_EQ(findInNextReply(), record);
        record->removeFromCache();
        EXPECT_NE(findInNextReply(), record);
    };
    check(Build<Account>("{'id':'7'}"), "Account", "7");
    check(Build<Profile>("{'id':'other','account_id':'7'}"), "Profile", "7");
    check(Build<Broadcast>("{'id':'other','slug':'b'}"), "Broadcast", "b");
    check(Build<BroadcastMessage>("{'id':'7','broadcast_slug':'b'}"), "BroadcastMessage", "b-7");
    check(Build<Object>("{'id':'7','object_type_slug':'kind'}"), "Object", "7-kind");
    check(Build<UserContentVersion>("{'id':'7','item_id':'i'}"), "UserContentVersion", "7-i");
}

TEST_F(Records, ACopyHasItsOwnDataAndItsOwnAccount) {
    const auto profile = Build<Profile>("{'account_id':'a','data':{'name':'old'}}");
    Build<Account>("{'id':'a','state':'normal'}");

    const auto copy = profile->copy();
    copy->getData()->set("name", String::create("new"));

    EXPECT_EQ(Show(profile->getValue("data.name")), "'old'");
    EXPECT_NE(copy->account, profile->account);
    EXPECT_EQ(copy->account->state, "normal");

    profile->account->addToCache();
    EXPECT_EQ(profile->copy()->account, profile->account);
}

TEST_F(Records, AnAccountReadsItsIdentitiesAndSessions) {
    const auto account = Build<Account>(R"({'id':'a','presence':'Online','visibility':'public','opt_ins':{'news':'1'},
        'identity':{'username':'Ann','default_username':true,'alternate':{'facebook':[{'id':'f1'},3,{'id':'f2'}]}},
        'connections':[{'id':'s1','start_time':100}],'auth':{'uuid':[{'id':'device'}],'facebook':[{'id':'f1'}]},
        'external_accounts':{'external_orvex':[{'id':'x'}]}})");
    Build<Account>("{'id':'a','auth':{'facebook':[5]}}");

    EXPECT_EQ(account->presence, Account::Presence::Invalid);
    EXPECT_EQ(account->visibility, Account::Visibility::Public);
    EXPECT_THAT(account->optIns, ElementsAre(Pair("news", true)));
    EXPECT_EQ(account->getIdentity().getUsername(), "Ann");
    EXPECT_TRUE(account->identity.defaultUsername);
    EXPECT_EQ(account->identity.alternate.at(AuthType::Facebook).at(1).id, "f2");
    EXPECT_EQ(account->connections.at(0)->startTime.seconds(), 100u);
    EXPECT_EQ(account->getAuthInfos().at(AuthType::UUID).at(0)->getId(), "device");
    EXPECT_THAT(account->getAuthInfos().at(AuthType::Facebook), ElementsAre(nullptr));
    EXPECT_EQ(account->externalAccounts.at(AuthType::ExternalOrvex).at(0)->getId(), "x");
}

TEST_F(Records, ABanEndsOnlyAtARealDate) {
    const auto account = Build<Account>(WithDate("{'id':'a','state':'banned'}", "state_data.ban_end_date", 500));
    const auto endOfBan = [&] { return dynamic_cast<BannedStateData&>(*account->stateData).endOfBan; };
    EXPECT_EQ(endOfBan()->seconds(), 500u);

    Build<Account>("{'id':'a','state_data':{'ban_end_date':'soon'}}");
    EXPECT_EQ(endOfBan(), nullptr);

    Build<Account>("{'id':'a','state':'normal'}");
    EXPECT_EQ(account->stateData, nullptr);
}

TEST_F(Records, AProfileReadsItsStatistics) {
    const auto profile = Build<Profile>(R"({'account_id':'a','calculations':{'ratio':0.5,'whole':2},'aggregates':{
        'wins':{'type_class':'total_count','total':10,'count':4,'avg':2.5},'odd':{'type_class':'Total_count'},'bad':1,
        'teams':{'type_class':'distinct_count','count':2,'values':{'red':3,'blue':1}}}})");

    EXPECT_EQ(Show(profile->calculations.at("ratio").get()), "0.5");
    EXPECT_EQ(profile->calculations.at("whole"), nullptr);
    ASSERT_EQ(profile->aggregates.at("wins")->type, Aggregate::Type::TotalCount);
    EXPECT_EQ(static_cast<TotalCountAggregate&>(*profile->aggregates.at("wins")).total, 10.0);
    ASSERT_EQ(profile->aggregates.at("teams")->type, Aggregate::Type::DistinctCount);
    EXPECT_THAT(static_cast<DistinctCountAggregate&>(*profile->aggregates.at("teams")).values,
                ElementsAre(Pair("blue", 1), Pair("red", 3)));
    EXPECT_EQ(profile->aggregates.at("odd")->type, Aggregate::Type::Invalid);
    EXPECT_EQ(profile->aggregates.at("bad"), nullptr);
}

TEST_F(Records, FilesDoNotKeepTheirOwnersAlive) {
    const ValuePtr value = Tree("{'files':[3,{'uuid':'u','size':12.9},null]}");
    auto profile = ObjectBuilder(client.get(), false).getProfile(value.get());
    auto version = ObjectBuilder(client.get(), false).getUserContentVersion(value.get());
    ASSERT_EQ(profile->files.size(), 1u);
    ASSERT_EQ(version->files.size(), 1u);
    const auto attachment = profile->files[0];
    const auto file = version->files[0];
    EXPECT_EQ(attachment->getId(), "u");
    EXPECT_EQ(attachment->size, 12);
    EXPECT_EQ(attachment->owner.lock(), profile);
    EXPECT_EQ(file->version.lock(), version);

    profile.reset();
    version.reset();
    EXPECT_TRUE(attachment->owner.expired());
    EXPECT_TRUE(file->version.expired());
}

TEST_F(Records, AnAwardLinksItsAchievementByValueOrById) {
    const auto achievement = Build<Achievement>("{'id':'x','points':12.9}");
    EXPECT_EQ(achievement->points, 12);
    EXPECT_EQ(Build<AwardedAchievement>("{'achievement_id':'x'}")->achievement, achievement);
    EXPECT_EQ(Build<AwardedAchievement>("{'achievement':{'id':'x','name':'First'}}")->achievement, achievement);
    EXPECT_EQ(achievement->name, "First");
    EXPECT_EQ(Build<AwardedAchievement>("{'achievement':'x','achievement_id':'x'}")->achievement, nullptr);
}

TEST_F(Records, CountsAndSizesMustBeIntegers) {
    EXPECT_EQ(Build<Clan>("{'member_count':12}")->memberCount, 12);
    EXPECT_EQ(Build<Clan>("{'member_count':12.5}")->memberCount, 0);
    EXPECT_EQ(Build<Lobby>("{'current_occupancy':3.5}")->currentOccupancy, 0);
    EXPECT_EQ(Build<FileStorageItem>("{'file_size':5000000000}")->getFileSize(), 5'000'000'000);
    EXPECT_EQ(Build<FileStorageItem>("{'file_size':'12'}")->getFileSize(), 0);
}

TEST_F(Records, AMatchKeepsItsOutcomeOnItsCurrentPlayers) {
    const auto match = Build<Match>(R"({'id':'m','template':{'type':'async','max_players':4},'win':['a','nobody'],
        'loss':['b'],'players':{'all':[{'account_id':'a'},{'account_id':'b'}],'current':['nobody','b']}})");
    EXPECT_THAT(match->currentPlayers, ElementsAre(nullptr, match->findPlayer("b")));

    Build<Match>("{'id':'m','win':null,'template':3,'players':{'all':[7,{'account_id':'a','state':'left'}]}}");
    ASSERT_EQ(match->players.size(), 2u);
    EXPECT_THAT(match->winners, ElementsAre(match->players[1]));
    EXPECT_TRUE(match->losers.empty());
    EXPECT_EQ(match->matchTemplate.type, MatchTemplateType::Async);
    EXPECT_EQ(match->matchTemplate.maxPlayers, 4);
}

TEST_F(Records, APlayersSourceChangesOnlyToAValidOne) {
    const auto player = makeRecord<MatchPlayer>(
        Tree("{'source':{'type':'matchmaking-fixed','id':'s','extra':{'from_match':'m','data':[1]}}}").get(), builder);
    for (const char* invalid : {"{'source':{'type':'invite'}}", "{'source':{'type':'matchmaking','id':'t'}}"}) {
        player->update(Tree(invalid).get(), false, builder);
    }
    ASSERT_EQ(player->source->type, MatchPlayerSourceType::MatchmakingFixed);
    const auto& source = static_cast<FixedMatchMakingSource&>(*player->source);
    EXPECT_EQ(source.fromMatch, "m");
    EXPECT_EQ(Show(source.data.get()), "[1]");
}

TEST_F(Records, UserContentReadsItsVersionRatingsAndAccess) {
    const auto item = Build<UserContentItem>(R"({'id':'i','name':'Map','description':'Big','public_history':['v0'],
        'shared_history':'v0','acl':{'read':{'friends':'1','users':'x'},'write':{'clans':['c']}},
        'ratings':{'stars':{'type_class':'histogram','buckets':[{'upper_bound':5},1]},'odd':4,'none':null},
        'version':{'id':'v1','files':[{'file_class':'image','thumbnail_url':'t'},{'file_class':'Image'}]},
        'owner':{'account':{'id':'a'}}})");
    Build<UserContentItem>("{'id':'i','name':null,'description':null,'owner':null}");

    EXPECT_EQ(item->name, "Map");
    EXPECT_EQ(item->description, "");
    EXPECT_EQ(item->ownerAccount->getId(), "a");
    EXPECT_THAT(*item->publicHistory, ElementsAre("v0"));
    EXPECT_EQ(item->sharedHistory, nullptr);
    EXPECT_TRUE(item->accessControl->read.friends);
    EXPECT_TRUE(item->accessControl->read.users.empty());
    EXPECT_THAT(item->accessControl->write.clans, ElementsAre("c"));
    EXPECT_EQ(dynamic_cast<ImageUserContentFile&>(*item->version->files.at(0)).thumbnailUrl, "t");
    EXPECT_EQ(item->version->files.at(1)->fileClass, UserContentFile::FileClass::Invalid);

    EXPECT_EQ(item->ratings.at("none"), nullptr);
    EXPECT_EQ(item->ratings.at("odd")->typeClass, UserContentRatingData::Type::Invalid);
    ASSERT_EQ(item->ratings.at("stars")->typeClass, UserContentRatingData::Type::Histogram);
    const auto& buckets = static_cast<HistogramUserContentRatingData&>(*item->ratings.at("stars")).buckets;
    EXPECT_EQ(buckets.at(0).upperBound, 5);
    EXPECT_EQ(buckets.at(1).upperBound, 0);
}

TEST_F(Records, ALobbyIsNotJoinedWithoutRealtime) {
    const auto lobby = Build<Lobby>("{'id':'l','cluster':'eu'}");
    lobby->joinSession();
    EXPECT_EQ(lobby->getRealtimeSession(), nullptr);
    EXPECT_THAT(log, ElementsAre("Could not join lobby session, not connected to realtime"));
}

class RealtimeChoice : public ClientFixture {
protected:
    std::shared_ptr<const RealtimeConfiguration> Configure(bool secure) {
        options.realtime = {.enabled = true, .useSecureWebsocket = secure};
        MakeClient();
        const ValuePtr value = Tree(R"({'realtime':{'enabled':'1','servers':{'broken':4,
            'eu':{'a':{'ws':'a'},'b':{'ws':'b'},'c':{'ws':'c'},'d':{'udp':'d'}},'us':{'e':{'wss':'e'},'f':0}}}})");
        return Configuration(client.get(), Map::fromValue(value.get())).getRealtimeConfiguration();
    }
};

TEST_F(RealtimeChoice, TakesTheOnlyUsableServerWithoutADraw) {
    const auto realtime = Configure(true);
    const std::mt19937 before = client->getRandomGenerator();

    EXPECT_TRUE(realtime->isEnabled());
    EXPECT_EQ(realtime->pickCluster(), realtime->findCluster("us"));
    EXPECT_EQ(realtime->findCluster("us")->pickServer()->getSecureWebSocketAddress(), "e");
    EXPECT_EQ(realtime->findCluster("eu")->pickServer(), nullptr);
    EXPECT_EQ(realtime->findCluster("e"), nullptr);
    EXPECT_TRUE(client->getRandomGenerator() == before);
}

TEST_F(RealtimeChoice, IsTheSameForTheSameSeed) {
    const auto realtime = Configure(false);
    // The low two bits of this seed's outputs begin 0 2 2 1 0 3 1; a 3 is drawn again.
    client->getRandomGenerator().seed(std::mt19937::default_seed);
    std::string picked;
    for (int draw = 0; draw < 6; ++draw) picked += realtime->pickCluster()->pickServer()->getId();
    EXPECT_EQ(picked, "accbab");
}

TEST(RequestOptions, BodyParametersMoveIntoTheFirstMapBody) {
    Options options;
    options.setBodyParameter("a", Tree("2"));
    EXPECT_EQ(Show(options.applyToBody(Tree("[1]")).get()), "[1]");
    EXPECT_EQ(Show(options.applyToBody(Tree("{'a':1,'b':1}")).get()), "{'a':2,'b':1}");
    EXPECT_EQ(options.applyToBody(nullptr), nullptr);

    options.setBodyParameter("a", Tree("3"));
    EXPECT_EQ(Show(options.applyToBody(nullptr).get()), "{'a':3}");
}

}  // namespace
