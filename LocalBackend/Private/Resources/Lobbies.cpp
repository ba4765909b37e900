/*
 * Lists lobby templates and lobbies, and lets players make lobbies. Standing lobbies come from the
 * sample data, while made ones are rows in the database, numbered by position within their
 * template. Creating a lobby files its row, notes its id in the player's own document for the
 * limit, and passes its number of places on to the realtime changes. Listing joins both sources
 * into one sequence and adds the live occupancy to each lobby as it goes out.
 */
#include "Resources/Lobbies.h"

#include <algorithm>
#include <stdexcept>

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

/// Where an older database kept every made lobby, and beside them each one's places under its id.
constexpr std::string_view ListedLobbies = "lobbies";
constexpr std::string_view ListedPlaces = "lobby-places/*";
constexpr std::string_view ListedPlacesMarker = "lobby-places-indexed";

// Returns a reference into the loaded data, not a copy. An unknown slug ends in a not-found error.
const FJsonValue& FindTemplate(FCall& Call, const FString& Slug) {
    const FJsonArray& Templates = Call.Data("Lobbies")["Templates"].AsArray();
    const auto Found = std::ranges::find_if(Templates, [&](const FJsonValue& Each) { return Each["slug"] == Slug; });
    RequireFound(Found != Templates.end(), "There is no such lobby template.");
    return *Found;
}

const FJsonArray& GetStandingLobbies(FTransaction& Transaction) {
    return Transaction.SampleData.Get("Lobbies")["Standing"].AsArray();
}

int64 ReadNumber(const std::vector<FString>& Rows) {
    // max() over no rows still gives one row, with no value in it, so an empty text counts as 0
    // just as no row does.
    return Rows.empty() || Rows.front().empty() ? 0 : std::stoll(Rows.front());
}

/// The lobbies of a template that players have made.
int64 CountMadeLobbies(FTransaction& Transaction, std::string_view Slug) {
    // The highest position is also the count, because AddMadeLobby numbers a template's lobbies
    // from 1 without gaps. Deleting single rows would break this, and the paging with it.
    return ReadNumber(Transaction.Database.Run("SELECT max(position) FROM lobbies WHERE template_slug = ?", {Slug}));
}

/// The made lobbies of a template after the first `Skipped`, in the order they were made; at most `Count` of them.
FJsonArray ReadMadeLobbies(FTransaction& Transaction, std::string_view Slug, int64 Skipped, int64 Count) {
    // Skips by position rather than by offset: 20 skipped and a count of 5 read positions 21 to
    // 25.
    FJsonArray Lobbies;
    for (const FString& Body :
         Transaction.Database.Run("SELECT body FROM lobbies WHERE template_slug = ? AND position > ? "
                                  "ORDER BY position LIMIT ?",
                                  {Slug, Skipped, Count})) {
        std::optional<FJsonValue> Lobby = ParseJson(Body);
        if (!Lobby) throw std::runtime_error("A lobby's record is damaged");
        Lobbies.push_back(std::move(*Lobby));
    }
    return Lobbies;
}

/// Files a lobby last among those of its template. One of an id already kept stays as it was.
void AddMadeLobby(FTransaction& Transaction, const FJsonValue& Lobby) {
    const FString& Slug = Lobby["template_slug"].AsString();
    // The aggregate gives one row even for a template without lobbies, where coalesce makes the
    // first position 1. The slug is bound twice, once as the new row's value and once to pick the
    // rows that are numbered.
    Transaction.Database.Run(
        "INSERT OR IGNORE INTO lobbies "
        "SELECT ?, ?, coalesce(max(position), 0) + 1, ?, ? FROM lobbies WHERE template_slug = ?",
        {Lobby["id"].AsString(), Slug, Lobby["max_occupants"].AsInteger(), WriteJson(Lobby), Slug});
}

// Adds what is not stored with the lobby: the cluster, and how many are in it now, which is 0
// without a realtime server.
FJsonObject LobbyRecord(FCall& Call, const FJsonValue& Lobby) {
    const IRealtimeServer* Realtime = Call.GetTransaction().Realtime;
    FJsonObject Record = Lobby.AsObject();
    Record.Set("cluster", IRealtimeServer::ClusterName);
    Record.Set("current_occupancy", Realtime ? Realtime->GetOccupancy(Lobby["id"].AsString()) : 0);
    return Record;
}

}  // namespace

std::map<FString, int64, std::less<>> GetMadeLobbyPlaces(FTransaction& Transaction) {
    std::map<FString, int64, std::less<>> Places;
    // "id places", one row a lobby: the database gives one column, and an id holds no space.
    for (const FString& Row : Transaction.Database.Run("SELECT id || ' ' || places FROM lobbies")) {
        // Splits "abc 8" into the id "abc" and 8 places.
        const size_t Space = Row.rfind(' ');
        if (Space != FString::npos) Places[Row.substr(0, Space)] = std::stoll(Row.substr(Space + 1));
    }
    return Places;
}

