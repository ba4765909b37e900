#pragma once

#include "OrvexResponse.h"
#include "Profile/Records/LeagueRecords.h"

class UCharacterLibrary;
struct FMatchSummary;

DECLARE_ENUM(ERaidDifficulty, Difficulty1, Difficulty2, Difficulty3, Max);

using FOnRaidMatchStarted = TDelegate<void(bool bSuccess, const FString& MapName)>;

/// The player's league.
class ULeagueManager : public UObject {
    DECLARE_CLASS(ULeagueManager, UObject)
public:
    void Initialize();
    void Deinitialize();
    int32 GetLeagueCoins() const;

    // The league raid. Each completes with a failure until the leagues are there.
    void SelectRaidBattle(ELeagueRaidBattleType Battle, ERaidDifficulty Difficulty, FOrvexResponseDelegate OnComplete);
    void StartRaidMatch(UCharacterLibrary* Characters, FOnRaidMatchStarted OnComplete);
    void EndRaidMatch(const FMatchSummary& Summary, FOrvexResponseDelegate OnComplete, float DamageDealt);
};
