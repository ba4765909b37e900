// The characters that a menu stands in the frontend's scene.

#include "App/TalvornGameInstance.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Frontend/Components/DragPad.h"
#include "UI/Scene/FrontendGameMode.h"
#include "UI/Scene/MenuCharacterViewer.h"
#include "World/Visual/ScreenBox.h"
#include "World/World.h"

AMenuCharacterViewer* UMenuBase::Spawn3DCharacter(UCharacterCardData* inCharData, EFrontendCameraType inCameraType,
                                                  ECharacterSpawnPointType inSpawnPointType, UDragPad* inPad,
                                                  bool inShouldMirror) {
    if (AFrontendGameMode* Frontend = AFrontendGameMode::Get(GetGameWorld())) Frontend->SwitchToCamera(inCameraType);
    AMenuCharacterViewer* Viewer =
        SpawnCharacterViewerForCard(GetUIUtilities(), inCharData, MenuType, inSpawnPointType, inShouldMirror, true);
    if (!Viewer) return nullptr;
    if (inPad) inPad->OnTouchMovedCallback = {this, &UMenuBase::RotateCharacter};
    mCharViewerDragPadMap.push_back({Viewer, inPad});
    return Viewer;
}

void UMenuBase::RotateCharacter(UDragPad* inDragPad, const FPointerEvent& pointerEvent) {
    for (const auto& [Viewer, Pad] : mCharViewerDragPadMap) {
        if (!Viewer || !Pad || Pad != inDragPad) continue;
        FRotator Rotation = Viewer->GetActorRotation();
        Rotation.Yaw -= pointerEvent.CursorDelta.X * CharRotationSensitivity;
        Viewer->SetActorRotation(Rotation);
    }
}

namespace {

/// Of a figure standing in a menu, a player looks at the face: the head and shoulders, this share of its box from
/// the top. The rest of it may stand behind a hint where a menu leaves no room beside its fighters.
constexpr float FigureHeadShare = 0.25f;

}  // namespace

void UMenuBase::Destroy3DCharacter(AMenuCharacterViewer* inCharacterViewer) {
    std::erase_if(mCharViewerDragPadMap, [&](const FViewerAndPad& Entry) { return Entry.Viewer == inCharacterViewer; });
    if (IsValid(inCharacterViewer)) inCharacterViewer->DestroyViewer();
}

void UMenuBase::CollectSceneSights(std::vector<FSceneSight>& Sights) const {
    // A prop, as the store's chest, counts whole, by its own meshes and not the light it stands in.
    for (const FFigure& Figure : FindFigures()) {
        FRect Box = Figure.Box;
        if (Figure.bCharacter) Box.Height *= FigureHeadShare;
        Sights.push_back({.Box = Box});
    }
}

void UMenuBase::DestroyAllCharacterViewers() {
    while (!mCharViewerDragPadMap.empty()) Destroy3DCharacter(mCharViewerDragPadMap.back().Viewer);
    UnbindTutorialEvents();
}
