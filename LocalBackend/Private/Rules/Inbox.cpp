#include "Rules/Inbox.h"

#include "Backend/Refusal.h"
#include "Rules/ArenaRewards.h"
#include "Rules/Player.h"

namespace {

const FJsonArray& AllMessages(FCall& Call) {
    return Call.Data("Inbox").AsArray();
}

/// Whether the player's state of a message that comes back with each run of a cycle (its `Run`, a number) is that of
/// an earlier run, which the message of this run does not share. A clock set back to an earlier run finds the later
/// run's state, so that no gift is claimed twice.
bool IsOfAnEarlierRun(const FJsonValue& Definition, const FDocument& State) {
    const FJsonValue& Run = Definition["Run"];
    if (Run.IsNull()) return false;
    if (State["run"].Exists()) return State["run"].Int() < Run.AsInteger();
    // A state kept before the runs were told apart is that of the run under way when it was made.
    return State["createdAt"].Date() < FDateTime::ParseIso8601(Definition["StartAt"].AsString()).value_or(FDateTime());
}

/// A player's state of a message is made when they first see it, and made anew for each run of one that comes back:
/// each run's is a message of its own, under an id of its own, that pays its gift once.
FMessage MessageOf(FCall& Call, const FJsonValue& Definition) {
    FDocument State = Call.Document("inbox")[Definition["Slug"].AsString()];
    if (!State.Exists() || IsOfAnEarlierRun(Definition, State)) {
        State = FJsonObject{{"id", NewId()}, {"createdAt", Call.Now.ToIso8601()}, {"updatedAt", Call.Now.ToIso8601()}};
        if (!Definition["Run"].IsNull()) State["run"] = Definition["Run"];
    }
    return {Definition, State};
}

}  // namespace

bool FMessage::IsRunning(const FCall& Call) const {
    const auto Start = FDateTime::ParseIso8601(Definition["StartAt"].AsString());
    const auto End = FDateTime::ParseIso8601(Definition["EndAt"].AsString());
    return Start && End && *Start <= Call.Now && Call.Now < *End;
}

bool FMessage::PaysItsRewards() const {
    return Definition["Rewards"].IsArray();
}

FJsonObject FMessage::GetRecord(FCall& Call) const {
    FJsonObject Fields{
        {"m_version", "1"},
        {"m_messageType", Definition["Type"].AsString().empty() ? "CommunityMessage" : Definition["Type"].AsString()},
        {"m_titleText", Definition["Title"]},
        {"m_paragraphText", Definition["Paragraphs"].AsArray()},
        {"m_iconPaths", Definition["Icons"].AsArray()},
        {"m_startAt", Definition["StartAt"]},
        {"m_endAt", Definition["EndAt"]},
        {"m_updatedAt", State["updatedAt"].Get()},
        {"m_wasViewed", State["viewed"].Bool()},
        {"m_wasAccepted", State["accepted"].Bool()},
        {"m_isDeleted", State["deleted"].Bool()},
        {"m_broadcastMessageSlug", Definition["Slug"]}};
    if (PaysItsRewards()) {
        Fields.Set("m_arenaSeasonTemplateUniqueKey", Definition["Template"]);
        Fields.Set("m_unclaimedRewards", Definition["Rewards"]);
        Fields.Set("m_claimedRewards", State["claimed"].Get().IsArray() ? State["claimed"].Get() : FJsonArray());
    } else {
        const FString& Gift = Definition["Gift"].AsString();
        const FJsonValue& Table = FindRecord(Call.Data("GameData.LootTables"), "uniqueKey", Gift);
        Fields.Set("m_lootTableUniqueKey", Table.IsNull() ? FString() : Gift);
        Fields.Set("m_lootTable", Table.IsNull() ? FJsonValue(FJsonObject()) : Table);
    }
    return {{"object_type_slug", "player_message"},   {"created_at", State["createdAt"].Get()},
            {"updated_at", State["updatedAt"].Get()}, {"id", State["id"].Get()},
            {"owner_id", Call.GetAccountId()},        {"server_data", std::move(Fields)}};
}

FJsonArray ListInbox(FCall& Call) {
    FJsonArray Records;
    const auto List = [&](const FMessage& Message) {
        if (Message.IsRunning(Call) && !Message.State["deleted"].Bool()) Records.push_back(Message.GetRecord(Call));
    };
    for (const FJsonValue& Definition : AllMessages(Call)) List(MessageOf(Call, Definition));
    for (const FDocument& Sent : ArenaMessages(Call).Children()) List({Sent.Get(), Sent});
    return Records;
}

FMessage FindMessage(FCall& Call, std::string_view Id) {
    // Only the state of a message's run that the player has been shown holds an id that they can name: none is made
    // here for the others.
    for (const FJsonValue& Definition : AllMessages(Call)) {
        const FDocument State = Call.Document("inbox")[Definition["Slug"].AsString()];
        if (State.Exists() && !IsOfAnEarlierRun(Definition, State) && State["id"].Text() == Id)
            return {Definition, State};
    }
    if (const FDocument Sent = ArenaMessages(Call).FindBy("id", Id); Sent.Exists()) return {Sent.Get(), Sent};
    Refuse("There is no such message.", EServerError::InvalidData, HttpStatus::NotFound);
}
