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
