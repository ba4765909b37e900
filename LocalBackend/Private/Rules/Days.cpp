#include "Rules/Days.h"

bool RenewsToday(FCall& Call, FDocument Stamp) {
    if (Stamp.Date() >= Call.Today()) return false;
    Stamp = Call.Today();
    return true;
}
