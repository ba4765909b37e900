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

bool IsCurrent(const FArgument& Held, const FJsonObject& Record) {
    return Held["id"].TextOr("") == Record["id"].AsString() &&
           Held["updated_at"].Date().ToIso8601() == Record["updated_at"].AsString();
}

void CompareRecord(FCall& Call, const FString& Kind, const FJsonValue& Table, const FArgument& Held, FDocument New) {
    FJsonObject Record = MakeRecord(Call, Kind, Table);
    if (!IsCurrent(Held, Record)) New = std::move(Record);
}

void CompareList(FCall& Call, const FString& Kind, const FJsonArray& Tables, const FArgument& HeldList, FDocument New,
                 FDocument Deleted) {
    const std::vector<FArgument> Held = HeldList.IsGiven() ? HeldList.List() : std::vector<FArgument>();
    std::set<FString, FLessIgnoreCase> Keys;
    for (const FJsonValue& Table : Tables) {
        FJsonObject Record = MakeRecord(Call, Kind, Table);
        Keys.insert(Record["unique_key"].AsString());
        if (std::ranges::none_of(Held, [&](const FArgument& Old) { return IsCurrent(Old, Record); }))
            New.Add(std::move(Record));
    }
    for (const FArgument& Old : Held) {
        const FString Key = Old["unique_key"].TextOr("");
        if (!Keys.contains(Key)) Deleted.Add(FJsonObject{{"id", Old["id"].Text()}, {"unique_key", Key}});
    }
}

}  // namespace

PUBLIC_SERVER_FUNCTION(get_online_game_data) {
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
