/*
 * Fills the inbox list row, the message body and its paragraphs from message data. Each widget
 * stores the data and fills out at once if it has a parent; otherwise NativeConstruct does it
 * later. Both paths check Data first, so FillOut can read it unchecked.
 */
#include "UI/Frontend/Components/InboxWidgets.h"

#include "Catalogue/ItemData.h"
#include "UI/Sprite.h"

REFLECT(UInboxListItem) {
    FIELDS(Data);
    FUNCTIONS(SetData, GetID, GetType, GetSubject);
}

REFLECT(UInboxMessage) {
    FIELDS(Data);
    FUNCTIONS(SetData, GetID, GetRewards);
}

REFLECT(UInboxAnnouncementMessage) {
    FUNCTIONS(GetImage);
}

REFLECT(UInboxRewardsMessage) {}

REFLECT(UInboxParagraph) {
    FIELDS(Data);
    FUNCTIONS(SetData);
}

// ---- The list's row

void UInboxListItem::SetData(UInboxMessageData* InData) {
    Data = InData;
    if (Data && GetParent()) FillOut();
}

void UInboxListItem::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UInboxListItem::FillOut() {
    SetType(Data->Type);
    SetSubject(Data->Subject);
    SetReadState(Data->IsRead);
}

// ---- The body

void UInboxMessage::SetData(UInboxMessageData* InData) {
    Data = InData;
    if (Data && GetParent()) FillOut();
}

std::vector<TObjectPtr<UItemData>> UInboxMessage::GetRewards() const {
    // Returns a copy of the list, which is empty without data.
    return Data ? Data->RewardItemData : std::vector<TObjectPtr<UItemData>>();
}

void UInboxMessage::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UInboxMessage::FillOut() {
    // The qualified names call this class's own versions, even if a derived class overrides them.
    UInboxMessage::SetSubject(Data->Subject);
    UInboxMessage::SetParagraphData(Data->Paragraphs);
    UInboxMessage::SetRewards(Data->RewardItemData);
    UInboxMessage::SetClaimState(Data->ClaimState);
}

void UInboxRewardsMessage::FillOut() {
    Super::FillOut();
    // The base fill has already run its own reward and claim steps by now.
    SetRewardsMessageRewards(Data->RewardItemData);
    SetRewardsMessageClaimState(Data->ClaimState);
}

// ---- A paragraph

void UInboxParagraph::SetData(UInboxParagraphData* InData) {
    Data = InData;
    if (Data && GetParent()) FillOut();
}

void UInboxParagraph::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UInboxParagraph::FillOut() {
    SetText(Data->Text);
    // Without a usable sprite the image is null and its size 0 by 0.
    auto* Sprite = Data->ImageRef.IsNull() ? nullptr : Cast<USprite>(Data->ImageRef.LoadObject());
    SetImage(Sprite, Sprite ? Sprite->GetSourceSize() : FVector2D(0, 0));
}
