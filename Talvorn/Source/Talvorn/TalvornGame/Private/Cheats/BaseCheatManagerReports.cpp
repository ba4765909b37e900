// The console's reports, written to the log, and its commands for the process and its memory.

#include <csignal>

#include "App/PerformanceSystem.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Catalogue/LootTableLibrary.h"
#include "Catalogue/Rewards.h"
#include "Cheats/BaseCheatManager.h"
#include "Core/Strings.h"
#include "OnlineData/LobbyManager.h"
#include "OrvexIntegration.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/EconomyRecords.h"
#include "Profile/Records/ModeRecords.h"
#include "Progression/ArenaManager.h"
#include "Progression/DailyMissionManager.h"
#include "Progression/InboxManager.h"
#include "Progression/InboxMessages.h"
#include "Progression/RemoteMissionManager.h"
#include "Progression/ServerReplies.h"

namespace {

// The width is a minimum: shorter text is filled with spaces on the right, and longer text is kept
// whole and pushes the later columns along. Pad("XS", 5) gives XS and three spaces. The inner
// braces take the width from the second argument.
FString Pad(const FString& Text, size_t Width) {
    return fmt::format("{:<{}}", Text, Width);
}

FString Dashes(size_t Count) {
    return FString(Count, '-');
}

// The text is passed as an argument and not as the format itself, so braces in a player's name or
// a message are printed as they are.
void Report(const FString& Text) {
    LogInfo("{}", Text);
}

/// Every element of the list as an opponent, or none at all when one of them is not an opponent's record.
std::vector<FMultiplayerOpponentRecord> ReadOpponents(const FJsonValue& List) {
    // All or nothing: a partly read list is never returned, so callers cannot mistake it for the
    // full one.
    std::vector<FMultiplayerOpponentRecord> Opponents;
    if (!List.IsArray()) return {};
    for (const FJsonValue& Element : List.AsArray()) {
        // The object test comes first, so a new record is appended only for an object. The record
        // is filled in place, and when that fails the whole list is dropped, including the records
        // already read.
        if (!Element.IsObject() || !FillFromJson(Opponents.emplace_back(), Element)) return {};
    }
    return Opponents;
}

/// The receipt's rewards, or none at all when one of them is not a reward.
FResolvedRewards ReadRewards(const FJsonValue& Receipt) {
    // Both branches produce a temporary value, which the const reference keeps alive until the
    // function returns. A receipt that is not an object gives a default value, which is then
    // subject to the same array test as a real one.
    const FJsonValue& List = Receipt.IsObject() ? Receipt["rewards"] : FJsonValue();
    if (!List.IsArray()) return {};
    FResolvedRewards Rewards;
    for (const FJsonValue& Element : List.AsArray()) {
        // An element that is not an object and one that cannot be converted both end up as null,
        // so the single test below covers them.
        UResolvedReward* Reward = Element.IsObject() ? ObjectFromJson<UResolvedReward>(Element) : nullptr;
        if (!Reward) return {};
        Rewards.emplace_back(Reward);
    }
    return Rewards;
}

// Shared by the loot table commands, for rewards from the server as well as those worked out from
// the libraries. Null entries are skipped, and an empty list logs nothing.
void ReportRewards(const FResolvedRewards& Rewards) {
    for (const UResolvedReward* Reward : Rewards)
        if (Reward) Report(Reward->GetDescription());
}

}  // namespace

// Writes a length of time as days, a dot and a clock, leaving out the days when there are none. 90
// gives 01:30:00.000, and -90 the same with a minus in front. 1565 is one day of 1440 minutes plus
// 125, so it gives 1.02:05:00.000.
FString UBaseCheatManager::FormatMinutes(int32 Minutes) {
    // Widened to 64 bits before the sign is removed, because the lowest int32 has no positive
    // counterpart in 32 bits.
    const int64 Whole = std::abs(int64(Minutes));
    const FString Sign = Minutes < 0 ? "-" : "";
    const int64 Days = Whole / (24 * 60);
    // The hours are taken modulo 24 because full days are shown separately; seconds and
    // milliseconds are fixed text, as the input has whole minutes only.
    const FString Clock = fmt::format("{:02}:{:02}:00.000", Whole / 60 % 24, Whole % 60);
    return Days > 0 ? fmt::format("{}{}.{}", Sign, Days, Clock) : Sign + Clock;
}

