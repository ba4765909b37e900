#pragma once

#include "World/LevelScriptActor.h"

/// The script of the campaign map's level.
class ACampaignLevelScriptActor : public ALevelScriptActor {
    DECLARE_CLASS(ACampaignLevelScriptActor, ALevelScriptActor)
};
