#include "UI/LayoutCheck.h"

#include "Animation/SkeletalMeshActor.h"
#include "Animation/SkeletalMeshComponent.h"
#include "UI/Button.h"
#include "UI/EditableText.h"
#include "UI/GameViewportClient.h"
#include "UI/Image.h"
#include "UI/ProgressBar.h"
#include "UI/ScrollBox.h"
#include "UI/TextBlock.h"
#include "UI/UserWidget.h"
#include "World/Engine.h"
#include "World/Visual/ScreenBox.h"
#include "World/Visual/SkeletalMesh.h"
#include "World/World.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float LeastVisibleAlpha = 1.f / 255;
constexpr float SquashedShare = 0.5f;
/// A cover over the whole screen at least this opaque is a dim, or a backdrop: the scene lies behind it.
constexpr float DimmingAlpha = 0.5f;

bool ShowsTextOrPicture(const UWidget& Widget) {
    if (const auto* Text = Cast<UTextBlock>(&Widget)) return !Text->GetText().IsEmptyOrWhitespace();
    if (const auto* Image = Cast<UImage>(&Widget)) return Image->Brush.Texture || Image->Brush.Material;
    return false;
}

/// What a player taps or drags to do something. A cover that only stops touches, a scroll box (an area to drag) and a
/// user widget made touchable as a whole are none.
/// Two texts of different words, which a player could read neither of where they cross.
bool OneTextOverAnother(const UWidget& Under, const UWidget& Over) {
    const auto* A = Cast<UTextBlock>(&Under);
    const auto* B = Cast<UTextBlock>(&Over);
    return A && B && A->GetText().ToString() != B->GetText().ToString();
}

bool IsControl(const UWidget& Widget) {
    return Widget.IsA<UButton>() || Widget.IsA<USlider>() || Widget.IsA<UEditableText>();
}

/// "mPrice (TextBlock) in SpecialOfferCard": the widget, its class, and the nearest user widget above it.
FString Describe(const UWidget& Widget) {
    FString Owner;
    for (const UWidget* Above = Widget.GetContainer(); Above; Above = Above->GetContainer()) {
        if (Above->IsA<UUserWidget>()) {
            Owner = fmt::format(" in {}", Above->GetClass()->GetName());
            break;
        }
    }
    return fmt::format("{} ({}){}", Widget.GetFName(), Widget.GetClass()->GetName(), Owner);
}

/// How far Inner reaches past Outer on its worst side.
float Overhang(const FRect& Inner, const FRect& Outer) {
    return std::max({Outer.X - Inner.X, Outer.Y - Inner.Y, Inner.X + Inner.Width - (Outer.X + Outer.Width),
                     Inner.Y + Inner.Height - (Outer.Y + Outer.Height)});
}

/// A picture that fills what holds it is its ground, which controls lie on.
bool IsBackdrop(const UWidget& Widget) {
    const UWidget* Holder = Widget.GetContainer();
    if (!Widget.IsA<UImage>() || !Holder) return false;
    const FRect Own = Widget.GetCachedGeometry().GetScreenBounds();
    const FRect Room = Holder->GetCachedGeometry().GetScreenBounds();
    return Own.Width >= Room.Width - FLayoutCheck::Tolerance && Own.Height >= Room.Height - FLayoutCheck::Tolerance;
}

/// The box, plate or picture that a widget paints over the scene, or null.
const FBrush* FindGround(const UWidget& Widget) {
    const FBrush* Brush = nullptr;
    if (const auto* Border = Cast<UBorder>(&Widget)) Brush = &Border->Brush;
    if (const auto* Image = Cast<UImage>(&Widget)) Brush = &Image->Brush;
    if (const auto* Button = Cast<UButton>(&Widget)) Brush = &Button->Style.Normal;
    return Brush && !Brush->IsEmpty() ? Brush : nullptr;
}

/// Whether what a widget paints over the whole screen hides the scene, as a popup's dim or a menu's backdrop does.
bool HidesScene(const FBrush& Ground, float Alpha) {
    return Ground.Texture || Ground.Material || Ground.Box.Color.A * Alpha >= DimmingAlpha;
}

FString DescribeFigure(const AActor& Figure) {
    const USkeletalMeshComponent* Mesh = Figure.FindComponentByClass<USkeletalMeshComponent>();
    const UObject* Asset = Mesh ? Mesh->SkeletalMesh.Get() : nullptr;
    return Asset && !Asset->GetPathName().empty() ? fmt::format("{} ({})", Figure.GetFName(), Asset->GetPathName())
                                                  : Figure.GetFName().ToString();
}

