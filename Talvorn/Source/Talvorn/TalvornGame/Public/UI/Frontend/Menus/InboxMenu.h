#pragma once

#include "Progression/InboxManager.h"
#include "UI/Framework/MenuBase.h"

class UBaseMessage;
class UItemData;

DECLARE_ENUM(EInboxMessageType, None, Announcement, Reward);
DECLARE_ENUM(EInboxRewardsMessageClaimState, Unclaimed, Claimed);

/// One paragraph of a message, with its picture.
class UInboxParagraphData : public UObject {
    DECLARE_CLASS(UInboxParagraphData, UObject)
public:
    FText Text;
    FStringAssetReference ImageRef;
};

/// A message as the inbox shows it.
class UInboxMessageData : public UObject {
    DECLARE_CLASS(UInboxMessageData, UObject)
public:
    FString Id;
    FText Subject;
    std::vector<TObjectPtr<UInboxParagraphData>> Paragraphs;
    EInboxMessageType Type = EInboxMessageType::None;
    std::vector<TObjectPtr<UItemData>> RewardItemData;
    EInboxRewardsMessageClaimState ClaimState = EInboxRewardsMessageClaimState::Unclaimed;
    bool IsRead = false;
};

class UInboxAnnouncementMessageData : public UInboxMessageData {
    DECLARE_CLASS(UInboxAnnouncementMessageData, UInboxMessageData)
public:
    UInboxAnnouncementMessageData() { Type = EInboxMessageType::Announcement; }
};

class UInboxRewardMessageData : public UInboxMessageData {
    DECLARE_CLASS(UInboxRewardMessageData, UInboxMessageData)
public:
    UInboxRewardMessageData() { Type = EInboxMessageType::Reward; }
};

class UInboxMenuData : public UObject {
    DECLARE_CLASS(UInboxMenuData, UObject)
public:
    std::vector<TObjectPtr<UInboxMessageData>> Messages;
};

/// The player's messages: read, claim their gifts, delete them. It shows what the inbox manager holds, and follows
/// its events while open; the actions are the messages' own. Ids compare without case.
class UInboxMenu : public UMenuBase {
    DECLARE_CLASS(UInboxMenu, UMenuBase)
public:
    UInboxMessageData* CreateInboxMessageData(UBaseMessage* message);
    UInboxMessageData* GetInboxMessageData(const FString& msgID) const;
    int32 GetInboxMessageIndex(const FString& msgID) const;
    void UpdateMessageView(const FString& messageID);
    void TryMarkInboxMessageRead(const FString& msgID);
    void TryClaimInboxMessageItems(const FString& msgID);
    /// Keeps a gift that is still to be claimed.
    void TryDeleteInboxMessage(const FString& msgID);

    SCRIPT_EVENT(AddInboxMessage, void(UInboxMessageData* data));
    SCRIPT_EVENT(SetMessageViewData, void(UInboxMessageData* data));
    SCRIPT_EVENT(MarkInboxMessageRead, void(FString msgID));
    SCRIPT_EVENT(ClaimInboxMessageItems, void(FString msgID));
    SCRIPT_EVENT(DeleteInboxMessage, void(FString msgID));

    TObjectPtr<UInboxManager> mInboxManager;
    TObjectPtr<UInboxMenuData> Data;

protected:
    void LoadMenuData() override;
    void NativeConstruct() override;
    void OnRefreshOnlineDataComplete() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;

private:
    void OnInboxEvent(EInboxManagerEvent Event, UBaseMessage* Message);
    UBaseMessage* FindMessage(const FString& msgID) const;
};
