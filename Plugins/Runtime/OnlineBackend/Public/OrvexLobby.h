#pragma once

#include "Core/Delegate.h"
#include "OrvexModels.h"

namespace orvex {
class Lobby;
class RealtimeSession;
struct LobbyTemplate;
}  // namespace orvex

struct FOrvexLobbyTemplate {
    static FOrvexLobbyTemplate FromTemplate(const orvex::LobbyTemplate& Template);
    const FString& GetSlug() const { return Slug; }

    FString Id;
    FString Slug;
    FString Name;
    int32 MaxOccupants = 0;
};

struct FOrvexLobbyChatMessage {
    FString SenderAccountId;
    FDateTime Time;
    FString Message;
};

/// A lobby and its chat.
class UOrvexLobby : public UOrvexModel {
    DECLARE_CLASS(UOrvexLobby, UOrvexModel)
public:
    using FRecord = orvex::Lobby;

    ~UOrvexLobby() override;

    FName GetName() const;

    /// `OnJoinSessionResult` tells how it went: at once when realtime is down. A refusal is asked again by itself a
    /// moment later, and one that follows it first offers the player a retry.
    void JoinSession();
    void LeaveSession();
    /// Does nothing unless the session is joined.
    void SendChatMessage(const FString& Text);
    std::vector<FString> GetPlayerIds() const;

    TEvent<bool> OnJoinSessionResult;
    // These four tell the player's account id.
    TEvent<const FString&> OnPlayerJoined;
    TEvent<const FString&> OnPlayerDisconnected;
    TEvent<const FString&> OnPlayerLeft;
    TEvent<const FString&> OnPlayerReconnected;
    /// Every join replays the room's history.
    TEvent<const FOrvexLobbyChatMessage&> OnChatMessage;
    /// The server passed on none of the player's own lines, the oldest that it has not answered; it tells why.
    TEvent<const FString&> OnChatRefused;

private:
    void ListenTo(orvex::RealtimeSession& Session);
    void OnJoinAnswered(bool bJoined);
    void RetryLater();
    void CancelRetry();

    /// The join asked again by itself, when one is due.
    FDelegateHandle m_Retry;
    /// Whether the refusal being answered follows one that was asked again by itself.
    bool m_bRetriedRefusal = false;
};
