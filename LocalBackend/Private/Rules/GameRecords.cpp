/*
 * Gives records of the sample data lasting ids, kept in a shared ledger under kind and key, and
 * finds a record again by its id.
 */
#include "Rules/GameRecords.h"

#include "Rules/Player.h"

namespace {

const FString& KeyOf(const FJsonValue& Table) {
    return Table.AsObject().Has("unique_key") ? Table["unique_key"].AsString() : Table["uniqueKey"].AsString();
}

}  // namespace

FDocument LedgerEntry(FCall& Call, std::string_view Kind, std::string_view Key) {
    const FDocument Entry = Call.SharedDocument("game_data")[Kind][Key];
    if (!Entry["id"].Exists()) Entry["id"] = NewId();
    return Entry;
}

FString GetRecordId(FCall& Call, std::string_view Kind, const FJsonValue& Table) {
    return LedgerEntry(Call, Kind, KeyOf(Table))["id"].Text();
}

const FJsonValue& FindByRecordId(FCall& Call, std::string_view Kind, const FJsonValue& Tables, std::string_view Id) {
    const FJsonArray& List = Tables.AsArray();
    // Looking up an id also makes one for each table passed on the way that had none.
    const auto IsIt = [&](const FJsonValue& Table) { return GetRecordId(Call, Kind, Table) == Id; };
    // Without a match the index is the list's size, which yields null.
    return ElementAt(Tables, std::ranges::find_if(List, IsIt) - List.begin());
}