void MoveListedLobbiesToTheirRows(FTransaction& Transaction) {
    FDocument Listed = Transaction.Open("", ListedLobbies);
    // The list is removed at the end, so a later call finds nothing and stops here.
    if (!Listed.Exists()) return;
    // Filed in the order of the old list, which becomes the order of their positions.
    for (const FJsonValue& Lobby : Listed.Get().AsArray()) AddMadeLobby(Transaction, Lobby);
    Listed.Remove();
    Transaction.Database.Run("DELETE FROM documents WHERE owner = '' AND (name GLOB ? OR name = ?)",
                             {ListedPlaces, ListedPlacesMarker});
}

RESOURCE(ListLobbyTemplates, "GET /lobbies/templates") {
    return Call.Data("Lobbies")["Templates"];
}

// The standing lobbies of the template come first, then those that players made, oldest first. A page reads only
// the lobbies that it lists.
RESOURCE(ListLobbies, "GET /lobbies/all/{template}") {
    // The slug is taken from the template that was found, so an unknown one is refused before
    // lobbies are read.
    const FString& Slug = FindTemplate(Call, Call.Args["template"].Text())["slug"].AsString();
    const int64 Page = Call.Args["page"].IntOr(1, 1);
    const int64 PageSize = Call.Args["count"].IntOr(DefaultPageSize, 1, MaxPageSize);
    // Another cluster has no lobbies here: the total stays 0 and the page is empty.
    const bool bIsOurCluster =
        Call.Args["cluster"].TextOr(IRealtimeServer::ClusterName) == IRealtimeServer::ClusterName;

    FJsonArray Standing;
    int64 Total = 0;
    if (bIsOurCluster) {
        for (const FJsonValue& Lobby : GetStandingLobbies(Call.GetTransaction())) {
            if (Lobby["template_slug"] == Slug) Standing.push_back(Lobby);
        }
        Total = std::ssize(Standing) + CountMadeLobbies(Call.GetTransaction(), Slug);
    }
    // Dividing first keeps a huge page number from overflowing the product. With 30 lobbies and 25
    // a page, page 2 runs from 25 to 30, while page 3 starts at the total and is empty.
    const int64 First = Page - 1 <= Total / PageSize ? (Page - 1) * PageSize : Total;
    const int64 End = std::min(First + PageSize, Total);

    FJsonArray OnPage;
    // Takes the standing lobbies that fall within the page; there are none once First is past
    // them.
    for (int64 Index = First; Index < std::min(End, std::ssize(Standing)); ++Index)
        OnPage.push_back(LobbyRecord(Call, Standing[size_t(Index)]));
    // Turns the place in the joint list into a place among the made lobbies. With 3 standing, a
    // page that starts at 25 skips 22 made ones.
    const int64 MadeFrom = std::max(First - std::ssize(Standing), int64(0));
    // What the standing lobbies left free on this page, so a page may hold some of both kinds.
    const int64 MadeCount = End - First - std::ssize(OnPage);
    if (MadeCount > 0) {
        for (const FJsonValue& Lobby : ReadMadeLobbies(Call.GetTransaction(), Slug, MadeFrom, MadeCount))
            OnPage.push_back(LobbyRecord(Call, Lobby));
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

    // The player's own list of lobby ids, which serves to count them. The lobbies themselves are
    // in the database rows.
    FDocument Owned = Call.Document("lobbies");
    Require(std::ssize(Owned.Get().AsArray()) < MaxLobbiesPerPlayer, "You have made as many lobbies as you may.");
    // Measured as written JSON, so quotes and escapes count towards the limit.
    Require(WriteJson(Call.Args["data"].Get()).size() <= MaxLobbyDataBytes, "The lobby's data is too large.",
            EServerError::InvalidData);
    RequireFitName(Call.Args["name"].Text(1, MaxNameLength), "lobby's name", Call.Data("ProfanityWords"),
                   MaxNameLength);

    const FString Id = NewId();
    Owned.Add(Id);
    // Hands the realtime side the new id with the number of places from the template.
    Call.GetTransaction().RealtimeChanges.Lobbies[Id] = Template["max_occupants"].AsInteger();
    // The id doubles as the slug. The places are copied from the template, so the stored lobby
    // keeps them even if the template changes.
    const FJsonObject Lobby = {{"id", Id},
                               {"slug", Id},
                               {"name", Call.Args["name"].Text(1, MaxNameLength)},
                               {"template_slug", Template["slug"]},
                               {"max_occupants", Template["max_occupants"]},
                               {"data", Call.Args["data"].Get()}};
    AddMadeLobby(Call.GetTransaction(), Lobby);
    return LobbyRecord(Call, Lobby);
}
