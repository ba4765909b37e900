#include "UI/Scene/MenuCharacterViewer.h"

REFLECT(AMenuCharacterViewer) {}

void AMenuCharacterViewer::Init(const FCharacterViewerSpawnInfo&) {
    NOT_BUILT_YET("AMenuCharacterViewer");
}

void AMenuCharacterViewer::DestroyViewer() {
    Destroy();
}

AMenuCharacterViewer* SpawnCharacterViewerForCard(UIUtilities*, UCharacterCardData*, EMenuType,
                                                  ECharacterSpawnPointType, bool, bool) {
    NOT_BUILT_YET("AMenuCharacterViewer");
    return nullptr;
}
