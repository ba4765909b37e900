#include "Support/Client/ClientFixture.h"
#include "Support/Client/Mutator.h"
#include "orvex/BinaryValueCodec.h"
#include "orvex/models/Account.h"
#include "orvex/models/Achievement.h"
#include "orvex/models/Broadcast.h"
#include "orvex/models/Clan.h"
#include "orvex/models/Configuration.h"
#include "orvex/models/FileStorageItem.h"
#include "orvex/models/LeaderboardEntry.h"
#include "orvex/models/Lobby.h"
#include "orvex/models/Match.h"
#include "orvex/models/Profile.h"
#include "orvex/models/UserContent.h"
#include "orvex/services/NotificationsService.h"

namespace {

using namespace orvex;

constexpr std::string_view kSamples[] = {
    R"({'account_id':'a','data':{'x':1},'calculations':{'r':0.5},'files':[{'uuid':'u','size':1}],
        'aggregates':{'t':{'type_class':'distinct_count','values':{'red':3}}},
        'account':{'id':'a','state':'banned','state_data':{'ban_end_date':1},'opt_ins':{'news':true},
            'identity':{'alternate':{'facebook':[{'id':'f'}]}},'connections':[{'status':{'data':[1]}}],
            'auth':{'uuid':[{'id':'d'}]},'external_accounts':{'agc':[{'source':'external_orvex','data':{}}]}}})",
    R"({'rank':1,'object':{'id':'o','owner':{'clan':{'id':'c','rollups':{'a':1}},'item':{'id':'i',
        'acl':{'read':{'users':['a']}},'public_history':['v'],'owner':{'profile':{'account_id':'a'}},
        'ratings':{'h':{'type_class':'histogram','buckets':[{'upper_bound':5}]},'p':{'type_class':'plusminus'}},
        'version':{'id':'v','files':[{'file_class':'image'}]}}}}})",
    R"({'cmd':'join','data':1,'payload':{'frm':{'id':'b'},'match':{'id':'m','template':{'type':'async'},'win':['a'],
        'players':{'current':['a'],'all':[{'account_id':'a','identity':{},
            'source':{'type':'matchmaking-fixed','id':'s','extra':{'data':[1]}}}]}}}})",
    R"({'cmd':'matchmaking-complete','payload':{'id':'r','match':{'id':'m'}}})",
    R"({'cmd':'achievement-awarded','payload':{'id':'w','achievement':{'id':'x'}}})",
    R"({'cmd':'broadcast-message-start','payload':{'id':'1','broadcast':{'slug':'b'}}})",
    R"({'cmd':'session-status-update','payload':{'account':{'id':'a'},'status':{'data':1}}})",
    R"({'cmd':'profile-notification','payload':{'account_id':'a','frm':{'type':'session'}}})",
    R"({'realtime':{'enabled':true,'servers':{'eu':{'a':{'ws':'a'}}}},'server_side_code_deploy':{'sha':'s'}})",
};

/// A value that is a map must make a record that holds all of it, takes a partial update, and equals its copy.
template <class T>
void BuildUpdateAndCopy(Client& client, const Value* value) {
    ObjectBuilder builder(&client, false);
    const auto record = builder.resolveValue<typename T::Builder>(value);
    ASSERT_EQ(record != nullptr, valueAs<Map>(value) != nullptr);
    if (!record) return;
    for (const auto& [key, entry] : Map::fromValue(value)) {
        ASSERT_EQ(Compact(record->getRawData().get(key)), Compact(entry.get())) << key.view();
    }

    record->update(value, true, builder);
    if constexpr (requires { record->copy(); }) {
        ASSERT_EQ(Compact(&record->copy()->getRawData()), Compact(&record->getRawData()));
    }
}

template <class... Records>
void BuildEach(Client& client, const Value* value) {
    (BuildUpdateAndCopy<Records>(client, value), ...);
}

/// Fuzz entry point: reads a compact reply as every kind of record, and delivers it as a notification.
void FuzzRecordBuilders(Client& client, std::string_view input) {
    const ValuePtr reply = OrvexEncoder().decodeString(input);
    BuildEach<Account, Achievement, AwardedAchievement, Broadcast, BroadcastChannel, BroadcastMessage, Clan,
              FileStorageItem, Lobby, Match, Notification, Object, ObjectLeaderboardEntry, Profile, UserContentItem,
              UserContentVersion>(client, reply.get());
    Configuration(&client, Map::fromValue(reply.get())).getRealtimeConfiguration()->pickCluster();
    client.getNotificationsService()->onRealtimeNotification(reply.get());
}

/// Every tree that differs from this one in one place, where a value of another kind stands.
std::vector<ValuePtr> WithWrongKinds(const Value* value) {
    std::vector<ValuePtr> variants;
    for (const char* other : {"null", "7", "'text'", "[null]", "{}"}) variants.push_back(Tree(other));

    for (const auto& [key, entry] : Map::fromValue(value)) {
        for (ValuePtr& variant : WithWrongKinds(entry.get())) {
            auto copy = std::make_unique<Map>(Map::fromValue(value));
            copy->set(key, std::move(variant));
            variants.push_back(std::move(copy));
        }
    }
    if (const List* list = valueAs<List>(value)) {
        for (ValuePtr& variant : WithWrongKinds(list->at(0))) {
            auto copy = std::make_unique<List>();
            copy->add(std::move(variant));
            variants.push_back(std::move(copy));
        }
    }
    return variants;
}

using RecordBuilders = ClientFixture;

TEST_F(RecordBuilders, SurviveWrongKindsAndMutatedInput) {
    // Cached, so that each input also updates what the earlier ones left.
    makeShared<Account>(client.get(), "a")->addToCache();
    makeShared<Match>(client.get(), "m")->addToCache();

    std::vector<std::string> samples;
    for (const std::string_view json : kSamples) {
        const ValuePtr sample = Tree(json);
        samples.push_back(Compact(sample.get()));
        for (const ValuePtr& variant : WithWrongKinds(sample.get())) samples.push_back(Compact(variant.get()));
    }
    RunMutations(samples, 3'000, [this](std::string_view input) { FuzzRecordBuilders(*client, input); });
}

}  // namespace
