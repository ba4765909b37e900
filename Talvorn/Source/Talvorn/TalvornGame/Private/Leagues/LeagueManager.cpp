#include "Leagues/LeagueManager.h"

REFLECT(ULeagueManager) {}

void ULeagueManager::Initialize() {
    NOT_BUILT_YET("leagues");
}

void ULeagueManager::Deinitialize() {
    NOT_BUILT_YET("leagues");
}

int32 ULeagueManager::GetLeagueCoins() const {
    NOT_BUILT_YET("leagues");
    return 0;
}

void ULeagueManager::SelectRaidBattle(ELeagueRaidBattleType, ERaidDifficulty, FOrvexResponseDelegate OnComplete) {
    NOT_BUILT_YET("leagues");
    OnComplete.ExecuteIfBound(FOrvexResponse::Refusal());
}

void ULeagueManager::StartRaidMatch(UCharacterLibrary*, FOnRaidMatchStarted OnComplete) {
    NOT_BUILT_YET("leagues");
    OnComplete.ExecuteIfBound(false, {});
}

void ULeagueManager::EndRaidMatch(const FMatchSummary&, FOrvexResponseDelegate OnComplete, float) {
    NOT_BUILT_YET("leagues");
    OnComplete.ExecuteIfBound(FOrvexResponse::Refusal());
}
