#include "Rules/Objectives.h"

#include "Core/Log.h"

void CountDeed(FCall&, EDeed) {
    NOT_BUILT_YET("daily mission and achievement counters");
}
