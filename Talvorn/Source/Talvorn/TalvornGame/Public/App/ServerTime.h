#pragma once

#include "Object/Object.h"

// The game measures time with the back end's clock, so that moving the device's clock gains nothing.
// bValid receives whether the measured offset can be trusted: it cannot between going to the background and the
// next synchronisation.

/// UTC.
FDateTime GetOrvexServerTime(bool* bValid = nullptr);

/// In the device's time zone, for where the player's calendar day matters.
FDateTime GetOrvexServerTimeAlt(bool* bValid = nullptr);