FRect GetScreen() {
    const FVector2D Size = UGameViewportClient::Get()
                               ? UGameViewportClient::Get()->GetViewportSize()
                               : FVector2D{UGameViewportClient::ReferenceWidth, UGameViewportClient::ReferenceHeight};
    return {0, 0, Size.X, Size.Y};
}

float Area(const FRect& Rect) {
    return Rect.IsEmpty() ? 0 : Rect.Width * Rect.Height;
}

/// The nearest control above the widget.
const UWidget* ControlAround(const UWidget& Widget) {
    for (const UWidget* Above = Widget.GetContainer(); Above; Above = Above->GetContainer()) {
        if (IsControl(*Above)) return Above;
    }
    return nullptr;
}

bool HangsOver(const UWidget& Widget) {
    const FMargin& Margin = Widget.Margin;
    return Margin.Left < 0 || Margin.Top < 0 || Margin.Right < 0 || Margin.Bottom < 0;
}

/// All that a scroll box can ever show: its box, stretched along its way as far as its content scrolls either side.
FRect Reach(const UScrollBox& Scroll) {
    const FGeometry& Geometry = Scroll.GetCachedGeometry();
    FRect Box = Geometry.GetScreenBounds();
    if (Geometry.Size.X < 1 || Geometry.Size.Y < 1) return Box;
    if (Scroll.GetOrientation() == EOrientation::Horizontal) {
        const float Scale = Box.Width / Geometry.Size.X;
        Box.X -= Scroll.GetLaidOutOffset() * Scale;
        Box.Width += Scroll.GetMaxOffset() * Scale;
    } else {
        const float Scale = Box.Height / Geometry.Size.Y;
        Box.Y -= Scroll.GetLaidOutOffset() * Scale;
        Box.Height += Scroll.GetMaxOffset() * Scale;
    }
    return Box;
}

/// The nearest widget above that a part of Visible lies outside of.
FString DescribeHolder(const UWidget& Widget, const FRect& Visible) {
    for (const UWidget* Above = Widget.GetContainer(); Above; Above = Above->GetContainer()) {
        if (Overhang(Visible, Above->GetCachedGeometry().GetScreenBounds()) > FLayoutCheck::Tolerance) {
            return Describe(*Above);
        }
    }
    return "the screen";
}

}  // namespace

/// A widget as it is drawn: its box on the screen, and the part of it that no clipping box hides.
struct FLayoutCheck::FShown {
    UWidget* Widget = nullptr;
    FRect Bounds;
    FRect Visible;
    std::optional<FRect> Clip;
    /// The nearest widget above that clips what it holds.
    const UWidget* Clipper = nullptr;
    /// The part of the screen that every widget above it covers.
    FRect Box;
    float Alpha = 1;
    bool bTakesTouches = true;
    bool bControl = false;
    /// Inside a widget that hangs over the edge of what holds it, and so over whatever lies there.
    bool bHangsOver = false;
};

struct FLayoutCheck::FFindings {
    std::vector<FShown> Overlapping;
    /// What is painted over the scene, in the order it is drawn, up to the first dim over the whole screen.
    std::vector<FShown> Covers;
    bool bSceneHidden = false;
    std::vector<FLayoutFault> Faults;
};

std::vector<FLayoutFault> FLayoutCheck::CheckScreen(UGameViewportClient& Viewport) {
    Viewport.UpdateLayout();
    std::vector<FLayoutFault> Faults;
    std::vector<FShown> Covers;
    bool bSceneHidden = false;
    for (UWidget* Layer : Viewport.GetViewportWidgets()) {
        FFindings Found{.bSceneHidden = bSceneHidden};
        Look(*Layer, Found);
        CheckOverlaps(Found.Overlapping, Found.Faults);
        Faults.insert(Faults.end(), Found.Faults.begin(), Found.Faults.end());
        Covers.insert(Covers.end(), Found.Covers.begin(), Found.Covers.end());
        bSceneHidden = Found.bSceneHidden;
    }
    CheckFigures(Covers, Faults);
    return Faults;
}

std::vector<FLayoutFault> FLayoutCheck::Check(UWidget& Root) {
    FFindings Found;
    Look(Root, Found);
    CheckOverlaps(Found.Overlapping, Found.Faults);
    return Found.Faults;
}

