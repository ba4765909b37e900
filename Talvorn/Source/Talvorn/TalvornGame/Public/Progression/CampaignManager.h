#pragma once

#include "Object/Object.h"

/// The campaigns and their battles.
class UCampaignManager : public UObject {
    DECLARE_CLASS(UCampaignManager, UObject)
};
