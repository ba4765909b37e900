/*
 * Turns server records into messages of the matching kind and carries the player's actions on them
 * to the server. The default object of a kind compares the record's type, makes an instance, fills
 * it from JSON and lets Prepare build the reward lists or refuse the message. PerformAction sends
 * an accept, view or delete, and the reply is parsed into a response struct that belongs to the
 * kind, applied to the profile and the message, and then announced. A kind that overrides
 * ParseActionResponse must keep it matched with its ReadActionResponse, which casts to that
 * struct.
 */
#include "Progression/InboxMessages.h"

#include "App/TalvornGameInstance.h"
#include "Core/Strings.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ArenaManager.h"

REFLECT(FMessageObject) {
    FIELDS(object_type_slug, created_at, updated_at, id, owner_id, server_data);
}
REFLECT(FBaseMessageActionResponse) {
    FIELDS(m_messageObject, m_updatedPlayerProfile);
}
REFLECT(FArenaSeasonDailyRewardMessageActionResponse) {
    FIELDS(m_claimedRewards);
}
REFLECT(FArenaSeasonEndMessageActionResponse) {
    FIELDS(m_claimedRewards);
}
REFLECT(FCommunityMessageActionResponse) {
    FIELDS(m_claimedRewards);
}

REFLECT(UBaseMessage) {
    FIELDS(m_id, m_version, m_messageType, m_titleText, m_paragraphText, m_iconPaths, m_startAt, m_endAt, m_updatedAt,
           m_wasViewed, m_wasAccepted, m_isDeleted, m_broadcastMessageSlug);
}
REFLECT(UCommunityMessage) {
    FIELDS(m_lootTableUniqueKey, m_lootTable, m_unclaimedRewards, m_claimedRewards);
}
REFLECT(UArenaRewardMessage) {
    FIELDS(m_arenaSeasonTemplateUniqueKey, m_unclaimedRewards, m_claimedRewards, m_unclaimedRewardLists,
           m_claimedRewardLists);
}
REFLECT(UArenaSeasonDailyRewardMessage) {}
REFLECT(UArenaSeasonEndMessage) {}

namespace {

// Works for any container of reward pointers. The new list has the message as its outer.
template <class TRewards>
UReward_RewardList* MakeRewardList(const UBaseMessage* Message, const TRewards& Rewards) {
    auto* List = NewObject<UReward_RewardList>(Message);
    for (UReward* Reward : Rewards) List->Rewards.push_back(Reward);
    return List;
}

}  // namespace

// ---- Every message

UBaseMessage* UBaseMessage::TryCreateFromServerObject(UObject* Inbox, const FMessageObject& Record) const {
    if (GetKind() == EMessageType::Invalid) return nullptr;
    if (!EqualsIgnoreCase(Record.server_data["m_messageType"].AsString(), GetEnumValueName(GetKind()))) return nullptr;

    // GetClass is the run-time class of the prototype, so the default UCommunityMessage makes a
    // UCommunityMessage although the pointer has the base type.
    auto* Message = NewObject<UBaseMessage>(Inbox, GetClass());
    FillFromJson(*Message, Record.server_data);
    // Set after the fill, so that an m_id inside server_data cannot replace the record's own id.
    Message->m_id = Record.id;
    // Prepare reads the fields filled above, so it has to run last. When it returns false, the
    // record gives no message.
    return Message->Prepare() ? Message : nullptr;
}

FString UBaseMessage::ResolveLocalizedText(const FString& Text, bool* bFound) {
    // Text of exactly two parts is taken as a table and a key, as in "Inbox,Welcome". Empty parts
    // are kept, so "a,b," has three parts and is not looked up. An ordinary sentence with one
    // comma is looked up, and comes back unchanged if nothing is found.
    const std::vector<FString> Parts = Split(Text, ",", EEmptyParts::Keep);
    const FText Localized = Parts.size() == 2 ? GetGameText(FName(Parts[0]), FName(Parts[1])) : FText();
    if (bFound) *bFound = !Localized.IsEmpty();
    return Localized.IsEmpty() ? Text : Localized.ToString();
}

std::vector<FString> UBaseMessage::GetParagraphs() const {
    std::vector<FString> Paragraphs;
    for (const FString& Text : m_paragraphText) Paragraphs.push_back(ResolveLocalizedText(Text));
    return Paragraphs;
}

bool UBaseMessage::PerformAction(EMessageAction Action) {
    // An action that has already been done selects no function, so accepting an accepted message
    // returns false without a request.
    const char* Function = Action == EMessageAction::Accept && !m_wasAccepted ? "message_action_accept"
                           : Action == EMessageAction::View && !m_wasViewed   ? "message_action_view"
                           : Action == EMessageAction::Delete && !m_isDeleted ? "message_action_delete"
                                                                              : nullptr;
    if (!Function || m_pendingAction != EMessageAction::None) return false;

    // Set before the call goes out, so a second tap is refused until OnActionResponse clears it.
    m_pendingAction = Action;
    // A sync may drop the message meanwhile, so the call keeps it for as long as its inbox lives.
    const auto OnReply = [Self = TObjectPtr<UBaseMessage>(this), Action](const FOrvexResponse& Response) {
        Self->OnActionResponse(Action, Response);
    };
    UOrvexIntegration::Get().InvokeServerCodePut(Function, FJsonObject{{"messageId", m_id}}, {GetOuter(), OnReply});
    // True means only that the request was sent. Success shows later as an event, and failure
    // raises none.
    return true;
}

