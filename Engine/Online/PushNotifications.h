#pragma once

#include "Core/Delegate.h"

/// Broadcast on the game thread, with the device's token, once the platform has registered it for remote
/// notifications. A desktop never does.
TEvent<const std::vector<uint8>&>& GetRemoteNotificationTokenEvent();
