/*
 * Runs the lobby chat: it joins a lobby, shows incoming lines, sends what the player types and
 * keeps the age of each line current. NativeConstruct subscribes to the lobby manager, and joins,
 * leaves and messages then arrive through those handlers. currentlyJoinedLobbyName ties them
 * together, as it decides which messages are shown and where typed text goes. The widgets for a
 * lobby choice and for a chat line take their data before or after they are placed in a parent,
 * and fill themselves in either case.
 */
#include "UI/Frontend/Menus/ChatMenu.h"

#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "Core/Strings.h"
#include "OnlineData/ChatMessageData.h"
#include "OnlineData/LobbyManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ProfanityGate.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Popups/PlayerIconPopup.h"
#include "UI/ScrollBox.h"

REFLECT(UChatLobbySelectionData) {
    FIELDS(Name, DisplayName);
}

REFLECT(UChatMenu) {
    FIELDS(ChatLobbySelectorBlueprint, currentlyJoinedLobbyName);
    FUNCTIONS(OnJoinLobby, OnLeaveLobby, TryJoinLobby, LeaveAllLobbies, OnUserTextCommitted, IsLocalUserMessage,
              UpdatePreviewMessage);
}

REFLECT(UChatLobbySelection) {
    FIELDS(Data);
    FUNCTIONS(SetData, GetName);
}

REFLECT(UDEPRECATED_ChatLobbyView) {
    FIELDS(ChatMessageBlueprint, mLog, mName);
    FUNCTIONS(SetReferences, AddChatMessage, GetName, SetName);
}

REFLECT(UChatMessage) {
    FIELDS(ProfilePopupBluePrint, Data);
    FUNCTIONS(SetData, SpawnProfilePopup);
}

namespace {

// Gives null when there is no game instance, which is why callers test the result.
ULobbyManager* GetLobbies() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    return Game ? Game->m_LobbyManager.Get() : nullptr;
}

}  // namespace

// ---- The chat

void UChatMenu::NativeConstruct() {
    Super::NativeConstruct();
    ULobbyManager* Lobbies = GetLobbies();
    if (!Lobbies) return;
    // The handlers are added before any lobby is joined below, so that OnJoinLobby also hears of
    // the join that this method starts.
    Lobbies->m_onChatMessageReceived.Add(this, &UChatMenu::OnMessageReceived);
    Lobbies->m_onChatMessageNotSent.Add(this, &UChatMenu::OnMessageNotSent);
    Lobbies->m_onLobbyJoined.Add(this, &UChatMenu::OnJoinLobby);
    Lobbies->m_onLobbyLeft.Add(this, &UChatMenu::OnLeaveLobby);
    // Null empties the preview until the first message arrives.
    UpdatePreviewMessage(nullptr);

    std::vector<TObjectPtr<UChatLobbySelectionData>> Choices;
    for (const FName& Id : Lobbies->GetLoadedLobbyIds()) {
        auto* Choice = NewObject<UChatLobbySelectionData>(this);
        Choice->Name = Id;
        Choice->DisplayName = FText::FromString(Id.ToString());
        Choices.push_back(Choice);
    }
    AddLobbies(Choices);

    const std::vector<FName> Joined = Lobbies->GetJoinedLobbyIds();
    if (Joined.empty()) {
        // With no lobby joined, the first loaded one is the default. Its name is not stored here;
        // OnJoinLobby does that once the join is reported.
        if (!Lobbies->GetLoadedLobbyIds().empty()) TryJoinLobby(Lobbies->GetLoadedLobbyIds().front());
        return;
    }
    // Back from a fight the lobby is still joined, and its lines must not be lost.
    currentlyJoinedLobbyName = Joined.front();
    for (const FName& Id : Joined) SetCurrentLobbyName(FText::FromString(Id.ToString()));
}

