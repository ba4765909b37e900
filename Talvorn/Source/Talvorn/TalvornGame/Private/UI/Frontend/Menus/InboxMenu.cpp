/*
 * Shows the player's inbox as a list of display entries and keeps it in step with the inbox
 * manager. LoadMenuData builds the entries from the messages that are live at server time,
 * NativeConstruct subscribes to the manager's events, and OnInboxEvent applies them to both the
 * entries and the widgets. The Try methods change no entry themselves: they ask the message to
 * perform an action, and the entries are updated where the events are handled.
 */
#include "UI/Frontend/Menus/InboxMenu.h"

#include "App/ServerTime.h"
#include "Catalogue/ItemData.h"
#include "Core/Strings.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/InboxMessages.h"
#include "Progression/PushedStateRefresh.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Menus/PersistentMenu.h"

REFLECT(UInboxParagraphData) {
    FIELDS(Text, ImageRef);
}

REFLECT(UInboxMessageData) {
    FIELDS(Id, Subject, Paragraphs, Type, RewardItemData, ClaimState, IsRead);
}

REFLECT(UInboxAnnouncementMessageData) {}
REFLECT(UInboxRewardMessageData) {}

REFLECT(UInboxMenuData) {
    FIELDS(Messages);
}

REFLECT(UInboxMenu) {
    FIELDS(mInboxManager, Data);
    FUNCTIONS(CreateInboxMessageData, GetInboxMessageData, GetInboxMessageIndex, UpdateMessageView,
              TryMarkInboxMessageRead, TryClaimInboxMessageItems, TryDeleteInboxMessage);
}

UInboxMessageData* UInboxMenu::CreateInboxMessageData(UBaseMessage* message) {
    auto* Entry = NewObject<UInboxMessageData>(this);
    // A null message gives a blank entry instead of null, so callers can use the result without a
    // test.
    if (!message) return Entry;
    Entry->IsRead = message->WasViewed();
    // Only a message that reports unclaimed rewards becomes a reward entry. Any other is an
    // announcement, and its reward list and claim state are left at their defaults.
    if (message->HasUnclaimedRewards()) {
        Entry->RewardItemData = GetOnlineGameData()->CreateRewardDataList(message->GetUnclaimedRewards());
        Entry->ClaimState = message->WasAccepted() ? EInboxRewardsMessageClaimState::Claimed
                                                   : EInboxRewardsMessageClaimState::Unclaimed;
        Entry->Type = EInboxMessageType::Reward;
    } else {
        Entry->Type = EInboxMessageType::Announcement;
    }
    Entry->Id = message->GetId();
    Entry->Subject = FText::FromString(message->GetTitle());

    // A paragraph needs its picture: a message has as many as it has of both.
    const std::vector<FString> Texts = message->GetParagraphs();
    const std::vector<FString>& Icons = message->GetIconPaths();
    // Three texts with two icons give two paragraphs; the third text is dropped.
    for (size_t Index = 0; Index < std::min(Texts.size(), Icons.size()); ++Index) {
        auto* Paragraph = NewObject<UInboxParagraphData>(Entry);
        Paragraph->Text = FText::FromString(Texts[Index]);
        Paragraph->ImageRef = FStringAssetReference(Icons[Index]);
        Entry->Paragraphs.push_back(Paragraph);
    }
    return Entry;
}

UInboxMessageData* UInboxMenu::GetInboxMessageData(const FString& msgID) const {
    const int32 Index = GetInboxMessageIndex(msgID);
    return Index < 0 ? nullptr : Data->Messages[Index].Get();
}

// Ids are compared without regard to case and the first match wins. Returns -1 for an unknown id,
// and also before LoadMenuData has created the list.
int32 UInboxMenu::GetInboxMessageIndex(const FString& msgID) const {
    if (!Data) return -1;
    for (size_t Index = 0; Index < Data->Messages.size(); ++Index) {
        if (EqualsIgnoreCase(Data->Messages[Index]->Id, msgID)) return int32(Index);
    }
    return -1;
}

void UInboxMenu::UpdateMessageView(const FString& messageID) {
    // An id that is not in the list passes null on to the view.
    SetMessageViewData(GetInboxMessageData(messageID));
}

UBaseMessage* UInboxMenu::FindMessage(const FString& msgID) const {
    return mInboxManager ? mInboxManager->GetMessage(mInboxManager->FindMessageIndex(msgID)) : nullptr;
}

void UInboxMenu::TryMarkInboxMessageRead(const FString& msgID) {
    UBaseMessage* Message = FindMessage(msgID);
    // A message that was already viewed is not asked again, so opening it repeatedly performs one
    // action.
    if (Message && !Message->WasViewed()) Message->PerformAction(EMessageAction::View);
}