void FLayoutCheck::Look(UWidget& Root, FFindings& Found) {
    Root.GetGeometry();
    const FRect Whole = GetScreen();
    UWidget* Above = Root.GetContainer();
    // The screen is the last clip: what waits beyond its edge, as a drawer does, is out of sight.
    FShown Parent{.Widget = Above, .Clip = Whole, .Box = Whole};
    for (; Above; Above = Above->GetContainer()) {
        Parent.Box = Parent.Box.Intersect(Above->GetCachedGeometry().GetScreenBounds());
        Parent.Alpha *= Above->ColorAndOpacity.A;
        if (!Above->IsVisible()) return;
        if (Above->Visibility == EVisibility::HitTestInvisible) Parent.bTakesTouches = false;
    }
    Visit(Root, Parent, Found);
}

void FLayoutCheck::Visit(UWidget& Widget, const FShown& Parent, FFindings& Found) {
    std::vector<FLayoutFault>& Faults = Found.Faults;
    if (!Widget.IsVisible()) return;
    FShown Shown{.Widget = &Widget,
                 .Clip = Parent.Clip,
                 .Clipper = Parent.Clipper,
                 .Alpha = Parent.Alpha * Widget.ColorAndOpacity.A};
    if (Shown.Alpha < LeastVisibleAlpha) return;
    const FGeometry& Geometry = Widget.GetCachedGeometry();
    Shown.Bounds = Geometry.GetScreenBounds();
    Shown.Visible = Shown.Clip ? Shown.Clip->Intersect(Shown.Bounds) : Shown.Bounds;
    // What holds a widget holds all of it: a card that spills out of its panel takes its texts out with it. A
    // widget with a negative margin reaches out on purpose, as a badge over a corner does, and holds its own.
    Shown.Box = HangsOver(Widget) ? Shown.Bounds : Parent.Box.Intersect(Shown.Bounds);
    Shown.bHangsOver = Parent.bHangsOver || HangsOver(Widget);
    // Scrolled away or waiting beyond the screen's edge: nothing of it is seen.
    const bool bOutOfSight = Shown.Clip && Shown.Visible.IsEmpty() && !Shown.Bounds.IsEmpty();
    if (bOutOfSight) return;
    Shown.bTakesTouches = Parent.bTakesTouches && Widget.Visibility != EVisibility::HitTestInvisible;

    if (ShowsTextOrPicture(Widget)) {
        if (const float Out = Overhang(Shown.Visible, HangsOver(Widget) ? Shown.Bounds : Parent.Box); Out > Tolerance) {
            Faults.push_back({&Widget, fmt::format("{} reaches {:.0f} units outside {}", Describe(Widget),
                                                   std::ceil(Out), DescribeHolder(Widget, Shown.Visible))});
        }
        // A scroll box cuts the rows at its edges until they are scrolled in, but what lies across its way, or before
        // the start or past the end of all it scrolls, it cuts for good, as a badge that stands out of the corner of
        // the first row. Any other clipping box cuts a text for good, and hides the fault from the rule above.
        const auto* Scroll = Cast<UScrollBox>(Shown.Clipper);
        const float Cut = Scroll ? Overhang(Shown.Bounds, Reach(*Scroll))
                          : Shown.Clipper && Widget.IsA<UTextBlock>()
                              ? Overhang(Shown.Bounds, Shown.Clipper->GetCachedGeometry().GetScreenBounds())
                              : 0;
        if (Cut > Tolerance) {
            Faults.push_back({&Widget, fmt::format("{} is cut by {:.0f} units by {}", Describe(Widget), std::ceil(Cut),
                                                   Describe(*Shown.Clipper))});
        }
        // A text wants the room its letters take at its own size; a picture, the room it was laid out in, so that
        // one drawn into a box of any size is fine until a scale shrinks it.
        const bool bText = Widget.IsA<UTextBlock>();
        const FVector2D Placed = Geometry.Size;
        const FVector2D Wanted = bText ? Widget.Measure(UGameViewportClient::Get()->BeginLayoutPass(),
                                                        Placed.X + Widget.Margin.GetTotal().X) -
                                             Widget.Margin.GetTotal()
                                       : Placed;
        const FVector2D Scale = Shown.Bounds.GetSize() / FVector2D{std::max(Placed.X, 1.f), std::max(Placed.Y, 1.f)};
        const FVector2D Drawn = FVector2D{std::min(Placed.X, Wanted.X), std::min(Placed.Y, Wanted.Y)} * Scale;
        const bool bSquashed = (Wanted.X > Tolerance && Drawn.X < Wanted.X * SquashedShare) ||
                               (Wanted.Y > Tolerance && Drawn.Y < Wanted.Y * SquashedShare);
        if (bSquashed) {
            Faults.push_back({&Widget, fmt::format("{} is drawn at {:.0f} x {:.0f}, squashed from {:.0f} x {:.0f}",
                                                   Describe(Widget), Drawn.X, Drawn.Y, Wanted.X, Wanted.Y)});
        }
    }
    const bool bControl = Shown.bTakesTouches && Widget.Visibility == EVisibility::Visible && IsControl(Widget);
    if ((bControl || (ShowsTextOrPicture(Widget) && !IsBackdrop(Widget))) && !Shown.Visible.IsEmpty()) {
        Shown.bControl = bControl;
        Found.Overlapping.push_back(Shown);
    }
    if (const FBrush* Ground = FindGround(Widget); Ground && !Found.bSceneHidden && !Shown.Visible.IsEmpty()) {
        const FRect Screen = GetScreen();
        const bool bWholeScreen =
            Shown.Visible.Width >= Screen.Width - Tolerance && Shown.Visible.Height >= Screen.Height - Tolerance;
        if (!bWholeScreen) {
            Found.Covers.push_back(Shown);
        } else if (HidesScene(*Ground, Shown.Alpha)) {
            Found.bSceneHidden = true;
        }
    }

    if (Widget.bClipsToBounds) {
        Shown.Clip = Shown.Clip ? Shown.Clip->Intersect(Shown.Bounds) : Shown.Bounds;
        Shown.Clipper = &Widget;
    }
    for (const TObjectPtr<UWidget>& Content : Widget.GetContents()) {
        if (Widget.ShowsContent(*Content)) Visit(*Content, Shown, Found);
    }
}

