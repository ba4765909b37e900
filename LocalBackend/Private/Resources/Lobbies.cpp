#include "Resources/Lobbies.h"

#include <algorithm>

#include "Frame/RealtimeServer.h"
#include "Frame/Transaction.h"
#include "Rules/PlayerText.h"
#include "ServerFunction.h"

namespace {

constexpr int32 MaxNameLength = 64;
constexpr int64 DefaultPageSize = 25;
constexpr int64 MaxPageSize = 100;
/// Lobbies live as long as the back end, and every listing carries them whole.
constexpr int64 MaxLobbiesPerPlayer = 5;
constexpr size_t MaxLobbyDataBytes = 4096;

const FJsonValue& FindTemplate(FCall& Call, const FString& Slug) {
    const FJsonArray& Templates = Call.Data("Lobbies")["Templates"].AsArray();
    const auto Found = std::ranges::find_if(Templates, [&](const FJsonValue& Each) { return Each["slug"] == Slug; });
    RequireFound(Found != Templates.end(), "There is no such lobby template.");
    return *Found;
}

/// Each made lobby's places, under its id, so that a join finds them without reading every lobby.
FString PlacesDocument(const FString& LobbyId) {
    return "lobby-places/" + LobbyId;
}

/// There once the places of each lobby made before them were written so.
constexpr std::string_view PlacesIndexed = "lobby-places-indexed";

void IndexLobbyPlaces(FTransaction& Transaction) {
    FDocument Indexed = Transaction.Open("", PlacesIndexed);
    if (Indexed.Exists()) return;
    for (const FJsonValue& Made : Transaction.Open("", "lobbies").Get().AsArray())
        Transaction.Open("", PlacesDocument(Made["id"].AsString())) = Made["max_occupants"];
    Indexed = true;
}

FJsonObject LobbyRecord(FCall& Call, const FJsonValue& Lobby) {
    const IRealtimeServer* Realtime = Call.GetTransaction().Realtime;
    FJsonObject Record = Lobby.AsObject();
    Record.Set("cluster", IRealtimeServer::ClusterName);
    Record.Set("current_occupancy", Realtime ? Realtime->GetOccupancy(Lobby["id"].AsString()) : 0);
    return Record;
}

}  // namespace

FJsonArray GetAllLobbies(FTransaction& Transaction) {
    FJsonArray Lobbies = Transaction.SampleData.Get("Lobbies")["Standing"].AsArray();
    for (const FJsonValue& Made : Transaction.Open("", "lobbies").Get().AsArray()) Lobbies.push_back(Made);
    return Lobbies;
}

std::optional<int64> FindLobbyPlaces(FTransaction& Transaction, const FString& LobbyId) {
    for (const FJsonValue& Standing : Transaction.SampleData.Get("Lobbies")["Standing"].AsArray()) {
        if (Standing["id"] == LobbyId) return Standing["max_occupants"].AsInteger();
    }
    IndexLobbyPlaces(Transaction);
    const FDocument Places = Transaction.Open("", PlacesDocument(LobbyId));
    return Places.Exists() ? std::optional(Places.Get().AsInteger()) : std::nullopt;
}

RESOURCE(ListLobbyTemplates, "GET /lobbies/templates") {
    return Call.Data("Lobbies")["Templates"];
}

RESOURCE(ListLobbies, "GET /lobbies/all/{template}") {
    const FJsonValue& Slug = FindTemplate(Call, Call.Args["template"].Text())["slug"];
    const int64 Page = Call.Args["page"].IntOr(1, 1);
    const int64 PageSize = Call.Args["count"].IntOr(DefaultPageSize, 1, MaxPageSize);
    const bool bIsOurCluster =
        Call.Args["cluster"].TextOr(IRealtimeServer::ClusterName) == IRealtimeServer::ClusterName;

    FJsonArray OnPage;
    int64 Total = 0;
    for (const FJsonValue& Lobby : GetAllLobbies(Call.GetTransaction())) {
        if (!bIsOurCluster || Lobby["template_slug"] != Slug) continue;
        if (Total++ / PageSize + 1 == Page) OnPage.push_back(LobbyRecord(Call, Lobby));
    }
    return FJsonObject{{"lobbies", OnPage},
                       {"current_page", Page},
                       {"total_pages", (Total + PageSize - 1) / PageSize},
                       {"total_lobbies", Total}};
}

RESOURCE(CreateLobby, "POST /lobbies") {
    const FJsonValue& Template = FindTemplate(Call, Call.Args["template_slug"].Text());
    Require(Template["creator_type"] == "user", "Players cannot make lobbies of that kind.",
            EServerError::InvalidDataOperation, HttpStatus::Forbidden);

    FDocument Owned = Call.Document("lobbies");
    Require(std::ssize(Owned.Get().AsArray()) < MaxLobbiesPerPlayer, "You have made as many lobbies as you may.");
    Require(WriteJson(Call.Args["data"].Get()).size() <= MaxLobbyDataBytes, "The lobby's data is too large.",
            EServerError::InvalidData);
    RequireFitName(Call.Args["name"].Text(1, MaxNameLength), "lobby's name", Call.Data("ProfanityWords"),
                   MaxNameLength);

    const FString Id = NewId();
    Owned.Add(Id);
    IndexLobbyPlaces(Call.GetTransaction());
    Call.SharedDocument(PlacesDocument(Id)) = Template["max_occupants"];
    Call.GetTransaction().RealtimeChanges.Lobbies[Id] = Template["max_occupants"].AsInteger();
    const FJsonObject Lobby = {{"id", Id},
                               {"slug", Id},
                               {"name", Call.Args["name"].Text(1, MaxNameLength)},
                               {"template_slug", Template["slug"]},
                               {"max_occupants", Template["max_occupants"]},
                               {"data", Call.Args["data"].Get()}};
    Call.SharedDocument("lobbies").Add(Lobby);
    return LobbyRecord(Call, Lobby);
}