// Builds the table as text and logs nothing itself, which leaves PrintRemoteMissions to fetch the
// missions and report the result.
FString UBaseCheatManager::FormatRemoteMissions(const std::vector<FRemoteMission>& Missions) {
    // The heading and the mission rows go through the same lambda, so a changed column width
    // applies to both.
    const auto Row = [](const FString& A, const FString& B, const FString& C, const FString& D, const FString& E,
                        const FString& F) {
        return fmt::format("{} | {} | {} | {} | {} | {}\n", Pad(A, 20), Pad(B, 10), Pad(C, 13), Pad(D, 10), Pad(E, 15),
                           Pad(F, 20));
    };
    // 12 dashes, the 12 characters of the title and 69 dashes add up to 93, the length of the
    // other two rules. A longer title needs a smaller count.
    FString Text = fmt::format("{}All Missions{}\n", Dashes(12), Dashes(69));
    Text += Row("Missions", "Difficulty", "Duration", "XP Reward", "Soft Currency Reward", "Description");
    Text += fmt::format("{}\n", Dashes(93));
    for (const FRemoteMission& Mission : Missions) {
        // The records have no description: the column stays, empty.
        Text += Row(Mission.uniqueKey, std::to_string(Mission.MinThreatLevel), FormatMinutes(Mission.DurationMinutes),
                    std::to_string(Mission.XPReward), std::to_string(Mission.SoftCurrencyReward), "");
    }
    return fmt::format("{}{}", Text, Dashes(93));
}

void UBaseCheatManager::PrintRemoteMissions() {
    if (UPlayerProfile* Profile = GetPlayerProfile())
        Report(FormatRemoteMissions(Profile->GetRemoteMissionManager()->GetAllMissions()));
}

// Lists the missions open to one character, judged by its present threat value. It prints nothing
// if the profile does not have that character.
void UBaseCheatManager::PrintAvailableMissions(FName _characterID) {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Game || !Profile) return;
    bool bFound = false;
    // A record is returned whether or not the character exists, so bFound is the only sign that it
    // is real; it has to be tested before the threat value is worked out.
    const FCharacterRecord Record = Profile->GetCharacterRecord(_characterID, &bFound);
    if (!bFound) return;
    const int32 Threat = Game->m_CharacterLibrary->CalculateCharacterThreatValue(Record);
    for (const FRemoteMission& Mission :
         Profile->GetRemoteMissionManager()->GetAvailableMissions(_characterID, Threat)) {
        Report(fmt::format("Mission: {}Difficulty: {}Duration: {}", Pad(Mission.uniqueKey, 20),
                           Pad(std::to_string(Mission.MinThreatLevel), 5), FormatMinutes(Mission.DurationMinutes)));
    }
}

// Prints one row for each card class and one column for each size, collected into a single log
// entry so that no other output can split the table.
void UBaseCheatManager::PrintXPConsumables() {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    // As in the mission table, the parts add up to the rule's length: 12 dashes, 14 characters of
    // title and 59 dashes make 85.
    FString Text = fmt::format("\n{}XP Consumables{}\n", Dashes(12), Dashes(59));
    Text += "           ";
    // These labels are written out by hand, while the rows below run over EXPCurrencyAmount, so a
    // new size needs a label here in the same position. The view makes the comparison one of text;
    // comparing the bare pointers would not be reliable.
    for (const char* Size : {" XS", "  S", "  M", "  L", " XL", "XXL"})
        Text += fmt::format("{}{}", Pad(Size, 5), std::string_view(Size) == "XXL" ? "\n" : " | ");
    Text += fmt::format("{}\n", Dashes(85));
    // The bound is inclusive, so None gets a row of its own. The loop over sizes stops before MAX,
    // which is only an end mark.
    for (int32 Class = 0; Class <= static_cast<int32>(ECharacterCardClasses::None); ++Class) {
        // The name takes 10 characters and one space follows, matching the 11 spaces that open the
        // heading row.
        Text += fmt::format("{} ", Pad(GetEnumValueName(static_cast<ECharacterCardClasses>(Class)), 10));
        for (int32 Size = 0; Size < static_cast<int32>(EXPCurrencyAmount::MAX); ++Size) {
            // The size comes first and the class second, the reverse of the loops' nesting. Both
            // are plain int32, so swapping them would still compile and print the wrong cells.
            Text += Pad(std::to_string(Profile->GetXPConsumableTable(Size, Class)), 5);
            // A separator follows each cell but the last, which ends the row instead.
            Text += Size + 1 < static_cast<int32>(EXPCurrencyAmount::MAX) ? " | " : "\n";
        }
    }
    Report(fmt::format("{}{}", Text, Dashes(85)));
}

// The values are worked out afresh from each record by the character library, the same calculation
// that PrintAvailableMissions uses for its filter.
void UBaseCheatManager::PrintCharacterThreatValues() {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Game || !Profile) return;
    FString Text = "\nCurrent Character Roster Threat Levels:\n";
    for (const FCharacterRecord& Record : Profile->GetCharacterRecords()) {
        Text += fmt::format("{} - {}\n", Record.ID.ToString(),
                            Game->m_CharacterLibrary->CalculateCharacterThreatValue(Record));
    }
    Report(Text);
}

