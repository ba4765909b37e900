/*
 * Keeps the player's list of inbox messages in step with the back end. The list is rebuilt from
 * server records, either those that come with the login reply or those fetched by a sync, and a
 * broadcast notification also asks for a sync. One state variable lets a single sync run at a
 * time, and a flag remembers that another was wanted meanwhile. Events raised by single messages
 * are passed on through the manager's own event, so a listener has one place to subscribe.
 */
#include "Progression/InboxManager.h"

#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "Core/Strings.h"
#include "OrvexIntegration.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerAccountManager.h"

REFLECT(FGetPlayerInboxResponse) {
    FIELDS(m_messageObjects);
}

REFLECT(UInboxManager) {
    FIELDS(m_messages);
}

namespace {

// Returns -1 when no message has the id. Ids are compared without regard to case.
int32 IndexOfMessage(const std::vector<TObjectPtr<UBaseMessage>>& Messages, const FString& Id) {
    const auto Found = std::ranges::find_if(
        Messages, [&](const UBaseMessage* Message) { return EqualsIgnoreCase(Message->GetId(), Id); });
    return Found == Messages.end() ? -1 : int32(Found - Messages.begin());
}

}  // namespace

void UInboxManager::Initialize() {
    if (m_syncState != ESyncState::NotInitialized) return;
    m_syncState = ESyncState::Idle;
    if (auto* Accounts = GetTypedOuter<UPlayerAccountManager>()) {
        m_loginHandle = Accounts->OnLoginSucceeded.Add(this, &ThisClass::OnLoginSucceeded);
    }
    m_notificationHandle =
        UOrvexIntegration::Get().NotificationsReceivedEvent.Add(this, &ThisClass::OnBroadcastMessages);
}

void UInboxManager::Deinitialize() {
    if (auto* Accounts = GetTypedOuter<UPlayerAccountManager>()) Accounts->OnLoginSucceeded.Remove(m_loginHandle);
    UOrvexIntegration::Get().NotificationsReceivedEvent.Remove(m_notificationHandle);
    // A sync under way still ends, but asks for none after it on behalf of a player who has gone.
    m_bSyncAgain = false;
}

void UInboxManager::OnLoginSucceeded(const FOnLoginResponse& Login) {
    std::vector<FMessageObject> Records;
    // The login reply already carries the messages, so no request is sent and no SyncStart or
    // SyncFinished goes out.
    ConvertJsonArrayToStructs(Login.InboxResponse.MessageObjects, Records);
    RebuildMessages(Records);
}

void UInboxManager::OnBroadcastMessages(const std::vector<UOrvexNotification*>& Notifications) {
    const auto AnnouncesMessage = [](const UOrvexNotification* Notification) {
        return EqualsIgnoreCase(Notification->GetCmd(), "broadcast-message-start");
    };
    if (std::ranges::any_of(Notifications, AnnouncesMessage)) GetPlayerInbox();
}

void UInboxManager::GetPlayerInbox() {
    // A request made during a sync is dropped here. A caller that needs data newer than the
    // running sync uses GetPlayerInboxAfterAnySync.
    if (m_syncState != ESyncState::Idle) return;
    m_syncState = ESyncState::Syncing;
    m_inboxEvent.Broadcast(EInboxManagerEvent::SyncStart, nullptr);
    CallGet("get_player_inbox", [this](const FOrvexResponse& Response) {
        // On failure the old list stays, but SyncFinished is still broadcast.
        if (Response.IsSuccess()) {
            RebuildMessages(
                ConvertOrvexValueToStruct<FGetPlayerInboxResponse>(Response.GetValueView()).m_messageObjects);
        }
        // Idle has to be set before the repeat below, because GetPlayerInbox returns at once in
        // any other state.
        m_syncState = ESyncState::Idle;
        m_inboxEvent.Broadcast(EInboxManagerEvent::SyncFinished, nullptr);
        // The flag is cleared before the call, so several requests made during one sync lead to a
        // single repeat.
        if (std::exchange(m_bSyncAgain, false)) GetPlayerInbox();
    });
}

void UInboxManager::GetPlayerInboxAfterAnySync() {
    if (m_syncState == ESyncState::Syncing) {
        m_bSyncAgain = true;
    } else {
        GetPlayerInbox();
    }
}

void UInboxManager::RebuildMessages(const std::vector<FMessageObject>& Records) {
    // With the list emptied first, FindMessageIndex sees only what this rebuild has added, which
    // exposes duplicates, while Previous tells which messages are new. With a and b before and
    // records b and c now, b is created again silently, c is announced, and a drops out without a
    // MessageRemoved.
    const std::vector<TObjectPtr<UBaseMessage>> Previous = std::exchange(m_messages, {});
    for (const FMessageObject& Record : Records) {
        if (Record.id.empty() || !Record.server_data.IsObject() || FindMessageIndex(Record.id) >= 0) continue;
        if (UBaseMessage* Message = CreateMessage(Record)) AddMessage(Message, IndexOfMessage(Previous, Record.id) < 0);
    }
}

UBaseMessage* UInboxManager::CreateMessage(const FMessageObject& Record) {
    // The default objects serve as prototypes that are asked in turn. A record that none of them
    // takes gives null and is left out of the list.
    const UBaseMessage* const Kinds[] = {GetDefault<UCommunityMessage>(), GetDefault<UArenaSeasonEndMessage>(),
                                         GetDefault<UArenaSeasonDailyRewardMessage>()};
    for (const UBaseMessage* Kind : Kinds) {
        if (UBaseMessage* Message = Kind->TryCreateFromServerObject(this, Record)) return Message;
    }
    return nullptr;
}

void UInboxManager::AddMessage(UBaseMessage* Message, bool bIsNew) {
    Message->m_messageEvent.Add(this, &ThisClass::OnMessageEvent);
    m_messages.push_back(Message);
    if (bIsNew) m_inboxEvent.Broadcast(EInboxManagerEvent::MessageAdded, Message);
}

void UInboxManager::OnMessageEvent(EMessageEvent Event, UBaseMessage* Message) {
    switch (Event) {
        case EMessageEvent::Accepted: return m_inboxEvent.Broadcast(EInboxManagerEvent::MessageAccepted, Message);
        case EMessageEvent::Viewed: return m_inboxEvent.Broadcast(EInboxManagerEvent::MessageViewed, Message);
        // The message is announced as removed but not taken out of m_messages here, so indices do
        // not shift under a listener.
        case EMessageEvent::Deleted: return m_inboxEvent.Broadcast(EInboxManagerEvent::MessageRemoved, Message);
    }
}

int32 UInboxManager::FindMessageIndex(const FString& Id) const {
    return IndexOfMessage(m_messages, Id);
}

UBaseMessage* UInboxManager::GetMessage(int32 Index) const {
    return ValueAt(m_messages, Index);
}

int32 UInboxManager::GetNumNewMessages() const {
    const FDateTime Now = GetOrvexServerTime();
    return int32(std::ranges::count_if(m_messages, [Now](const UBaseMessage* Message) {
        const bool bTouched = Message->WasViewed() || Message->WasAccepted() || Message->IsDeleted();
        // Both bounds are strict: a message running from 10:00 to 12:00 counts at 10:01, but not
        // at exactly 10:00 or 12:00.
        return !bTouched && Message->GetStartAt() < Now && Now < Message->GetEndAt();
    }));
}
