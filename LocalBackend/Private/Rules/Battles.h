#pragma once

#include "Backend/Call.h"

class FLoot;

// The fights of the modes beside the campaign, each a battle definition of the game data.

/// The team that the player takes into single-player fights.
FJsonArray GetSingleplayerTeam(FCall& Call);

/// What the start of such a fight hands to the game: both teams and the battle's data at that difficulty.
FJsonObject DescribeBattle(FCall& Call, const FJsonValue& Battle, int64 Difficulty, const FJsonArray& Team);

/// A won battle's reward table, the first-time one or the repeat one, and its experience.
void PayForWin(FCall& Call, const FJsonValue& Battle, int64 Difficulty, bool bFirstTime, const FJsonArray& Team,
               FLoot& Loot);

/// Takes a Sim Key to win a battle without its fight; refuses a battle whose data takes none. Whether a fight has won
/// it already, as a key's win asks, is for its mode to judge.
void SpendSimKey(FCall& Call, const FJsonValue& Battle);

/// The longest that a fight lasts from its start to its report. A fight without a clock in the game ends when one
/// side is down, and none is counted as lasting longer than this.
constexpr FTimespan LongestFight{5 * FTimespan::TicksPerMinute};

/// Whether the report of a fight begun at `Started`, made `Now`, counts for an event that ends at `End`: one begun
/// while the event ran counts when it is reported before the end, or after it within the longest that a fight lasts.
bool CountsForEvent(FDateTime Now, FDateTime Started, FDateTime End);

/// A fight between its start and its report, kept so that a start or a report that is sent again pays once.
class FMatch {
public:
    /// One for each mode, which names it.
    FMatch(FCall& Call, std::string_view Mode) : m_Now(Call.Now), m_Record(Call.Document(Mode)) {}

    /// True when this is a new start, which the caller checks and charges; false when the same start is sent again
    /// before its report, which is then the start that counts for an event's end, as the fight begun last.
    bool Begin(const FString& Battle, const FJsonValue& Details = {});
    /// Refuses a report of a battle that is not the one started.
    void RequireStarted(const FString& Battle) const;
    /// Whether this battle's report counts for an event that ends at `End`, as CountsForEvent judges it; once it has
    /// been reported, its resend is always answered.
    bool CountsFor(const FString& Battle, FDateTime End) const;
    bool IsReported() const { return m_Record["result"].Exists(); }
    /// What the start kept beside the battle.
    FDocument Details() const { return m_Record["details"]; }
    /// What the first report gave, to give again.
    FDocument Result() const { return m_Record["result"]; }

private:
    FDateTime m_Now;
    FDocument m_Record;
};
