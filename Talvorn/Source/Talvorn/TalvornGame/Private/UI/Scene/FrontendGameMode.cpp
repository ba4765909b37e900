#include "UI/Scene/FrontendGameMode.h"

#include "Core/Containers.h"
#include "World/TargetPoint.h"

REFLECT(AFrontendGameMode) {
    FIELDS(CharacterViewerSpawnPointMap);
}

ATargetPoint* AFrontendGameMode::GetCharacterViewerSpawnPoint(ECharacterSpawnPointType Type) const {
    const TObjectPtr<ATargetPoint>* Point = FindValue(CharacterViewerSpawnPointMap, Type);
    return Point ? Point->Get() : nullptr;
}