void UInboxMenu::TryClaimInboxMessageItems(const FString& msgID) {
    UBaseMessage* Message = FindMessage(msgID);
    if (Message && !Message->WasAccepted()) Message->PerformAction(EMessageAction::Accept);
}

void UInboxMenu::TryDeleteInboxMessage(const FString& msgID) {
    UBaseMessage* Message = FindMessage(msgID);
    // Refuses to delete while rewards are still waiting. Unclaimed rewards on a message not yet
    // accepted block it; once accepted, or without rewards, the message can go.
    if (Message && !(Message->HasUnclaimedRewards() && !Message->WasAccepted())) {
        Message->PerformAction(EMessageAction::Delete);
    }
}

void UInboxMenu::LoadMenuData() {
    // A fresh list for each load, so no entries are carried over. It is made before the profile is
    // looked at and therefore exists even when there is none.
    Data = NewObject<UInboxMenuData>(this);
    const UPlayerProfile* Profile = GetPlayerProfile();
    mInboxManager = Profile ? Profile->GetInboxManager() : nullptr;
    // What it lists is what the last sync brought: a message that the back end announced while realtime was down
    // comes with the next, and shows as it arrives.
    if (Profile) Profile->GetPushedStateRefresh()->Request();
    // Read once, so that all messages are judged at the same moment. Both ends of the window
    // count: a message that starts or ends exactly now is listed.
    const FDateTime Now = GetOrvexServerTime();
    if (mInboxManager) {
        for (UBaseMessage* Message : mInboxManager->GetMessages()) {
            if (!Message || Message->IsDeleted()) continue;
            if (Message->GetStartAt() <= Now && Now <= Message->GetEndAt())
                Data->Messages.push_back(CreateInboxMessageData(Message));
        }
    }
    // Reports success even without a profile or an inbox manager; the menu then opens with an
    // empty list.
    OnMenuDataReady(true);
}

void UInboxMenu::NativeConstruct() {
    Super::NativeConstruct();
    // Relies on LoadMenuData having set mInboxManager before the widget is constructed.
    if (mInboxManager) mInboxManager->m_inboxEvent.Add(this, &UInboxMenu::OnInboxEvent);
    PostAddedToViewport();
}

void UInboxMenu::OnRefreshOnlineDataComplete() {
    // Makes the widgets for entries that LoadMenuData only stored as data. Without Data the loop
    // runs over an empty list.
    for (UInboxMessageData* Entry : Data ? Data->Messages : std::vector<TObjectPtr<UInboxMessageData>>())
        AddInboxMessage(Entry);
    Super::OnRefreshOnlineDataComplete();
}

void UInboxMenu::OnInboxEvent(EInboxManagerEvent Event, UBaseMessage* Message) {
    // The sync events carry no message.
    if (!Message || !Data) return;
    const FString Id = Message->GetId();
    // Null for a message that is not listed, such as one that was outside its time window at
    // loading, hence the tests in the cases below.
    UInboxMessageData* Entry = GetInboxMessageData(Id);
    switch (Event) {
        case EInboxManagerEvent::MessageAdded: {
            // The list and the widget share this one entry, so later changes to it are made in a
            // single place.
            UInboxMessageData* Added = CreateInboxMessageData(Message);
            Data->Messages.push_back(Added);
            AddInboxMessage(Added);
            break;
        }
        case EInboxManagerEvent::MessageRemoved:
            DeleteInboxMessage(Id);
            // The entry is marked None and shown while it is still in the list. UpdateMessageView
            // finds it by id, so erasing it first would hand the view null instead of the marked
            // entry.
            if (Entry) Entry->Type = EInboxMessageType::None;
            UpdateMessageView(Id);
            if (const int32 Index = GetInboxMessageIndex(Id); Index >= 0)
                Data->Messages.erase(Data->Messages.begin() + Index);
            break;
        case EInboxManagerEvent::MessageViewed:
            MarkInboxMessageRead(Id);
            // Set before UpdateMessageView, which passes this same entry to the view.
            if (Entry) Entry->IsRead = true;
            UpdateMessageView(Id);
            break;
        case EInboxManagerEvent::MessageAccepted:
            ClaimInboxMessageItems(Id);
            if (Entry) Entry->ClaimState = EInboxRewardsMessageClaimState::Claimed;
            UpdateMessageView(Id);
            break;
        default: break;
    }
}

void UInboxMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    UPersistentMenu* Bar = GetMenuManager()->GetPersistentMenu();
    if (!Bar) return;
    // Both highlights are cleared first, so a target of EMT_None leaves neither on. Any other
    // target lights the home button, whichever menu it names.
    Bar->SetHomeButtonTutorialCTAState(false);
    Bar->SetBackButtonTutorialCTAState(false);
    if (TargetMenu != EMenuType::EMT_None) Bar->SetHomeButtonTutorialCTAState(true);
}
