#pragma once

#include "Backend/Call.h"

// The deeds that daily missions and achievements count. The modes report each one here, and only here.

enum class EDeed {
    CampaignBattleWon,
    HeroicBattleWon,
    ChallengeBattlePlayed,
    ArenaFightReported,
    ResourceBattleWon,
    OperationEnded,
};

void CountDeed(FCall& Call, EDeed Deed);
