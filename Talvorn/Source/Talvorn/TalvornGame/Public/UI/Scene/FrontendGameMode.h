#pragma once

#include "GameCore/BaseGameMode.h"
#include "UI/Scene/FrontendTypes.h"

class ATargetPoint;

/// The game mode of the frontend level.
class AFrontendGameMode : public ABaseGameMode {
    DECLARE_CLASS(AFrontendGameMode, ABaseGameMode)
public:
    /// Null for a type that the level has not registered.
    ATargetPoint* GetCharacterViewerSpawnPoint(ECharacterSpawnPointType Type) const;

    std::map<ECharacterSpawnPointType, TObjectPtr<ATargetPoint>> CharacterViewerSpawnPointMap;
};
