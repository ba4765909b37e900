#pragma once

#include "GameCore/GameEnums.h"
#include "UI/Framework/MenuTypes.h"
#include "UI/Scene/FrontendTypes.h"
#include "World/Actor.h"

class UCharacterCardData;
class UCharacterVisualTemplate;
class UIUtilities;
class UTexture2D;

struct FCharacterViewerSpawnInfo {
    UCharacterVisualTemplate* VisualTemplate = nullptr;
    ECharacterMeshType MeshLook = ECharacterMeshType::Basic;
    UTexture2D* GradientTexture = nullptr;
    EMenuType MenuType = EMenuType::EMT_None;
    bool bMirror = false;
    bool bSpawnProps = true;
    ECharacterSpawnPointType SpawnPointType = ECharacterSpawnPointType::Default;
};

/// A character that stands behind a menu.
class AMenuCharacterViewer : public AActor {
    DECLARE_CLASS(AMenuCharacterViewer, AActor)
public:
    /// Called once, right after the spawn.
    void Init(const FCharacterViewerSpawnInfo& Info);
    /// The only way to remove a viewer: its meshes go with it.
    virtual void DestroyViewer();
};

/// Stands a card's character, in the look that its gear earns, at a spawn point. Null when the scene has no such point.
AMenuCharacterViewer* SpawnCharacterViewerForCard(UIUtilities* Utilities, UCharacterCardData* Card, EMenuType MenuType,
                                                  ECharacterSpawnPointType SpawnPointType, bool bMirror,
                                                  bool bSpawnProps);
