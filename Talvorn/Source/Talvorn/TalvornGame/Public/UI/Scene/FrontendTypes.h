#pragma once

#include "Object/Object.h"

DECLARE_ENUM(EFrontendCameraType, Default, Upgrade, Prefight, RaidSelection, RaidLog, RaidPrefight, CampainMap,
             StoreMap, Challenge);

/// Where in the frontend level a character viewer stands.
DECLARE_ENUM(ECharacterSpawnPointType, Default, PlayerSide, EnemySide, Store);

DECLARE_ENUM(EFrontendLoopingAnimType, Idle, FaceOff);
