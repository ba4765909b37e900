#pragma once

#include "Combat/CharacterDefinition.h"
#include "Core/Ticker.h"
#include "OrvexLeaderboard.h"
#include "Profile/ProfileRecords.h"
#include "Profile/Records/ArenaRecords.h"
#include "Progression/ProgressionManager.h"

#include <optional>

struct FArenaSeasonParticpantData {
    DECLARE_STRUCT(FArenaSeasonParticpantData)
    FString arenaSeasonID;
    FString segmentID;
    bool rewardsClaimed = false;
    int32 arenaRating = 0;
};

struct FArenaSeasonParticipant : FOrvexBaseObjectData {
    DECLARE_STRUCT(FArenaSeasonParticipant, FOrvexBaseObjectData)
    FArenaSeasonParticpantData data;
};

struct FArenaLeaderboardParticipant {
    DECLARE_STRUCT(FArenaLeaderboardParticipant)
    FOrvexObjectLeaderboardEntry participant;
};

/// Another player's team, on offer as an opponent.
struct FMultiplayerOpponentRecord {
    DECLARE_STRUCT(FMultiplayerOpponentRecord)
    std::vector<FCharacterRecord> Characters;
    std::vector<FGearRecord> EquippedGear;
    FString DisplayName;
    FString AvatarName;
    FString AccountID;
    int32 TeamThreatLevel = 0;
};

struct FGetArenaModeDataResponse {
    DECLARE_STRUCT(FGetArenaModeDataResponse)
    FArenaSeasonParticipant participant;
    int32 seasonRank = 0;
    std::vector<FMultiplayerOpponentRecord> matchedOpponents;
    bool firstTimeInArenaMode = false;
};

struct FRerollOpponentsResponse {
    DECLARE_STRUCT(FRerollOpponentsResponse)
    std::vector<FMultiplayerOpponentRecord> opponents;
};

struct FStartArenaBattleResponse {
    DECLARE_STRUCT(FStartArenaBattleResponse)
    EOrvexResult Result = EOrvexResult::Unspecified;
    FString mapName;
    std::vector<FCharacterDefinition> playerClientCharacters;
    std::vector<FCharacterDefinition> aiPlayerClientCharacters;
    /// The back end's words when it would not start the fight.
    std::optional<FString> Refusal;
};

struct FCompleteArenaBattleResponse {
    DECLARE_STRUCT(FCompleteArenaBattleResponse)
    FArenaSeasonParticipant participant;
    EOrvexResult Result = EOrvexResult::Unspecified;
};

using FOnArenaBattleStarted = TDelegate<void(const FStartArenaBattleResponse&)>;
using FOnArenaBattleCompleted = TDelegate<void(const FCompleteArenaBattleResponse&)>;

/// The arena, where the player fights copies of other players' teams: its seasons, opponents and pips.
class UArenaManager : public UProgressionManager, public FTickableObject {
    DECLARE_CLASS(UArenaManager, UProgressionManager)
public:
    // Each is null when there is none.
    const FArenaSeason* GetCurrentArenaSeason() const;
    const FArenaSeasonTemplate* GetCurrentArenaSeasonTemplate() const;
    const FArenaSeasonTemplate* FindArenaSeasonTemplate(const FString& Key) const;

    const FArenaGlobalData& GetArenaGlobalData() const;
    int32 GetMaxPips() const { return GetArenaGlobalData().MaxPips; }
    int32 GetAllowedPipRechargesPerDay() const { return GetArenaGlobalData().AllowedPipRechargesPerDay; }
    int32 GetRefreshOpponentsCooldown() const { return GetArenaGlobalData().RefreshOpponentsCooldown; }
    UCurrencyPrice* GetPipRechargeCost() const;
    /// The fights that the character has left. All are back a day after the last reset.
    int32 GetCharacterPipCount(const FCharacterRecord& Record) const;

    int32 GetArenaRating() const { return m_seasonParticpant.data.arenaRating; }
    const std::vector<FMultiplayerOpponentRecord>& GetCurrentOpponents() const { return m_currentOpponents; }
    bool GetOpponentsNeedRefresh() const;

    /// Fetches the player's standing and opponents, then the leaderboard. Completes with the last response.
    void GetArenaModeData(FOnOrvexResponse OnComplete);
    void RerollOpponents(FOnOrvexResponse OnComplete);
    void RefreshOpponentsIfNeeded(FSimpleDelegate OnComplete);
    void StartArenaBattle(const FString& OpponentAccountID, UCharacterLibrary* Characters,
                          FOnArenaBattleStarted OnComplete);
    void CompleteArenaBattle(const FMatchSummary& Summary, FOnArenaBattleCompleted OnComplete);
    void RechargeArenaPips(FName CharacterID, FOnOrvexResponse OnComplete);

    TEvent<FName /*CharacterID*/, int32 /*Pips*/> OnArenaPipsChanged;
    /// When the pips come back, a day after their last reset: once for each reset.
    TEvent<> OnArenaPipsReset;

    void Tick(float DeltaTime) override;

    std::vector<FArenaLeaderboardParticipant> m_leaderboardParticipants;
    FArenaSeasonParticipant m_seasonParticpant;
    std::vector<FMultiplayerOpponentRecord> m_currentOpponents;
    /// Server time of the last OnArenaPipsReset.
    FDateTime m_lastPipResetBroadcastTime;
    int32 m_seasonRank = 0;
    /// 1 at the top, 0 at the bottom.
    float m_seasonPercentile = 0.0f;
    int32 m_numLeaderboardParticipants = 0;

private:
    FDateTime GetLastPipResetTime() const;
    mutable TProfileReading<FDateTime> m_LastPipResetTime;
    void RequestLeaderboard(FOnOrvexResponse OnComplete);
    void StoreLeaderboard(const std::vector<FOrvexObjectLeaderboardEntry>& Entries, int32 Total);
    bool IsPlayersEntry(const FOrvexObjectLeaderboardEntry& Entry) const;
    static void SetUpArenaBattle(FStartArenaBattleResponse& Battle, const UCharacterLibrary& Characters);
};