// Asks the server for the table's rewards, unlike the two commands further down, which work from
// the loaded libraries. The output appears only when the reply arrives.
void UBaseCheatManager::PrintRewardsForLootTable(FName uniqueKey) {
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (!Game) return;
    UOrvexIntegration::Get().InvokeServerCodeGetWithArgs("get_rewards_from_lootTable_cheat",
                                                         {{"lootTableID", ToWireText(uniqueKey)}},
                                                         {Game, [](const FOrvexResponse& Response) {
                                                              // A failed reply logs nothing. Neither does a
                                                              // receipt with one unreadable reward, as ReadRewards
                                                              // then returns an empty list.
                                                              if (Response.IsSuccess())
                                                                  ReportRewards(ReadRewards(Response.GetJsonValue()));
                                                          }});
}

// The arguments of this call are text, hence the conversions. The arena segment comes from the
// profile, so the command stops early without one.
void UBaseCheatManager::PrintOpponentsForThreatValue(int32 threatLevel, int32 resultLimit) {
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Game || !Profile) return;
    UOrvexIntegration::Get().InvokeServerCodeGetWithArgs(
        "get_opponents_for_threat_level",
        {{"threatLevel", std::to_string(threatLevel)},
         {"segmentID", Profile->GetArenaSegmentID()},
         {"resultLimit", std::to_string(resultLimit)}},
        {Game, [](const FOrvexResponse& Response) {
             if (!Response.IsSuccess()) return;
             // The returned list lives until the loop ends. One malformed opponent empties it, so
             // no partial result is printed.
             for (const FMultiplayerOpponentRecord& Opponent : ReadOpponents(Response.GetJsonValue())) {
                 // The team's character IDs are gathered first so that each opponent takes a
                 // single log line.
                 std::vector<FString> Team;
                 for (const FCharacterRecord& Character : Opponent.Characters) Team.push_back(Character.ID.ToString());
                 Report(fmt::format("Opponent {} ({}), threat {}: {}", Opponent.DisplayName, Opponent.AccountID,
                                    Opponent.TeamThreatLevel, Join(Team, ", ")));
             }
         }});
}

// Reads the loaded loot tables without a request to the server. The libraries are passed along
// because a table's entries are resolved through them.
void UBaseCheatManager::PrintPossibleRewardsForLootTable(FName uniqueKey) {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    // Table is null both when there is no game instance and when the key is unknown, so the one
    // test below also protects the later uses of Game.
    const FLootTable* Table = Game ? Game->m_LootTableLibrary->FindLootTable(uniqueKey) : nullptr;
    if (!Table) return;
    ReportRewards(ULootTableLibrary::GetPossibleRewards(*Table, Game->m_CharacterLibrary, Game->m_GearLibrary,
                                                        Game->m_LootTableLibrary));
}

// The same path as PrintPossibleRewardsForLootTable, but limited to the rewards that the table is
// certain to give.
void UBaseCheatManager::PrintGuaranteedRewardsForLootTable(FName uniqueKey) {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    const FLootTable* Table = Game ? Game->m_LootTableLibrary->FindLootTable(uniqueKey) : nullptr;
    if (!Table) return;
    ReportRewards(ULootTableLibrary::GetGuaranteedRewards(*Table, Game->m_CharacterLibrary, Game->m_GearLibrary,
                                                          Game->m_LootTableLibrary));
}

// Every slot gets a line, including locked ones and those without a mission.
void UBaseCheatManager::PrintRemoteMissionSlots() {
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    for (const FRemoteMissionSlot& Slot : Profile->GetRemoteMissionManager()->GetSlots()) {
        Report(fmt::format("Slot: mission {}, character {}, ends {}, {}", Slot.MissionID.ToString(),
                           Slot.CharacterID.ToString(), Slot.EndTime.ToIso8601(), Slot.Locked ? "locked" : "open"));
    }
}

void UBaseCheatManager::PrintCostsToEndRemoteMissionEarly() {
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    const URemoteMissionManager& Missions = *Profile->GetRemoteMissionManager();
    for (const FRemoteMissionSlot& Slot : Missions.GetSlots()) {
        // The price is asked for slot by slot, with no filter for slots that have no mission;
        // nothing is spent by this command.
        const FCurrencyAmount Cost = Missions.GetCostToEndMissionEarly(Slot);
        Report(
            fmt::format("Slot {}: {} {}", Slot.MissionID.ToString(), Cost.Amount, GetEnumValueName(Cost.CurrencyType)));
    }
}

