#pragma once

#include "UI/Frontend/Components/ComponentBase.h"
#include "UI/Frontend/Menus/InboxMenu.h"

class UTexture2D;

/// A message's row in the inbox's list.
class UInboxListItem : public UComponentBase {
    DECLARE_CLASS(UInboxListItem, UComponentBase)
public:
    void SetData(UInboxMessageData* InData);
    // Empty values without data.
    FString GetID() const { return Data ? Data->Id : FString(); }
    EInboxMessageType GetType() const { return Data ? Data->Type : EInboxMessageType::None; }
    FText GetSubject() const { return Data ? Data->Subject : FText(); }

    SCRIPT_EVENT(SetType, void(EInboxMessageType type));
    SCRIPT_EVENT(SetSubject, void(FText subject));
    SCRIPT_EVENT(SetReadState, void(bool isRead));
    SCRIPT_EVENT(OnSelected, void());
    SCRIPT_EVENT(OnDeselected, void());

    TObjectPtr<UInboxMessageData> Data;

protected:
    void NativeConstruct() override;

private:
    void FillOut();
};

/// The body of the message that is open.
class UInboxMessage : public UComponentBase {
    DECLARE_CLASS(UInboxMessage, UComponentBase)
public:
    void SetData(UInboxMessageData* InData);
    FString GetID() const { return Data ? Data->Id : FString(); }
    std::vector<TObjectPtr<UItemData>> GetRewards() const;

    SCRIPT_EVENT(SetSubject, void(FText subject));
    SCRIPT_EVENT(SetParagraphData, void(std::vector<TObjectPtr<UInboxParagraphData>> paragraphs));
    SCRIPT_EVENT(SetRewards, void(std::vector<TObjectPtr<UItemData>> rewards));
    SCRIPT_EVENT(SetClaimState, void(EInboxRewardsMessageClaimState claimState));
    SCRIPT_EVENT(SetParagraphs, void(std::vector<FText> paragraphs));
    SCRIPT_EVENT(SetImages, void(std::vector<TObjectPtr<UTexture2D>> images));

protected:
    void NativeConstruct() override;
    virtual void FillOut();

    TObjectPtr<UInboxMessageData> Data;
};

class UInboxAnnouncementMessage : public UInboxMessage {
    DECLARE_CLASS(UInboxAnnouncementMessage, UInboxMessage)
public:
    /// An announcement has no picture of its own; its paragraphs have theirs.
    UTexture2D* GetImage() const { return nullptr; }

    SCRIPT_EVENT(SetImage, void(UTexture2D* image));
};

/// Raises the gift's events twice: as any message, and as its own.
class UInboxRewardsMessage : public UInboxMessage {
    DECLARE_CLASS(UInboxRewardsMessage, UInboxMessage)
public:
    SCRIPT_EVENT(SetRewardsMessageRewards, void(std::vector<TObjectPtr<UItemData>> rewards));
    SCRIPT_EVENT(SetRewardsMessageClaimState, void(EInboxRewardsMessageClaimState claimState));

protected:
    void FillOut() override;
};

/// One paragraph: its text, and its picture, a part of a texture, at the size of that part.
class UInboxParagraph : public UComponentBase {
    DECLARE_CLASS(UInboxParagraph, UComponentBase)
public:
    void SetData(UInboxParagraphData* InData);

    SCRIPT_EVENT(SetText, void(FText text));
    /// No object and a zero size when the picture is missing or no part of a texture.
    SCRIPT_EVENT(SetImage, void(UObject* image, FVector2D size));

    TObjectPtr<UInboxParagraphData> Data;

protected:
    void NativeConstruct() override;

private:
    void FillOut();
};
