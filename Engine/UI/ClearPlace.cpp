#include "UI/ClearPlace.h"

#include "UI/Button.h"
#include "UI/GameViewportClient.h"
#include "UI/Image.h"
#include "UI/TextBlock.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

/// A picture this large, against the screen, is the scenery that everything stands on.
constexpr float SceneryShare = 0.25f;

/// What a place would hide, in layout units of area, the weightiest first.
struct FHidden {
    float Targets = 0;
    float Controls = 0;
    float Greyed = 0;
    float Others = 0;

    bool IsNothing() const { return Targets <= 0 && Controls <= 0 && Greyed <= 0 && Others <= 0; }
    auto operator<=>(const FHidden&) const = default;
};

/// The parts of the screen that a player reads or touches, as they are drawn now.
struct FSights {
    std::vector<FRect> Targets;
    std::vector<FRect> Controls;
    /// The buttons that take no touch yet, which a player still looks for: what they lack is what a hint speaks of.
    std::vector<FRect> Greyed;
    std::vector<FRect> Others;
};

bool IsPicture(const UWidget& Widget, const FRect& Bounds, float ScreenArea) {
    const auto* Image = Cast<UImage>(&Widget);
    return Image && (Image->Brush.Texture || Image->Brush.Material) &&
           Bounds.Width * Bounds.Height < ScreenArea * SceneryShare;
}

bool IsSeen(const UWidget& Widget, const FRect& Bounds, float ScreenArea) {
    if (const auto* Text = Cast<UTextBlock>(&Widget)) return !Text->GetText().IsEmptyOrWhitespace();
    return IsPicture(Widget, Bounds, ScreenArea);
}

/// What is transparent counts too: a menu that fades in is about to be seen whole.
void Collect(UWidget& Widget, const UWidget* Except, const FIsTarget& IsTarget, std::optional<FRect> Clip,
             float ScreenArea, FSights& Sights) {
    if (&Widget == Except || !Widget.IsVisible()) return;
    const FRect Bounds = Widget.GetCachedGeometry().GetScreenBounds();
    const FRect Shown = Clip ? Clip->Intersect(Bounds) : Bounds;
    if (Shown.IsEmpty() && !Bounds.IsEmpty()) return;
    std::vector<FRect>* Kind = nullptr;
    if (IsTarget && IsTarget(Widget)) {
        Kind = &Sights.Targets;
    } else if (Cast<UButton>(&Widget)) {
        Kind = Widget.IsEnabledWithAncestors() ? &Sights.Controls : &Sights.Greyed;
    } else if (IsSeen(Widget, Bounds, ScreenArea)) {
        Kind = &Sights.Others;
    }
    if (Kind && !Shown.IsEmpty() && Widget.IsOnScreen()) Kind->push_back(Shown);
    if (Widget.bClipsToBounds) Clip = Shown;
    for (UWidget* Child : Widget.GetContents()) {
        if (Child) Collect(*Child, Except, IsTarget, Clip, ScreenArea, Sights);
    }
}

float Overlap(const FRect& Place, std::span<const FRect> Sights) {
    float Area = 0;
    for (const FRect& Sight : Sights) {
        const FRect Common = Place.Intersect(Sight);
        if (!Common.IsEmpty()) Area += Common.Width * Common.Height;
    }
    return Area;
}

}  // namespace

size_t FindClearPlace(std::span<const FRect> Places, const UWidget* Except, const FIsTarget& IsTarget,
                      std::span<const FSceneSight> Scene) {
    UGameViewportClient* Viewport = UGameViewportClient::Get();
    if (!Viewport || Places.empty()) return 0;
    Viewport->UpdateLayout();
    const FVector2D Screen = Viewport->GetViewportSize();
    FSights Sights;
    for (UWidget* Root : Viewport->GetViewportWidgets()) {
        if (Root) Collect(*Root, Except, IsTarget, std::nullopt, Screen.X * Screen.Y, Sights);
    }
    for (const FSceneSight& Sight : Scene) {
        if (!Sight.Box.IsEmpty()) (Sight.bTarget ? Sights.Targets : Sights.Others).push_back(Sight.Box);
    }
    const auto Hides = [&](const FRect& Place) {
        return FHidden{.Targets = Overlap(Place, Sights.Targets),
                       .Controls = Overlap(Place, Sights.Controls),
                       .Greyed = Overlap(Place, Sights.Greyed),
                       .Others = Overlap(Place, Sights.Others)};
    };
    size_t Best = 0;
    FHidden Least = Hides(Places[0]);
    for (size_t Index = 1; Index < Places.size() && !Least.IsNothing(); ++Index) {
        if (const FHidden Hidden = Hides(Places[Index]); Hidden < Least) {
            Best = Index;
            Least = Hidden;
        }
    }
    return Best;
}
