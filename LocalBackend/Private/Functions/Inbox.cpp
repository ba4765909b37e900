// The inbox: a message is viewed, accepted for its gift or its rewards, or deleted. Each is done once, and a repeat is
// answered as the first was.

#include "Rules/Inbox.h"
#include "Rules/Loot.h"
#include "Rules/Player.h"
#include "ServerFunction.h"

namespace {

constexpr int32 IdLength = 24;

FJsonObject Answer(FCall& Call, const FMessage& Message, FJsonObject Reply = {}) {
    Message.State["updatedAt"] = Call.Now;
    Reply.Set("m_messageObject", Message.GetRecord(Call));
    Reply.Set("m_updatedPlayerProfile", Call.ProfileRecord());
    return Reply;
}

FMessage FindListed(FCall& Call) {
    const FMessage Message = FindMessage(Call, Call.Args["messageId"].Text(IdLength, IdLength));
    Require(!Message.State["deleted"].Bool(), "That message is deleted.");
    return Message;
}

}  // namespace

SERVER_FUNCTION(get_player_inbox) {
    return {{"m_messageObjects", ListInbox(Call)}};
}

SERVER_FUNCTION(message_action_view) {
    const FMessage Message = FindListed(Call);
    Message.State["viewed"] = true;
    return Answer(Call, Message);
}

SERVER_FUNCTION(message_action_accept) {
    const FMessage Message = FindListed(Call);
    if (!Message.State["accepted"].Bool()) {
        Require(Message.IsRunning(Call), "That message has ended.");
        FLoot Loot(Call);
        if (Message.PaysItsRewards()) {
            for (const FJsonValue& Reward : Message.Definition["Rewards"].AsArray()) Loot.Grant(Reward);
            Message.State["claimed"] = Loot.GetReceipt()["rewards"];
        } else {
            Loot.GrantTable(Message.Definition["Gift"].AsString());
            // A community message shows one reward as claimed: the first.
            Message.State["claimed"] = ElementAt(Loot.GetReceipt()["rewards"], 0);
        }
        Message.State["accepted"] = true;
        Message.State["viewed"] = true;
    }
    return Answer(Call, Message, {{"m_claimedRewards", Message.State["claimed"].Get()}});
}

SERVER_FUNCTION(message_action_delete) {
    const FMessage Message = FindMessage(Call, Call.Args["messageId"].Text(IdLength, IdLength));
    Message.State["deleted"] = true;
    return Answer(Call, Message);
}
