/*
 * Spawns the character viewer for a menu at the point that the frontend game mode gives for the
 * requested type, then hands it its look and settings. The result is null when the world, game
 * mode, spawn point or actor is not available, so callers have to check it.
 */
#include "App/TalvornGameInstance.h"
#include "UI/Scene/FrontendGameMode.h"
#include "UI/Scene/MenuCharacterViewer.h"
#include "UI/Services/UIUtilities.h"
#include "World/TargetPoint.h"
#include "World/World.h"

AMenuCharacterViewer* UIUtilities::SpawnCharacterViewer(UCharacterVisualTemplate* VisualTemplate,
                                                        ECharacterMeshType MeshType, EMenuType MenuType,
                                                        ECharacterSpawnPointType SpawnPointType, bool bMirror,
                                                        bool bSpawnProps) {
    UWorld* World = GetGameWorld();
    const AFrontendGameMode* Frontend = World ? World->GetAuthGameMode<AFrontendGameMode>() : nullptr;
    const ATargetPoint* SpawnPoint = Frontend ? Frontend->GetCharacterViewerSpawnPoint(SpawnPointType) : nullptr;
    // A spawn point can only come from a valid world and game mode, so this one check covers both
    // for the code below.
    if (!SpawnPoint) return nullptr;

    auto* Viewer =
        World->SpawnActor<AMenuCharacterViewer>(LoadClass<AMenuCharacterViewer>(CharacterViewerBlueprintPath),
                                                SpawnPoint->GetActorLocation(), SpawnPoint->GetActorRotation());
    if (!Viewer) return nullptr;

    // The spawn call takes only location and rotation, so the scale is applied separately.
    Viewer->SetActorScale3D(SpawnPoint->GetActorScale3D());
    Viewer->Init({
        .VisualTemplate = VisualTemplate,
        .MeshLook = MeshType,
        .GradientTexture = Frontend->LevelGradientTexture,
        .MenuType = MenuType,
        .bMirror = bMirror,
        .bSpawnProps = bSpawnProps,
        .SpawnPointType = SpawnPointType,
    });
    return Viewer;
}