void UBaseMessage::OnActionResponse(EMessageAction Action, const FOrvexResponse& Response) {
    // Cleared on failure too, so that the player can try again.
    m_pendingAction = EMessageAction::None;
    if (!Response.IsSuccess()) return;

    const std::shared_ptr<FBaseMessageActionResponse> Reply = ParseActionResponse(Response);
    // Applied before the broadcast, so that listeners already find the new flags and rewards in
    // the message.
    ApplyActionResponse(Response, Reply.get());
    m_messageEvent.Broadcast(Action == EMessageAction::Accept ? EMessageEvent::Accepted
                             : Action == EMessageAction::View ? EMessageEvent::Viewed
                                                              : EMessageEvent::Deleted,
                             this);
}

std::shared_ptr<FBaseMessageActionResponse> UBaseMessage::ParseActionResponse(const FOrvexResponse& Response) const {
    return MakeActionResponse<FBaseMessageActionResponse>(Response);
}

void UBaseMessage::ApplyActionResponse(const FOrvexResponse& Response, const FBaseMessageActionResponse* Reply) {
    // Without a parsed reply the profile and message stay as they are, yet OnActionResponse still
    // broadcasts.
    if (!Reply) return;
    if (auto* Profile = GetTypedOuter<UPlayerProfile>(); Profile && Reply->m_updatedPlayerProfile.IsObject()) {
        UOrvexIntegration::ApplyProfileResponse(Profile, Response, "m_updatedPlayerProfile");
    }
    ReadActionResponse(*Reply);
}

void UBaseMessage::ReadActionResponse(const FBaseMessageActionResponse& Reply) {
    FJsonObject CommonFields;
    for (const auto& [Key, Value] : Reply.m_messageObject.server_data.AsObject()) {
        // Lets through only fields known to the base class: m_wasViewed is copied, while
        // m_unclaimedRewards, which subclasses declare, is not. The id stays because later actions
        // are sent with it and rebuilds match messages by it.
        if (UBaseMessage::StaticClass()->FindField(Key) && !EqualsIgnoreCase(Key, "m_id")) CommonFields.Set(Key, Value);
    }
    FillFromJson(*this, CommonFields);
}

// ---- Community messages

bool UCommunityMessage::Prepare() {
    // Without a loot table key the list is null, not an empty list.
    m_unclaimedRewards = m_lootTableUniqueKey.empty() ? nullptr : MakeRewardList(this, m_lootTable.Rewards);
    return true;
}

std::shared_ptr<FBaseMessageActionResponse> UCommunityMessage::ParseActionResponse(
    const FOrvexResponse& Response) const {
    return MakeActionResponse<FCommunityMessageActionResponse>(Response);
}

void UCommunityMessage::ReadActionResponse(const FBaseMessageActionResponse& Reply) {
    Super::ReadActionResponse(Reply);
    // The cast holds because ParseActionResponse above creates this very struct. Change the two
    // together.
    m_claimedRewards = static_cast<const FCommunityMessageActionResponse&>(Reply).m_claimedRewards;
}

// ---- Arena rewards

bool UArenaRewardMessage::Prepare() {
    const auto* Profile = GetTypedOuter<UPlayerProfile>();
    const UOnlineGameDataManager* GameData = Profile ? Profile->GetOnlineGameDataManager() : nullptr;
    // Refusing here keeps arena messages out of the inbox while arena mode is disabled or the game
    // data is absent. The setting is read when the message is created, so a later change shows at
    // the next rebuild.
    if (!GameData || GameData->GetOrvexEnvironment().DisableArenaMode) return false;

    m_unclaimedRewardLists = MakeRewardList(this, m_unclaimedRewards);
    // Covers messages that were accepted before they were loaded. Those accepted afterwards get
    // their list from TakeClaimedRewards.
    if (WasAccepted()) m_claimedRewardLists = MakeRewardList(this, m_claimedRewards);
    return true;
}

void UArenaRewardMessage::TakeClaimedRewards(const FResolvedRewards& Rewards) {
    m_claimedRewards = Rewards;
    m_claimedRewardLists = MakeRewardList(this, m_claimedRewards);
}

std::shared_ptr<FBaseMessageActionResponse> UArenaSeasonDailyRewardMessage::ParseActionResponse(
    const FOrvexResponse& Response) const {
    return MakeActionResponse<FArenaSeasonDailyRewardMessageActionResponse>(Response);
}

void UArenaSeasonDailyRewardMessage::ReadActionResponse(const FBaseMessageActionResponse& Reply) {
    Super::ReadActionResponse(Reply);
    // Relies on the struct type chosen in ParseActionResponse above, as the season end message
    // does with its own.
    TakeClaimedRewards(static_cast<const FArenaSeasonDailyRewardMessageActionResponse&>(Reply).m_claimedRewards);
}

std::shared_ptr<FBaseMessageActionResponse> UArenaSeasonEndMessage::ParseActionResponse(
    const FOrvexResponse& Response) const {
    return MakeActionResponse<FArenaSeasonEndMessageActionResponse>(Response);
}

void UArenaSeasonEndMessage::ReadActionResponse(const FBaseMessageActionResponse& Reply) {
    Super::ReadActionResponse(Reply);
    TakeClaimedRewards(static_cast<const FArenaSeasonEndMessageActionResponse&>(Reply).m_claimedRewards);
}

FString UArenaSeasonDailyRewardMessage::GetTitle() const {
    // A fixed game text, whatever m_titleText the server sent.
    return GetGameText("InboxMessages", "ClaimDailySeasonRewards").ToString();
}

bool UArenaSeasonEndMessage::Prepare() {
    // The base check must come first: it establishes that the profile exists, which the next line
    // uses without a test. A season whose template is not found drops the message.
    return Super::Prepare() &&
           GetTypedOuter<UPlayerProfile>()->GetArenaManager()->FindArenaSeasonTemplate(m_arenaSeasonTemplateUniqueKey);
}
