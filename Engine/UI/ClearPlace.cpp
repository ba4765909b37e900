#include "UI/ClearPlace.h"

#include "UI/Button.h"
#include "UI/GameViewportClient.h"

#include <algorithm>
#include <vector>

namespace {

void CollectControls(UWidget& Widget, const UWidget* Except, std::vector<FRect>& Controls) {
    if (&Widget == Except || !Widget.IsVisible()) return;
    if (Cast<UButton>(&Widget) && Widget.IsEnabledWithAncestors()) {
        const FRect Bounds = Widget.GetCachedGeometry().GetScreenBounds();
        if (!Bounds.IsEmpty()) Controls.push_back(Bounds);
    }
    for (UWidget* Child : Widget.GetContents()) {
        if (Child) CollectControls(*Child, Except, Controls);
    }
}

}  // namespace

size_t FindClearPlace(std::span<const FRect> Places, const UWidget* Except) {
    UGameViewportClient* Viewport = UGameViewportClient::Get();
    if (!Viewport || Places.empty()) return 0;
    Viewport->UpdateLayout();
    std::vector<FRect> Controls;
    for (UWidget* Root : Viewport->GetViewportWidgets()) {
        if (Root) CollectControls(*Root, Except, Controls);
    }
    const auto Covered = [&](const FRect& Place) {
        return std::ranges::count_if(Controls,
                                     [&](const FRect& Control) { return !Place.Intersect(Control).IsEmpty(); });
    };
    size_t Best = 0;
    auto Fewest = Covered(Places[0]);
    for (size_t Index = 1; Index < Places.size() && Fewest > 0; ++Index) {
        if (const auto Count = Covered(Places[Index]); Count < Fewest) {
            Best = Index;
            Fewest = Count;
        }
    }
    return Best;
}
