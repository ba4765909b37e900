// The player's teams for each kind of fight. The reply is the profile.

#include "Rules/MissionSlots.h"
#include "Rules/Player.h"
#include "ServerFunction.h"

SERVER_FUNCTION(set_team) {
    constexpr size_t MaxMembers = 3;
    FJsonArray Members;
    for (const FArgument& Member : Call.Args["TeamMembers"].List()) {
        // Refused at the first too many, so that a long list costs no more than a full team.
        Require(Members.size() < MaxMembers, "A team has one to three members.");
        Require(CharacterOf(Call, Member.Text())["starRating"].Int() > 0, "You do not own that character.");
        Require(std::ranges::count(Members, Member.Get()) == 0, "A character can be in a team only once.");
        Require(!IsAwayOnOperation(Call, Member.Text()), "That character is away on an operation.");
        Members.push_back(Member.Get());
    }
    Require(!Members.empty() && Members.size() <= MaxMembers, "A team has one to three members.");
    Call.Profile()["teamSets"][Call.Args["TeamType"].Enum({"Singleplayer", "Multiplayer", "LeagueRaid"})] = Members;
    return Call.ProfileRecord();
}
