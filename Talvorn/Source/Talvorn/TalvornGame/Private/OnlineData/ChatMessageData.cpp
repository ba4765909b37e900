/*
 * Registers the chat line object and builds one from a lobby message, copying five values over;
 * bNotSent is not set here.
 */
#include "OnlineData/ChatMessageData.h"

REFLECT(UChatMessageData) {
    FIELDS(SenderAcctID, SenderDisplayName, ReceivedTime, Message, PortraitRef, bNotSent);
}

UChatMessageData* UChatMessageData::Create(UObject* Outer, const FLobbyChatMessageInfo& Info) {
    auto* Data = NewObject<UChatMessageData>(Outer);
    Data->SenderAcctID = Info.SenderAccountId;
    Data->SenderDisplayName = Info.SenderDisplayName;
    Data->ReceivedTime = Info.Time;
    Data->Message = Info.Text;
    Data->PortraitRef = Info.PortraitRef;
    return Data;
}
