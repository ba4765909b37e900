#pragma once

#include "Core/TimerManager.h"
#include "UI/EditableText.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UChatMessageData;
class UScrollBox;
class UProfilePopup;
class UTexture2D;
struct FLobbyChatMessageInfo;

/// A chat lobby that the player may choose.
class UChatLobbySelectionData : public UObject {
    DECLARE_CLASS(UChatLobbySelectionData, UObject)
public:
    FName Name;
    FText DisplayName;
};

/// The global chat, in the top bar of the main menu: one joined lobby, its lines with a preview of the latest, and
/// what the player types, which passes the profanity filter first. It works from its construction on.
class UChatMenu : public UUserWidget {
    DECLARE_CLASS(UChatMenu, UUserWidget)
public:
    void OnJoinLobby(FName lobbyName);
    void OnLeaveLobby(FName lobbyName);
    void TryJoinLobby(FName lobbyName);
    void LeaveAllLobbies();
    /// Sends nothing, and keeps the text, while no lobby is current or the filter failed.
    void OnUserTextCommitted(const FText& Text, ETextCommit CommitMethod);
    bool IsLocalUserMessage(UChatMessageData* messageData) const;
    void UpdatePreviewMessage(UChatMessageData* previewMessageData);

    SCRIPT_EVENT(AddLobbies, void(std::vector<TObjectPtr<UChatLobbySelectionData>> lobbies));
    SCRIPT_EVENT(AddMessage, void(UChatMessageData* messageData, bool isLocalUserMessage));
    SCRIPT_EVENT(RemoveAllMessages, void());
    SCRIPT_EVENT(SetCurrentLobbyName, void(FText name));
    SCRIPT_EVENT(SetPreviewMessageName, void(FText name));
    SCRIPT_EVENT(SetPreviewMessageText, void(FText message));
    SCRIPT_EVENT(SetPreviewMessagePortrait, void(FStringAssetReference portraitRef));
    SCRIPT_EVENT(SetPreviewMessageTime, void(FTimespan time));
    SCRIPT_EVENT(SetUserText, void(FText text));
    SCRIPT_EVENT(ToggleLobbySubMenuVisibility, void(bool bInstant));
    // For the script alone.
    SCRIPT_EVENT(AddLobby, void(UChatLobbySelectionData* lobby));
    SCRIPT_EVENT(AddMessages, void());
    SCRIPT_EVENT(RemoveLobby, void(FName lobby));
    SCRIPT_EVENT(HideChatLog, void());
    SCRIPT_EVENT(ShowChatLog, void());
    SCRIPT_EVENT(ToggleChatLogVisibility, void());
    SCRIPT_EVENT(HideLobbySubMenu, void());
    SCRIPT_EVENT(ShowLobbySubMenu, void());

    TSubclassOf<UUserWidget> ChatLobbySelectorBlueprint;
    FName currentlyJoinedLobbyName;

protected:
    void NativeConstruct() override;

private:
    void OnMessageReceived(FName Lobby, const FLobbyChatMessageInfo& Message);
    /// The player's own line, which the server refused, joins the log marked; the preview keeps what others saw.
    void OnMessageNotSent(FName Lobby, const FLobbyChatMessageInfo& Message);
};

/// A lobby in the chat's list.
class UChatLobbySelection : public UComponentBase {
    DECLARE_CLASS(UChatLobbySelection, UComponentBase)
public:
    void SetData(UChatLobbySelectionData* InData);
    /// None without data.
    FName GetName() const;

    SCRIPT_EVENT(SetDisplayName, void(FText name));

    TObjectPtr<UChatLobbySelectionData> Data;

protected:
    void NativeConstruct() override;
};

/// A line of the chat, with how long ago it was said, kept up to date each minute.
class UChatMessage : public UComponentBase {
    DECLARE_CLASS(UChatMessage, UComponentBase)
public:
    static constexpr float RefreshSeconds = 60;

    void SetData(UChatMessageData* InData);
    /// The sender's card, which shows their name.
    void SpawnProfilePopup();

    SCRIPT_EVENT(SetName, void(FText name));
    SCRIPT_EVENT(SetMessage, void(FText message));
    SCRIPT_EVENT(SetTime, void(FTimespan time));
    SCRIPT_EVENT(SetPortrait, void(FStringAssetReference portrait));
    /// For a line that the server refused, in place of its time.
    SCRIPT_EVENT(MarkNotSent, void());

    TSubclassOf<UProfilePopup> ProfilePopupBluePrint;
    TObjectPtr<UChatMessageData> Data;

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;

private:
    void FillOut();
    void UpdateTime();

    FTimerHandle m_RefreshTimer;
};

/// The chat log of an earlier design, kept for the layouts that may still name it; none does. It adds an empty line
/// whatever it is told.
class UDEPRECATED_ChatLobbyView : public UUserWidget {
    DECLARE_CLASS(UDEPRECATED_ChatLobbyView, UUserWidget)
public:
    void SetReferences(UScrollBox* log) { mLog = log; }
    void AddChatMessage(const FString& senderAcctID, FDateTime time, const FString& message);
    FName GetName() const { return mName; }
    void SetName(FName Name) { mName = Name; }

    TSubclassOf<UChatMessage> ChatMessageBlueprint;
    TObjectPtr<UScrollBox> mLog;
    FName mName;
};