// Puts the fixed definition of each mission beside the player's own record for it: the part before
// the semicolon comes from the first, the part after it from the second.
void UBaseCheatManager::PrintDailyMissions() {
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    const UDailyMissionManager& Missions = *Profile->GetDailyMissionManager();
    // Missions that are not enabled are listed too, marked as not offered, so the output has a
    // line for each value below MAX.
    for (int32 Kind = 0; Kind < static_cast<int32>(EDailyMission::MAX); ++Kind) {
        const auto Mission = static_cast<EDailyMission>(Kind);
        const FDailyMission& Definition = Missions.GetMissionData(Mission);
        const FDailyMissionRecord Record = Missions.GetMissionRecord(Mission);
        Report(fmt::format("{}: {}, target {}, {} rewards, opens {}; today {}, {}", GetEnumValueName(Mission),
                           Definition.Enabled ? "offered" : "not offered", Definition.Count, Definition.Rewards.size(),
                           GetEnumValueName(Definition.FindMenuType), Record.Count, GetEnumValueName(Record.State)));
    }
}

// -1 prints all messages, and any other number is an index into the inbox. With three messages, 2
// prints the last one, while 3 and -2 print nothing.
void UBaseCheatManager::PrintInboxMessages(int32 _messageIndex) {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    const std::vector<TObjectPtr<UBaseMessage>>& Messages = Profile->GetInboxManager()->GetMessages();
    // Kept as a lambda so that a single message and the full list are printed alike: first the
    // paragraphs, then the icon paths.
    const auto Print = [](const UBaseMessage& Message) {
        for (const FString& Paragraph : Message.GetParagraphs()) Report(Paragraph);
        for (const FString& Icon : Message.GetIconPaths()) Report("Icon: " + Icon);
    };
    if (_messageIndex == -1) {
        for (const UBaseMessage* Message : Messages) Print(*Message);
    } else if (_messageIndex >= 0 && _messageIndex < std::ssize(Messages)) {
        Print(*Messages[_messageIndex]);
    }
}

// Prints both identifiers of each piece: the definition's ID, and in brackets the GUID, which is
// the one that MarkGearAsSeen expects.
void UBaseCheatManager::Gear() {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    for (const FGearRecord& Record : Profile->GetGearCollection())
        Report(fmt::format("Gear {} ({}): level {}, {} points", Record.ID.ToString(), Record.GUID.ToString(),
                           Record.level, Record.points));
}

// Covers the lobbies that are loaded, joined or not; PrintPlayersInJoinedLobbies goes through the
// joined ones only.
void UBaseCheatManager::PrintAvailableLobbies() {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (!Game) return;
    for (const FName Lobby : Game->m_LobbyManager->GetLoadedLobbyIds()) Report("Lobby: " + Lobby.ToString());
}

void UBaseCheatManager::PrintPlayersInJoinedLobbies() {
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    if (!Game) return;
    for (const FName Lobby : Game->m_LobbyManager->GetJoinedLobbyIds()) {
        // The lobby's name is repeated on each line, so a line can be understood on its own in the
        // log. A lobby without players leaves no line.
        for (const FString& Player : Game->m_LobbyManager->GetPlayersInLobby(Lobby))
            Report(fmt::format("{}: {}", Lobby.ToString(), Player));
    }
}

void UBaseCheatManager::PrintServerTimes() {}

void UBaseCheatManager::RestartGame() {
    if (UTalvornGameInstance* Game = GetTalvornGameInstance()) Game->RestartGame();
}

// Like the three commands after it, this raises the signal itself. Without a handler the default
// action ends the process; with one, the handler runs on the calling thread.
void UBaseCheatManager::SigAbrt() {
    std::raise(SIGABRT);
}

// No invalid memory is touched, so a handler sees a raised signal and not a real faulting address.
void UBaseCheatManager::SigSegv() {
    std::raise(SIGSEGV);
}

// SIGBUS comes from POSIX and not from the C++ standard, so this line needs a platform whose
// signal header defines it.
void UBaseCheatManager::SigBus() {
    std::raise(SIGBUS);
}

// Nothing is calculated here; the signal arrives without a faulty arithmetic instruction behind
// it.
void UBaseCheatManager::SigFpe() {
    std::raise(SIGFPE);
}

// The figure is rounded to a whole number: 812.6 is logged as 813 MiB.
void UBaseCheatManager::CheatLogMem() {
    Report(fmt::format("Memory (Via Cheat): {:.0f} MiB resident", UPerformanceSystem::GetUsedMemoryMB()));
}

void UBaseCheatManager::LogMem() {
    CheatLogMem();
}

void UBaseCheatManager::CheatSuperMemTest() {}
