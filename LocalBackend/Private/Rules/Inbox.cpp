#include "Rules/Inbox.h"

#include "Backend/Refusal.h"
#include "Rules/Player.h"

namespace {

const FJsonArray& AllMessages(FCall& Call) {
    return Call.Data("Inbox").AsArray();
}

/// A player's state of a message is made when they first see it.
FMessage MessageOf(FCall& Call, const FJsonValue& Definition) {
    const FDocument State = Call.Document("inbox")[Definition["Slug"].AsString()];
    if (!State.Exists()) {
        State["id"] = NewId();
        State["createdAt"] = Call.Now;
        State["updatedAt"] = Call.Now;
    }
    return {Definition, State};
}

}  // namespace

bool FMessage::IsRunning(const FCall& Call) const {
    const auto Start = FDateTime::ParseIso8601(Definition["StartAt"].AsString());
    const auto End = FDateTime::ParseIso8601(Definition["EndAt"].AsString());
    return Start && End && *Start <= Call.Now && Call.Now < *End;
}

FJsonObject FMessage::GetRecord(FCall& Call) const {
    const FString& Gift = Definition["Gift"].AsString();
    const FJsonValue& Table = FindRecord(Call.Data("GameData.LootTables"), "uniqueKey", Gift);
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
        {"m_broadcastMessageSlug", Definition["Slug"]},
        {"m_lootTableUniqueKey", Table.IsNull() ? FString() : Gift},
        {"m_lootTable", Table.IsNull() ? FJsonValue(FJsonObject()) : Table}};
    return {{"object_type_slug", "player_message"},   {"created_at", State["createdAt"].Get()},
            {"updated_at", State["updatedAt"].Get()}, {"id", State["id"].Get()},
            {"owner_id", Call.GetAccountId()},        {"server_data", std::move(Fields)}};
}

FJsonArray ListInbox(FCall& Call) {
    FJsonArray Records;
    for (const FJsonValue& Definition : AllMessages(Call)) {
        const FMessage Message = MessageOf(Call, Definition);
        if (Message.IsRunning(Call) && !Message.State["deleted"].Bool()) Records.push_back(Message.GetRecord(Call));
    }
    return Records;
}

FMessage FindMessage(FCall& Call, std::string_view Id) {
    for (const FJsonValue& Definition : AllMessages(Call)) {
        const FDocument State = Call.Document("inbox")[Definition["Slug"].AsString()];
        if (State.Exists() && State["id"].Text() == Id) return {Definition, State};
    }
    Refuse("There is no such message.", EServerError::InvalidData, HttpStatus::NotFound);
}
