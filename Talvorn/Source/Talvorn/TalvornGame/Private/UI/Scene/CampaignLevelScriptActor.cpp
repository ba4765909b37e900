#include "UI/Scene/CampaignLevelScriptActor.h"

REFLECT(ACampaignLevelScriptActor) {}