void FLayoutCheck::CheckOverlaps(const std::vector<FShown>& Overlapping, std::vector<FLayoutFault>& Faults) {
    for (size_t First = 0; First < Overlapping.size(); ++First) {
        for (size_t Second = First + 1; Second < Overlapping.size(); ++Second) {
            const FShown& A = Overlapping[First];
            const FShown& B = Overlapping[Second];
            // B is drawn after A. Pictures may lie one over another, a text over a picture (a count on an icon), and
            // one drawn over a control is its label; a control drawn over something hides it, and so does a text drawn
            // over another text, unless it is the same words, as a shadow is.
            if (!B.bControl && !OneTextOverAnother(*A.Widget, *B.Widget)) continue;
            // A badge's count sits on the corner of a control.
            if (!A.bControl && A.bHangsOver) continue;
            if (A.Widget->IsWithin(B.Widget) || B.Widget->IsWithin(A.Widget)) continue;
            // Inside one control, what lies over what is that control's own look, as a card on an empty place.
            if (const UWidget* Around = ControlAround(*A.Widget); Around && B.Widget->IsWithin(Around)) continue;
            const FRect Common = A.Visible.Intersect(B.Visible);
            if (Common.Width > Tolerance && Common.Height > Tolerance) {
                Faults.push_back({B.Widget, fmt::format("{} overlaps {} by {:.0f} x {:.0f}", Describe(*B.Widget),
                                                        Describe(*A.Widget), Common.Width, Common.Height)});
            }
        }
    }
}

void FLayoutCheck::CheckFigures(const std::vector<FShown>& Covers, std::vector<FLayoutFault>& Faults) {
    for (const FFigure& Figure : FindFigures()) {
        const FRect Box = Figure.Box.Intersect(GetScreen());
        if (Area(Box) < 1) continue;
        // What lies in front of a cover that is already told of is that cover's own.
        std::vector<const UWidget*> Told;
        for (const FShown& Cover : Covers) {
            const float Share = Area(Box.Intersect(Cover.Visible)) / Area(Box);
            if (Share <= FigureShareBehind) continue;
            if (std::ranges::any_of(Told, [&](const UWidget* Outer) { return Cover.Widget->IsWithin(Outer); }))
                continue;
            Told.push_back(Cover.Widget);
            Faults.push_back(
                {Cover.Widget, fmt::format("the figure {} stands {:.0f}% behind {}", DescribeFigure(*Figure.Actor),
                                           Share * 100, Describe(*Cover.Widget))});
        }
    }
}
