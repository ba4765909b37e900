#include <gmock/gmock.h>

#include "Support/Client/Mutator.h"
#include "Support/Client/Values.h"
#include "orvex/realtime/MessageRegistry.h"
#include "orvex/realtime/RealtimeSession.h"

using namespace orvex;
using testing::ElementsAre;

namespace {

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

template <class Enum>
std::string Write(const MessageSerializerRegistry<Enum>& registry, const Message<Enum>& message) {
    const std::optional<Bytes> bytes = registry.writeMessage(message);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "refused";
}

template <class T>
std::shared_ptr<T> Read(const std::string& bytes) {
    return std::dynamic_pointer_cast<T>(IncomingSerializerRegistry::instance().readMessage(ToBytes(bytes)));
}

/// One whole message of each code.
std::vector<std::string> IncomingSamples() {
    const std::string value = Compact(Tree("{'identity':{'username':'ana'}}").get());
    return {FromHex("00 00000007 02 0002 6869"),
            FromHex("01 00000007 0001 6B 10") + value,
            FromHex("02 00000007 0001 63 00FF00000000000000000001") + value,
            FromHex("06 0001 01"),
            FromHex("07 00000007 00000000000003E8 000000000000C350 01"),
            FromHex("08 00000007 01 0001 01"),
            FromHex("09 01 0001 63 0000"),
            FromHex("0A 000A 0005 0001 61 0001 62 01"),
            FromHex("0B 00000007 00 00000002 0102")};
}

/// The fuzz entry point of the message and frame readers.
void FuzzRealtimeReaders(std::string_view input) {
    IncomingSerializerRegistry::instance().readMessage(ToBytes(input));
    UdpMessageRegistry().readMessage(ToBytes(input));
}

}  // namespace

TEST(RealtimeMessages, GoOutInTheirLayouts) {
    const auto& outgoing = OutgoingSerializerRegistry::instance();
    LogicSendMessage send;
    send.sessionId = 7;
    send.kind = RealtimePayloadKind::Text;
    send.reliable = true;
    send.payload = ToBytes("hi");
    JoinMessage join;
    join.sessionKey = "k";
    join.logicTypeName = "match";
    AuthMessage auth;
    auth.apiKey = "c0ffee";
    auth.accessToken = "t";
    auth.accountId = "00ff00000000000000000001";

    EXPECT_EQ(Write(outgoing, send), FromHex("05 00000007 82 0002 6869"));
    EXPECT_EQ(Write(outgoing, join), FromHex("06 05 6D61746368 0001 6B 01"));
    EXPECT_EQ(Write(outgoing, auth),
              FromHex("00 0003 C0FFEE 0001 74 00FF00000000000000000001") +
                  Compact(Tree("{'connection':'','identity':{'avatar':'','username':''}}").get()));
    EXPECT_EQ(Write(UdpMessageRegistry(), UdpPing()), FromHex("03 01"));

    send.payload.resize(65'536);
    EXPECT_EQ(Write(outgoing, send), "refused");
}

TEST(RealtimeMessages, AreReadByTheirOwnRules) {
    const std::vector<std::string> samples = IncomingSamples();
    EXPECT_EQ(Read<ReceiveMessage>(samples[0])->text, "hi");
    EXPECT_TRUE(Read<JoinedSessionMessage>(samples[1])->success);
    EXPECT_EQ(Read<PlayerJoinedMessage>(samples[2])->accountId, "00ff00000000000000000001");
    EXPECT_EQ(Read<TimeResponseMessage>(samples[4])->serverTime.milliseconds(), 50'000);
    EXPECT_FALSE(Read<AuthResponseMessage>(FromHex("09 02 0000 0000"))->success);
    EXPECT_EQ(Read<ServerDisconnectMessage>(samples[7])->serverName, "b");
    EXPECT_EQ(Read<ReceiveLogicMessage>(samples[8])->getType(), IncomingMessages::ReceiveLogic);
}

TEST(RealtimeMessages, OneCutShortAnywhereIsNoMessage) {
    for (const std::string& whole : IncomingSamples()) {
        EXPECT_TRUE(Read<IncomingMessage>(whole)) << ToHex(whole);
        for (std::size_t size = 0; size < whole.size(); ++size) {
            EXPECT_FALSE(Read<IncomingMessage>(whole.substr(0, size))) << ToHex(whole) << " cut at " << size;
        }
    }
    EXPECT_FALSE(Read<IncomingMessage>(FromHex("0B 00000007 00 FFFFFFFF 01")));
}

TEST(RealtimeMessages, ReadersSurviveMutatedInput) {
    std::vector<std::string> samples = IncomingSamples();
    for (const char* frame : {"01 0007 09 01 0001 63 0000 01", "02 0004 06 0001 01 01", "03 01"}) {
        samples.push_back(FromHex(frame));
    }
    RunMutations(samples, 20'000, FuzzRealtimeReaders);
}

TEST(RealtimeLogic, ChatReplaysItsHistoryAndSkipsWhatIsNoMessage) {
    ChatLogic chat(nullptr);
    std::vector<std::string> heard;
    chat.messageListeners["a"] = [&](auto message) { heard.emplace_back(message->accountId + ":" + message->message); };

    for (const char* command : {"{'cmd':'msg','msg':{'accountId':1,'msg':'old'}}", "{'cmd':'msg','msg':'text'}", "[]",
                                "{'cmd':'init','messages':[{'msg':'x','account_id':'no'},7,{'msg':'y'}]}"}) {
        chat.onValueMessage(Tree(command).get());
    }
    chat.sendMessage("to no session");
    EXPECT_THAT(heard, ElementsAre("1:old", ":x", ":y"));
    EXPECT_EQ(chat.messages.size(), 2u);
}

TEST(RealtimeLogic, AdvancedChatKeepsDataOnlyForItsPlayers) {
    AdvancedChatLogic chat(nullptr);
    std::vector<std::string> heard;
    chat.userDataListeners["a"] = [&](auto user, ValueView data) {
        heard.push_back(std::string(user->accountId) + Show(data.getValue()));
    };
    chat.directMessageListeners["a"] = [&](auto message) { heard.emplace_back(message->message); };
    chat.onPlayerJoined(makeShared<RealtimePlayer>(Map::fromValue(Tree("{'id':'p'}").get())));

    for (const char* command :
         {"{'cmd':'init','users':[{},{'client':{'id':'p'},'data':1},{'client':{'id':'q'},'data':1}]}",
          "{'cmd':'update-user-data','account_id':'q','data':2}", "{'cmd':'update-user-data','account_id':'p'}",
          "{'cmd':'update-user-data','account_id':'p','data':[3]}", "{'cmd':'direct-msg','data':{'msg':'psst'}}",
          "{'cmd':'broadcast-msg','data':{}}"}) {
        chat.onValueMessage(Tree(command).get());
    }
    EXPECT_THAT(heard, ElementsAre("p[3]", "psst"));
    EXPECT_EQ(chat.users.size(), 1u);
    EXPECT_EQ(chat.messages.size(), 1u);
}

TEST(RealtimeLogic, AMatchUpdateReplacesTheWholeState) {
    MatchLogic match(nullptr);
    for (const char* command :
         {"{'cmd':'init','data':{'a':1}}", "{'cmd':'update','data':{'b':2}}", "{'cmd':'update','data':3}"}) {
        match.onValueMessage(Tree(command).get());
    }
    EXPECT_EQ(Show(match.getData().getValue()), "{'b':2}");
}
