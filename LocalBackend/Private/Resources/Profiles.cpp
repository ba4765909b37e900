#include <fmt/core.h>

#include <set>

#include "Core/Strings.h"
#include "Resources/Records.h"
#include "Rules/PlayerText.h"
#include "Rules/Store.h"
#include "ServerFunction.h"

FJsonObject FullProfileRecord(FCall& Call, const FString& AccountId) {
    if (!AccountId.empty() && AccountId == Call.GetAccountId()) ForgetPastRestocks(Call);
    const FJsonValue& Profile = Call.DocumentOf(AccountId, "profile");
    RequireFound(!Profile.IsNull(), "There is no such profile.");
    return {{"account_id", AccountId},
            {"data", Profile["data"].AsObject()},
            {"server_data", Profile["server_data"].AsObject()}};
}

namespace {

/// What a player's progress shows others: the name, the picture and the level in chat, leagues and leaderboards, and
/// the team that they field in the arena, with its gear. Their wallet and the rest of their collection stay theirs.
FJsonObject PublicProfileRecord(FCall& Call, const FString& AccountId) {
    const FJsonValue& Profile = Call.DocumentOf(AccountId, "profile");
    RequireFound(!Profile.IsNull(), "There is no such profile.");
    const FJsonValue& Progress = Profile["server_data"];

    FJsonObject Shown;
    for (const char* Key : {"avatar", "accountLevel", "arenaSegmentID", "leagueID"}) {
        if (Progress.AsObject().Has(Key)) Shown.Set(Key, Progress[Key]);
    }
    const FJsonValue& Team = Progress["teamSets"]["Multiplayer"];
    FJsonObject Characters;
    std::set<FString> EquippedGear;
    for (const FJsonValue& Member : Team.AsArray()) {
        const FJsonValue& Character = Progress["collection"]["characterArr"][Member.AsString()];
        if (Character.IsNull()) continue;
        Characters.Set(Member.AsString(), Character);
        for (const auto& [Slot, Guid] : Character["gearSlots"].AsObject())
            EquippedGear.insert(ToLower(Guid.AsString()));
    }
    FJsonArray Gear;
    for (const FJsonValue& Piece : Progress["collection"]["gearArr"].AsArray()) {
        if (EquippedGear.contains(ToLower(Piece["GUID"].AsString()))) Gear.push_back(Piece);
    }
    Shown.Set("teamSets", FJsonObject{{"Multiplayer", Team}});
    Shown.Set("collection", FJsonObject{{"characterArr", std::move(Characters)}, {"gearArr", std::move(Gear)}});
    return {{"account_id", AccountId},
            {"data", FJsonObject{{"displayName", Profile["data"]["displayName"]}}},
            {"server_data", std::move(Shown)}};
}

}  // namespace

RESOURCE(GetProfile, "GET /profiles/{id}") {
    const FString& Id = Call.Args["id"].Text();
    FJsonObject Record = Id == Call.GetAccountId() ? FullProfileRecord(Call, Id) : PublicProfileRecord(Call, Id);
    return SelectFields(std::move(Record), Call.Args["fields"], "account_id");
}

namespace {

/// The most that a profile's "data" may hold as JSON text, which is how it is stored: as much as the largest body
/// brings in JSON, where the compact form could bring five times as much. Every read of the profile reads it whole.
constexpr size_t MaxProfileDataBytes = 8 << 20;

/// Before the turn: what is too large is refused without the stored profile ever being read.
void JudgeProfileWrite(FJsonValue& Arguments) {
    const FArgument Args(Arguments, "");
    const FJsonValue& Fields = Args["fields"].Get();
    Require(!Fields.IsArray() || Fields.AsArray().size() <= MaxSelectedFields,
            fmt::format("A read chooses at most {} fields.", MaxSelectedFields), EServerError::InvalidData);
    size_t Left = MaxProfileDataBytes;
    Require(TakeJsonSize(Args["data"].Get(), Left),
            fmt::format("A profile's data holds at most {} MiB as JSON.", MaxProfileDataBytes >> 20),
            EServerError::InvalidData, HttpStatus::PayloadTooLarge);
}

FJsonValue UpdateProfile(FCall& Call) {
    Require(Call.Args["id"].Text() == Call.GetAccountId(), "That is another player's profile.",
            EServerError::InvalidDataOperation, HttpStatus::Forbidden);
    Require(!Call.Args["server_data"].IsGiven(), "Only the server writes \"server_data\".",
            EServerError::InvalidDataOperation, HttpStatus::Forbidden);

    // Others see the name in chat, leagues and the arena. One stored before this rule stands until it changes.
    const FArgument Name = Call.Args["data"]["displayName"];
    if (Name.IsGiven() && Name.Text() != Call.Document("profile")["data"]["displayName"].Text())
        RequireFitName(Name.Text(), "display name", Call.Data("ProfanityWords"), MaxPlayerNameCharacters);

    Call.Document("profile")["data"] = Call.Args["data"].Object();
    return SelectFields(FullProfileRecord(Call, Call.GetAccountId()), Call.Args["fields"], "account_id");
}

const FRoute Route_UpdateProfile("PUT /profiles/{id}", EAccess::Player, &UpdateProfile, &JudgeProfileWrite);

}  // namespace
