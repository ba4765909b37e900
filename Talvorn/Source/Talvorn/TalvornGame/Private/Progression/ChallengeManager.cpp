#include "Progression/ChallengeManager.h"

REFLECT(UChallengeManager) {}