void UChatMenu::OnJoinLobby(FName lobbyName) {
    if (!currentlyJoinedLobbyName.IsNone()) ToggleLobbySubMenuVisibility(false);
    ULobbyManager* Lobbies = GetLobbies();
    // Keeps the player in one lobby: if A was joined and B has just been added, B becomes the
    // current one and A is left. The conditional yields a vector of its own, so LeaveLobby may
    // change the manager's list during the loop.
    for (const FName& Id : Lobbies ? Lobbies->GetJoinedLobbyIds() : std::vector<FName>()) {
        if (Id == lobbyName) {
            currentlyJoinedLobbyName = Id;
        } else {
            Lobbies->LeaveLobby(Id);
        }
    }
    SetCurrentLobbyName(FText::FromString(lobbyName.ToString()));
}

void UChatMenu::OnLeaveLobby(FName) {
    // The lobby's name is ignored, so any leave empties the log. On a switch from A to B, the old
    // lines go when A is left.
    RemoveAllMessages();
}

void UChatMenu::TryJoinLobby(FName lobbyName) {
    if (ULobbyManager* Lobbies = GetLobbies()) Lobbies->JoinLobby(lobbyName);
}

void UChatMenu::LeaveAllLobbies() {
    if (ULobbyManager* Lobbies = GetLobbies()) Lobbies->LeaveAllLobbies();
}

void UChatMenu::OnMessageReceived(FName Lobby, const FLobbyChatMessageInfo& Message) {
    // During a switch two lobbies can be joined at once, so lines from the one that is not current
    // are dropped.
    if (Lobby != currentlyJoinedLobbyName) return;
    UChatMessageData* Data = UChatMessageData::Create(this, Message);
    AddMessage(Data, IsLocalUserMessage(Data));
    UpdatePreviewMessage(Data);
}

void UChatMenu::OnMessageNotSent(FName Lobby, const FLobbyChatMessageInfo& Message) {
    if (Lobby != currentlyJoinedLobbyName) return;
    UChatMessageData* Data = UChatMessageData::Create(this, Message);
    // Set before the line is added, because a widget may read it as soon as it is filled. The line
    // counts as the player's own without an account check, and the preview stays as it was.
    Data->bNotSent = true;
    AddMessage(Data, true);
}

void UChatMenu::OnUserTextCommitted(const FText& Text, ETextCommit CommitMethod) {
    // Moving the focus away sends the text just as Enter does; other kinds of commit are ignored.
    if (CommitMethod != ETextCommit::OnEnter && CommitMethod != ETextCommit::OnUserMovedFocus) return;
    if (Trim(Text.ToString()).empty()) return;
    // Without a lobby the line would go nowhere; the player keeps what they typed.
    if (currentlyJoinedLobbyName.IsNone()) return;
    FilterProfanityIfEnabled(*UTalvornGameInstance::Get(), Text.ToString(),
                             {this, [this](const FString& Clean) {
                                  // An empty answer is a failed filter, not an empty line.
                                  ULobbyManager* Lobbies = GetLobbies();
                                  // Lobby and manager are tested afresh because either may have
                                  // changed since the text was committed; the line goes to the
                                  // lobby that is current now. The input is emptied only after the
                                  // send, so a failed filter leaves the typed text in place.
                                  if (Clean.empty() || currentlyJoinedLobbyName.IsNone() || !Lobbies) return;
                                  Lobbies->SendChatMessage(currentlyJoinedLobbyName, Clean);
                                  SetUserText(FText());
                              }});
}

bool UChatMenu::IsLocalUserMessage(UChatMessageData* messageData) const {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const UPlayerProfile* Profile = Game ? Game->GetPlayerProfile() : nullptr;
    // Account ids are compared without regard to case. Without a message or a profile the line
    // counts as someone else's.
    return messageData && Profile && EqualsIgnoreCase(messageData->SenderAcctID, Profile->GetAccountId());
}

