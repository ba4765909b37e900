#pragma once

#include "Catalogue/UnresolvedRewards.h"
#include "OrvexResponse.h"
#include "Profile/Records/EconomyRecords.h"
#include "Progression/ServerReplies.h"

#include <memory>

DECLARE_ENUM(EMessageType, Invalid, CommunityMessage, ArenaSeasonEndMessage, ArenaSeasonDailyRewardMessage, MAX);
DECLARE_ENUM(EMessageAction, None, Accept, View, Delete);
DECLARE_ENUM(EMessageEvent, Accepted, Viewed, Deleted);

/// A message as the back end stores it.
struct FMessageObject {
    DECLARE_STRUCT(FMessageObject)
    FString object_type_slug;
    FDateTime created_at;
    FDateTime updated_at;
    FString id;
    FString owner_id;
    /// Its keys are the names of the message's fields.
    FJsonValue server_data;
};

/// The reply to an action on a message. Each kind of message reads its own.
struct FBaseMessageActionResponse {
    DECLARE_STRUCT(FBaseMessageActionResponse)
    // Taken from the response, not from its JSON.
    EOrvexResult Result = EOrvexResult::Unspecified;
    FString ResponseText;

    FMessageObject m_messageObject;
    FJsonValue m_updatedPlayerProfile;
};

struct FArenaSeasonDailyRewardMessageActionResponse : FBaseMessageActionResponse {
    DECLARE_STRUCT(FArenaSeasonDailyRewardMessageActionResponse, FBaseMessageActionResponse)
    FResolvedRewards m_claimedRewards;
};

struct FArenaSeasonEndMessageActionResponse : FBaseMessageActionResponse {
    DECLARE_STRUCT(FArenaSeasonEndMessageActionResponse, FBaseMessageActionResponse)
    FResolvedRewards m_claimedRewards;
};

struct FCommunityMessageActionResponse : FBaseMessageActionResponse {
    DECLARE_STRUCT(FCommunityMessageActionResponse, FBaseMessageActionResponse)
    TObjectPtr<UResolvedReward> m_claimedRewards;
};

/// A message of the inbox. Its flags are the back end's, and change only through the reply to an action.
class UBaseMessage : public UObject {
    DECLARE_CLASS(UBaseMessage, UObject)
public:
    /// For asking the default object of each kind. Null unless the record is a message of that kind that can be shown.
    virtual UBaseMessage* TryCreateFromServerObject(UObject* Inbox, const FMessageObject& Record) const;
    /// "Table,Key" stands for that text of the game. Anything else stands for itself.
    static FString ResolveLocalizedText(const FString& Text, bool* bFound = nullptr);

    /// False, with nothing sent, while another action is under way and for one that is done already.
    bool PerformAction(EMessageAction Action);

    const FString& GetId() const { return m_id; }
    virtual FString GetTitle() const { return ResolveLocalizedText(m_titleText); }
    std::vector<FString> GetParagraphs() const;
    const std::vector<FString>& GetIconPaths() const { return m_iconPaths; }
    FDateTime GetStartAt() const { return m_startAt; }
    FDateTime GetEndAt() const { return m_endAt; }
    bool WasViewed() const { return m_wasViewed; }
    bool WasAccepted() const { return m_wasAccepted; }
    bool IsDeleted() const { return m_isDeleted; }

    /// Whether the message came with rewards; WasAccepted tells whether the player has taken them.
    virtual bool HasUnclaimedRewards() const { return false; }
    virtual UReward* GetUnclaimedRewards() const { return nullptr; }
    virtual UReward* GetClaimedRewards() const { return nullptr; }

    TEvent<EMessageEvent, UBaseMessage*> m_messageEvent;

protected:
    virtual EMessageType GetKind() const { return EMessageType::Invalid; }
    /// Completes a message that has been filled from its record. False drops it.
    virtual bool Prepare() { return true; }

    /// The reply in the struct of this kind of message.
    virtual std::shared_ptr<FBaseMessageActionResponse> ParseActionResponse(const FOrvexResponse& Response) const;
    /// Takes the back end's new state of the message, and the rewards that the action granted.
    virtual void ReadActionResponse(const FBaseMessageActionResponse& Reply);

