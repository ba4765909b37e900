#pragma once

#include <deque>

#include "Core/TimerManager.h"
#include "OrvexLobby.h"
#include "OrvexResponse.h"
#include "OrvexTypes.h"

class UBaseProfile;
class UTalvornGameInstance;
class UTexture2D;

DECLARE_ENUM(ELobbyManagerState, PreInit, LoadingLobbies, Ready);

class ULobby : public UOrvexLobby {
    DECLARE_CLASS(ULobby, UOrvexLobby)
};

/// A chat message with what is known of its sender.
struct FLobbyChatMessageInfo {
    FString SenderAccountId;
    FDateTime Time;
    FString Text;
    FString SenderDisplayName;
    /// Empty unless the picture is in memory already.
    TAssetPtr<UTexture2D> PortraitRef;
};

/// The global chat: lists its lobbies once realtime is up, joins them one at a time, and delivers their messages in
/// the order they came. A lobby goes by its name. The outer is the game instance.
///
/// While realtime is down no lobby counts as joined, since nothing reaches it: those that were joined, and those asked
/// for meanwhile, are joined again as soon as the server lets the game back in.
class ULobbyManager : public UObject {
    DECLARE_CLASS(ULobbyManager, UObject)
public:
    /// How long after a login the game waits for the lobbies before it goes on without chat.
    static constexpr float MaxSecondsToLoad = 10;

    void Initialize();
    /// For a restart: forgets everything, so that the next login lists the lobbies anew.
    void Reset();

    /// The game is online, and chat is not switched off. Joining and leaving do nothing otherwise.
    bool IsGlobalChatAvailable() const;
    std::vector<FName> GetLoadedLobbyIds() const;
    std::vector<FName> GetJoinedLobbyIds() const;

    void JoinLobby(FName Name);
    void LeaveLobby(FName Name);
    void LeaveAllLobbies();
    /// For the shutdown: tells no listener.
    void LeaveAllLobbySessions();

    /// The line waits for the server's answer: its echo, or a refusal that `m_onChatMessageNotSent` tells.
    void SendChatMessage(FName Name, const FString& Text);
    /// Delivered after those before it, once its sender's profile is known; dropped when that cannot be loaded.
    void QueueChatMessage(ULobby* Lobby, const FOrvexLobbyChatMessage& Message);
    /// The account ids in a joined lobby.
    std::vector<FString> GetPlayersInLobby(FName Name) const;

    /// The lobbies are listed, not joined. There are none when chat could not be reached.
    TEvent<> m_onLobbiesReady;
    TEvent<FName> m_onLobbyJoined;
    TEvent<FName> m_onLobbyLeft;
    TEvent<FName, const FLobbyChatMessageInfo&> m_onChatMessageReceived;
    /// One of the player's own lines that the server refused, in its place among the messages; nobody else saw it.
    TEvent<FName, const FLobbyChatMessageInfo&> m_onChatMessageNotSent;

private:
    struct FLobbyMessage {
        TObjectPtr<ULobby> lobby;
        FOrvexLobbyChatMessage Message;
        bool bNotSent = false;
    };

    UTalvornGameInstance& GetGame() const;
    bool IsChatSwitchedOn() const;

    void OnLoginSucceeded();
    void OnRealtimeConnected(EOrvexRealtimeProtocol Protocol);
    void OnRealtimeDisconnected(EOrvexRealtimeProtocol Protocol);
    void OnTemplatesListed(const FOrvexResponse& Response, const std::vector<FOrvexLobbyTemplate>& Templates);
    void OnLobbiesListed(const FOrvexResponse& Response, const std::vector<UOrvexLobby*>& Lobbies);
    void AddLoadedLobby(ULobby* Lobby);
    void BecomeReady();

    void OnLobbyJoined(ULobby* Lobby, bool bJoined);
    /// The seats that a server which took the connection up again still holds count as joined again; the other
    /// lobbies that are wanted are joined anew.
    void RejoinAfterReconnect();

    /// The server answers the player's lines in the order they were sent, with an echo or a refusal: either takes
    /// the oldest one waiting. None when nothing waits.
    std::optional<FString> TakeOldestUnansweredLine(FName Lobby);
    void OnLineRefused(ULobby* Lobby, const FString& Why);
    void ProcessNextPendingMessage();
    void LoadSender(const FString& AccountId);
    void DeliverOldestMessage(const UBaseProfile& Sender);

    ELobbyManagerState m_state = ELobbyManagerState::PreInit;
    FOrvexLobbyTemplate m_globalChatTemplate;
    FTimerHandle m_loadTimeout;
    std::vector<TObjectPtr<ULobby>> m_loadedLobbies;
    /// The first one's join is under way.
    std::vector<TObjectPtr<ULobby>> m_pendingLobbiesToJoin;
    std::vector<TObjectPtr<ULobby>> m_joinedLobbies;
    /// While realtime is down: the lobbies that were joined when it went, whose seats the server may keep for a
    /// connection that it takes up again, and those to be joined once it is back.
    std::vector<TObjectPtr<ULobby>> m_heldSeats;
    std::vector<TObjectPtr<ULobby>> m_lobbiesToRejoin;
    bool m_bRealtimeUp = false;

    /// By account id: the player, and every sender so far.
    std::map<FString, TObjectPtr<UBaseProfile>> m_playerProfiles;
    std::vector<FLobbyMessage> m_pendingMessages;
    /// By lobby: the player's lines that the server has not answered yet, oldest first.
    std::map<FName, std::deque<FString>> m_unansweredLines;
    /// The oldest message waits for its sender's profile.
    bool m_bLoadingSender = false;
};