void UChatMenu::UpdatePreviewMessage(UChatMessageData* previewMessageData) {
    if (!previewMessageData) {
        SetPreviewMessageName(FText());
        SetPreviewMessageText(FText());
        SetPreviewMessagePortrait(FStringAssetReference());
        SetPreviewMessageTime(FTimespan());
        return;
    }
    SetPreviewMessageName(FText::FromString(previewMessageData->SenderDisplayName));
    SetPreviewMessageText(FText::FromString(previewMessageData->Message));
    SetPreviewMessagePortrait(previewMessageData->PortraitRef);
    // This age is worked out once, when the preview is set, and no timer here renews it as
    // UChatMessage does for its lines.
    SetPreviewMessageTime(GetOrvexServerTime() - previewMessageData->ReceivedTime);
}

// ---- A lobby to choose

void UChatLobbySelection::SetData(UChatLobbySelectionData* InData) {
    Data = InData;
    // Before the widget has a parent the data is only stored, and NativeConstruct shows the name
    // later.
    if (Data && GetParent()) SetDisplayName(Data->DisplayName);
}

FName UChatLobbySelection::GetName() const {
    return Data ? Data->Name : FName();
}

void UChatLobbySelection::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) SetDisplayName(Data->DisplayName);
}

// ---- A line

void UChatMessage::SetData(UChatMessageData* InData) {
    Data = InData;
    // Data that arrives before the line has a parent waits for NativeConstruct; data that arrives
    // afterwards is drawn at once.
    if (Data && GetParent()) FillOut();
}

void UChatMessage::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UChatMessage::NativeDestruct() {
    // The timer belongs to the game instance, which outlives this widget, so it has to be cleared
    // here or it would keep running after the line is gone.
    if (UTalvornGameInstance* Game = UTalvornGameInstance::Get()) Game->GetTimerManager().ClearTimer(m_RefreshTimer);
    Super::NativeDestruct();
}

// Needs Data to be set, which both callers check. The time is drawn once directly because the
// timer first fires only after RefreshSeconds. A second call reuses the handle and so restarts the
// timer.
void UChatMessage::FillOut() {
    SetName(FText::FromString(Data->SenderDisplayName));
    UpdateTime();
    if (UTalvornGameInstance* Game = UTalvornGameInstance::Get()) {
        Game->GetTimerManager().SetTimer(m_RefreshTimer, this, &UChatMessage::UpdateTime, RefreshSeconds, true);
    }
    SetMessage(FText::FromString(Data->Message));
    SetPortrait(Data->PortraitRef);
}

void UChatMessage::UpdateTime() {
    if (!Data) return;
    // An unsent line gets its mark instead of an age, again on each tick.
    if (Data->bNotSent) return MarkNotSent();
    SetTime(GetOrvexServerTime() - Data->ReceivedTime);
}

void UChatMessage::SpawnProfilePopup() {
    UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    // Without a popup blueprint or a game instance no popup is made and the call has no effect.
    auto* Popup =
        ProfilePopupBluePrint && Game ? CreateWidget<UProfilePopup>(Game, ProfilePopupBluePrint.Get()) : nullptr;
    if (!Popup) return;
    // What the line tells of its sender; another player's profile shows no more than this.
    Popup->SetProfileData(
        std::make_shared<FProfilePopupData>(FProfilePopupData{.Name = Data ? Data->SenderDisplayName : FString()}));
    Game->GetPopupMgr()->AddPopupToQueue(Popup);
}

// ---- The old log

void UDEPRECATED_ChatLobbyView::AddChatMessage(const FString&, FDateTime, const FString&) {
    UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    auto* Line =
        ChatMessageBlueprint && Game && mLog ? CreateWidget<UChatMessage>(Game, ChatMessageBlueprint.Get()) : nullptr;
    if (!Line) return;
    mLog->AddChild(Line);
    // The line must already be a child of the log before the log can scroll to it.
    mLog->ScrollWidgetIntoView(Line, true);
}