    /// Fills the reply's own members, then its header.
    template <class TReply>
    static std::shared_ptr<FBaseMessageActionResponse> MakeActionResponse(const FOrvexResponse& Response) {
        auto Reply = std::make_shared<TReply>(FromJson<TReply>(Response.GetJsonValue().AsObject()));
        Reply->Result = Response.Result;
        Reply->ResponseText = Response.GetJson();
        return Reply;
    }

private:
    void OnActionResponse(EMessageAction Action, const FOrvexResponse& Response);
    void ApplyActionResponse(const FOrvexResponse& Response, const FBaseMessageActionResponse* Reply);

    FString m_id;
    FString m_version;
    EMessageType m_messageType = EMessageType::Invalid;
    FString m_titleText;
    std::vector<FString> m_paragraphText;
    std::vector<FString> m_iconPaths;
    FDateTime m_startAt;
    FDateTime m_endAt;
    FDateTime m_updatedAt;
    bool m_wasViewed = false;
    bool m_wasAccepted = false;
    bool m_isDeleted = false;
    FString m_broadcastMessageSlug;
    EMessageAction m_pendingAction = EMessageAction::None;
};

/// News for every player, perhaps with a gift.
class UCommunityMessage : public UBaseMessage {
    DECLARE_CLASS(UCommunityMessage, UBaseMessage)
public:
    bool HasUnclaimedRewards() const override { return m_unclaimedRewards && !m_unclaimedRewards->Rewards.empty(); }
    UReward* GetUnclaimedRewards() const override { return m_unclaimedRewards; }
    UReward* GetClaimedRewards() const override { return m_claimedRewards; }

protected:
    EMessageType GetKind() const override { return EMessageType::CommunityMessage; }
    bool Prepare() override;
    std::shared_ptr<FBaseMessageActionResponse> ParseActionResponse(const FOrvexResponse& Response) const override;
    void ReadActionResponse(const FBaseMessageActionResponse& Reply) override;

private:
    /// Empty for a message without a gift, whatever the table holds.
    FString m_lootTableUniqueKey;
    FLootTable m_lootTable;
    TObjectPtr<UReward_RewardList> m_unclaimedRewards;
    TObjectPtr<UResolvedReward> m_claimedRewards;
};

/// Rewards for the player's standing in an arena season. None is shown while the arena is switched off.
class UArenaRewardMessage : public UBaseMessage {
    DECLARE_CLASS(UArenaRewardMessage, UBaseMessage)
public:
    bool HasUnclaimedRewards() const override { return !m_unclaimedRewards.empty() && m_unclaimedRewardLists; }
    UReward* GetUnclaimedRewards() const override { return m_unclaimedRewardLists; }
    UReward* GetClaimedRewards() const override { return m_claimedRewardLists; }

    FString m_arenaSeasonTemplateUniqueKey;

protected:
    bool Prepare() override;
    /// The rewards that the reply says were granted.
    void TakeClaimedRewards(const FResolvedRewards& Rewards);

private:
    FResolvedRewards m_unclaimedRewards;
    FResolvedRewards m_claimedRewards;
    TObjectPtr<UReward_RewardList> m_unclaimedRewardLists;
    TObjectPtr<UReward_RewardList> m_claimedRewardLists;
};

class UArenaSeasonDailyRewardMessage : public UArenaRewardMessage {
    DECLARE_CLASS(UArenaSeasonDailyRewardMessage, UArenaRewardMessage)
public:
    FString GetTitle() const override;

protected:
    EMessageType GetKind() const override { return EMessageType::ArenaSeasonDailyRewardMessage; }
    std::shared_ptr<FBaseMessageActionResponse> ParseActionResponse(const FOrvexResponse& Response) const override;
    void ReadActionResponse(const FBaseMessageActionResponse& Reply) override;
};

/// Shown only when the game data has its season's template.
class UArenaSeasonEndMessage : public UArenaRewardMessage {
    DECLARE_CLASS(UArenaSeasonEndMessage, UArenaRewardMessage)
protected:
    EMessageType GetKind() const override { return EMessageType::ArenaSeasonEndMessage; }
    bool Prepare() override;
    std::shared_ptr<FBaseMessageActionResponse> ParseActionResponse(const FOrvexResponse& Response) const override;
    void ReadActionResponse(const FBaseMessageActionResponse& Reply) override;
};
