/*
 * Keeps time dilation within its two bounds: by default, asking for 0 gives 0.0001, not zero.
 */
#include "World/WorldSettings.h"

REFLECT(AWorldSettings) {
    FIELDS(TimeDilation, MinGlobalTimeDilation, MaxGlobalTimeDilation);
    FUNCTIONS(SetTimeDilation);
}

float AWorldSettings::SetTimeDilation(float NewTimeDilation) {
    TimeDilation = Clamp(NewTimeDilation, MinGlobalTimeDilation, MaxGlobalTimeDilation);
    return TimeDilation;
}
