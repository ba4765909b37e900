#pragma once

#include "Core/CoreTypes.h"

/// 128 unguessable bits as upper-case hexadecimal digits in the groups 8-4-4-4-12. No seed affects it; any thread.
FString NewGuid();
