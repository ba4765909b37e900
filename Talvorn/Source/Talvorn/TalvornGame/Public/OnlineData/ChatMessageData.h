#pragma once

#include "OnlineData/LobbyManager.h"

/// A chat message as the chat widgets show it.
class UChatMessageData : public UObject {
    DECLARE_CLASS(UChatMessageData, UObject)
public:
    static UChatMessageData* Create(UObject* Outer, const FLobbyChatMessageInfo& Info);

    FString SenderAcctID;
    FString SenderDisplayName;
    FDateTime ReceivedTime;
    FString Message;
    /// Empty until the sender's picture is in memory.
    TAssetPtr<UTexture2D> PortraitRef;
    /// One of the player's own lines that the server refused: only they see it, marked as not sent.
    bool bNotSent = false;
};
