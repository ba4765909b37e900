#pragma once

#include "Progression/InboxMessages.h"
#include "Progression/ProgressionManager.h"

class UOrvexNotification;
struct FOnLoginResponse;

DECLARE_ENUM(EInboxManagerEvent, SyncStart, SyncFinished, MessageAdded, MessageRemoved, MessageViewed, MessageAccepted);

struct FGetPlayerInboxResponse {
    DECLARE_STRUCT(FGetPlayerInboxResponse)
    std::vector<FMessageObject> m_messageObjects;
};

/// The player's messages. The login brings them, and they are fetched again when the back end announces a new one, and
/// whenever such an announcement may have been missed (`UPushedStateRefresh`).
class UInboxManager : public UProgressionManager {
    DECLARE_CLASS(UInboxManager, UProgressionManager)
public:
    /// Works once only, Deinitialize or not.
    void Initialize();
    void Deinitialize();

    /// Does nothing while a sync is under way. A sync replaces every message object.
    void GetPlayerInbox();
    /// The same, except that during a sync it fetches once more when that is over: the sync under way may have been
    /// answered before what calls for this.
    void GetPlayerInboxAfterAnySync();
    void OnBroadcastMessages(const std::vector<UOrvexNotification*>& Notifications);

    /// A deleted message stays listed until the next sync.
    const std::vector<TObjectPtr<UBaseMessage>>& GetMessages() const { return m_messages; }
    /// Letter case is ignored. -1 when there is none.
    int32 FindMessageIndex(const FString& Id) const;
    UBaseMessage* GetMessage(int32 Index) const;
    /// Those on display now that the player has not touched.
    int32 GetNumNewMessages() const;

    /// The two sync events carry no message.
    TEvent<EInboxManagerEvent, UBaseMessage*> m_inboxEvent;

private:
    enum class ESyncState { NotInitialized, Idle, Syncing };

    void OnLoginSucceeded(const FOnLoginResponse& Login);
    void RebuildMessages(const std::vector<FMessageObject>& Records);
    UBaseMessage* CreateMessage(const FMessageObject& Record);
    void AddMessage(UBaseMessage* Message, bool bIsNew);
    void OnMessageEvent(EMessageEvent Event, UBaseMessage* Message);

    ESyncState m_syncState = ESyncState::NotInitialized;
    bool m_bSyncAgain = false;
    std::vector<TObjectPtr<UBaseMessage>> m_messages;
    FDelegateHandle m_loginHandle;
    FDelegateHandle m_notificationHandle;
};
