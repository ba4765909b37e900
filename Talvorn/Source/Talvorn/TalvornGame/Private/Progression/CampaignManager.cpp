#include "Progression/CampaignManager.h"

REFLECT(UCampaignManager) {}
