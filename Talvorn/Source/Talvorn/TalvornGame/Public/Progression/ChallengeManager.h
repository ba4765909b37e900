#pragma once

#include "Object/Object.h"

/// The timed challenges.
class UChallengeManager : public UObject {
    DECLARE_CLASS(UChallengeManager, UObject)
};
