#pragma once

#include "orvex/Client.h"

/// Marks a body that waits for another area of the library. For use in classes that have a `client_`.
#define NOT_BUILT_YET(subject) client_->getLogger().debug("Not built yet: " subject)
