// Hands out the sample game data, as the difference from what a client already holds.

#include <set>

#include "Resources/Records.h"
#include "Rules/GameRecords.h"
#include "Rules/Promotions.h"
#include "ServerFunction.h"

namespace {

/// A table of sample data is a record's "data", unless it has a "unique_key" and so is a whole record.
FJsonObject AsRecord(const FJsonValue& Table) {
    if (Table.AsObject().Has("unique_key")) return Table.AsObject();
    FJsonObject Record;
    Record.Append("unique_key", Table["uniqueKey"].AsString());
    Record.Append("data", Table);
    return Record;
}

/// The files have no ids or dates. A ledger gives each record its id, and dates it anew whenever it has changed.
FJsonObject MakeRecord(FCall& Call, const FString& Kind, const FJsonValue& Table) {
    FJsonObject Record = AsRecord(Table);
    const FString Digest = std::to_string(std::hash<FString>()(WriteJson(Table)));
    const FDocument Entry = LedgerEntry(Call, Kind, Record["unique_key"].AsString());
    if (Entry["digest"].Text() != Digest) {
        // Dates travel in whole seconds, and two versions must never share one.
        const int64 Seconds = std::max(Call.Now.ToUnixTimestamp(), Entry["updated_at"].Date().ToUnixTimestamp() + 1);
        Entry["updated_at"] = FDateTime::FromUnixTimestamp(Seconds);
        Entry["digest"] = Digest;
    }
    Record.Set("id", Entry["id"]);
    Record.Set("updated_at", Entry["updated_at"]);
    return Record;
}

/// A version of a record, as its id and date: what a game that holds it sends back.
using FVersion = std::pair<FString, FString>;

/// An id or key that this back end gave: what the reply may send back of it is no longer in JSON than it was sent.
void CheckHeldText(const FString& Text) {
    const bool bHasControl = std::ranges::any_of(Text, [](char Character) { return uint8(Character) < 0x20; });
    Require(!bHasControl, "A held record's id or key holds a control character.", EServerError::InvalidData);
}

/// A record that a game holds has text for its id, and for its key when it has one, and a date when it has one.
void CheckHeldRecord(const FArgument& Held) {
    Held.Object();
    CheckHeldText(Held["id"].Text());
    CheckHeldText(Held["unique_key"].TextOr(""));
    if (Held["updated_at"].IsGiven()) Held["updated_at"].Date();
}

/// What a game holds is a map of kinds, each a record or a list of them. It is judged whole before the request waits
/// for its turn, so that a body of another shape costs nobody else anything.
void CheckHeld(FJsonValue& Arguments) {
    const FArgument Held = FArgument(Arguments, "")["m_OnlineDataContainer"];
    if (!Held.IsGiven()) return;
    for (const auto& [Kind, Records] : Held.Object()) {
        const FArgument Entry(Records, "m_OnlineDataContainer." + Kind);
        if (!Entry.IsGiven()) continue;
        if (!Records.IsArray()) {
            CheckHeldRecord(Entry);
            continue;
        }
        // One at a time, so that a list of millions holds no name for each at once.
        for (size_t Index = 0; Index < Records.AsArray().size(); ++Index) CheckHeldRecord(Entry.At(Index));
    }
}

FVersion VersionOf(const FArgument& Held) {
    const FArgument Date = Held["updated_at"];
    return {Held["id"].TextOr(""), Date.IsGiven() ? Date.Date().ToIso8601() : FString()};
}

FVersion VersionOf(const FJsonObject& Record) {
    return {Record["id"].AsString(), Record["updated_at"].AsString()};
}

void CompareRecord(FCall& Call, const FString& Kind, const FJsonValue& Table, const FArgument& Held, FDocument New) {
    FJsonObject Record = MakeRecord(Call, Kind, Table);
    if (!Held.IsGiven() || VersionOf(Held) != VersionOf(Record)) New = std::move(Record);
}

/// The versions held are looked up, not searched, so that the work grows with the held list and the data added.
void CompareList(FCall& Call, const FString& Kind, const FJsonArray& Tables, const FArgument& HeldList, FDocument New,
                 FDocument Deleted) {
    const std::vector<FArgument> Held = HeldList.IsGiven() ? HeldList.List() : std::vector<FArgument>();
    std::set<FVersion> HeldVersions;
    for (const FArgument& Old : Held) HeldVersions.insert(VersionOf(Old));
    std::set<FString, FLessIgnoreCase> Keys;
    for (const FJsonValue& Table : Tables) {
        FJsonObject Record = MakeRecord(Call, Kind, Table);
        Keys.insert(Record["unique_key"].AsString());
        if (!HeldVersions.contains(VersionOf(Record))) New.Add(std::move(Record));
    }
    for (const FArgument& Old : Held) {
        const FString Key = Old["unique_key"].TextOr("");
        if (!Keys.contains(Key)) Deleted.Add(FJsonObject{{"id", Old["id"].Text()}, {"unique_key", Key}});
    }
}

}  // namespace

static FJsonObject Serve_get_online_game_data(FCall& Call);
static const FRoute Route_get_online_game_data("* /ssc/invoke/get_online_game_data", EAccess::Public,
                                               &Serve_get_online_game_data, &CheckHeld);

static FJsonObject Serve_get_online_game_data(FCall& Call) {
    const FArgument Held = Call.Args["m_OnlineDataContainer"];
    FJsonValue New = FJsonObject();
    FJsonValue Deleted = FJsonObject();
    for (const auto& [Kind, File] : Call.Data("GameData.Index").AsObject()) {
        const bool bIsEnvironment = File == FJsonValue("Environment");
        const FJsonValue Environment = bIsEnvironment ? EnvironmentData(Call) : FJsonValue();
        // The promotions are the ones that developers have started on this server, and not the sample data's.
        const FJsonValue Promotions = Kind == "m_Promotions" ? FJsonValue(PromotionRecords(Call)) : FJsonValue();
        const FJsonValue& Contents = bIsEnvironment           ? Environment
                                     : Kind == "m_Promotions" ? Promotions
                                     : File.IsString()        ? Call.Data(File.AsString())
                                                              : File;
        if (Contents.IsArray()) {
            CompareList(Call, Kind, Contents.AsArray(), Held[Kind], FDocument(New)[Kind], FDocument(Deleted)[Kind]);
        } else {
            CompareRecord(Call, Kind, Contents, Held[Kind], FDocument(New)[Kind]);
        }
    }
    // Moved in, not listed: an initialiser list would copy all of it.
    FJsonObject Diff;
    Diff.Append("m_NewOnlineDataContainer", std::move(New));
    Diff.Append("m_DeletedOnlineDataContainer", std::move(Deleted));
    FJsonObject Reply;
    Reply.Append("m_OnlineDataContainerDiff", std::move(Diff));
    return Reply;
}
