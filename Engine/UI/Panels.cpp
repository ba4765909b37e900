/*
 * Lays out children for a family of panels and keeps their list. MeasureContent and ArrangeContent
 * take the padding off and hand the inner room to MeasureChildren and ArrangeChildren, which the
 * subclasses override. Both steps walk GetPlacedChildren, so a child left out there takes part in
 * neither. Line breaks, shares and cell counts are worked out anew in each step rather than
 * stored, so the two steps must use the same formulas. Changes to the list go through
 * InsertChildAt and RemoveChild, which pair Adopt with Abandon.
 */
#include "UI/Panels.h"

#include <algorithm>

// Adopts whatever the list already holds, since those entries may not have come through
// InsertChildAt. Empty entries go first because the loop dereferences each one, as do the layout
// methods later.
void UPanelWidget::Initialize() {
    std::erase_if(Children, [](const TObjectPtr<UWidget>& Child) { return !Child; });
    for (UWidget* Child : GetAllChildren()) Adopt(*Child);
}

void UPanelWidget::AddChild(UWidget* Child) {
    InsertChildAt(GetChildrenCount(), Child);
}

void UPanelWidget::InsertChildAt(int32 Index, UWidget* Child) {
    // A panel cannot take in a widget that it lies within; that would close a loop in the tree.
    if (!Child || IsWithin(Child)) return;
    // Comes before the index is clamped, because removing a child of this same panel shortens the
    // list. With A, B, C, inserting A at 3 leaves B, C, clamps 3 to 2 and gives B, C, A.
    Child->RemoveFromParent();
    Children.emplace(Children.begin() + std::clamp(Index, 0, GetChildrenCount()), Child);
    Adopt(*Child);
    OnSlotAdded(*Child);
}

bool UPanelWidget::RemoveChild(UWidget* Child) {
    const int32 Index = GetChildIndex(Child);
    // Also the way out for null, which matches no entry.
    if (Index == INDEX_NONE) return false;
    Children.erase(Children.begin() + Index);
    Abandon(*Child);
    return true;
}

void UPanelWidget::ClearChildren() {
    // Walks the copy, as RemoveChild erases from Children during the loop.
    for (UWidget* Child : GetAllChildren()) RemoveChild(Child);
}

// Null, or a widget that InsertChildAt refuses, leaves the panel empty, since the clearing comes
// first.
void UPanelWidget::SetContent(UWidget* Child) {
    ClearChildren();
    AddChild(Child);
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const {
    return Index >= 0 && Index < GetChildrenCount() ? Children[Index].Get() : nullptr;
}

int32 UPanelWidget::GetChildIndex(UWidget* Child) const {
    const auto Found = std::ranges::find_if(Children, [&](const auto& Each) { return Each.Get() == Child; });
    return Found != Children.end() ? static_cast<int32>(Found - Children.begin()) : INDEX_NONE;
}

std::vector<UWidget*> UPanelWidget::GetAllChildren() const {
    std::vector<UWidget*> All;
    for (const TObjectPtr<UWidget>& Child : Children) All.push_back(Child.Get());
    return All;
}

// Keeps the order of the list. Only Collapsed gives up a child's room; other visibilities still
// count in the layout. Through ShowsContent a switcher drops all but its active child without any
// layout code of its own.
std::vector<UWidget*> UPanelWidget::GetPlacedChildren() const {
    std::vector<UWidget*> Placed = GetAllChildren();
    std::erase_if(Placed, [this](const UWidget* Child) {
        return Child->Visibility == EVisibility::Collapsed || !ShowsContent(*Child);
    });
    return Placed;
}

// With 10 of padding on either side and 100 available, the children are offered 80 and the result
// grows by 20 again. Padding wider than the room offers them 0, not a negative width.
FVector2D UPanelWidget::MeasureContent(const FLayoutPass& Pass, float AvailableWidth) {
    return MeasureChildren(Pass, std::max(0.f, AvailableWidth - Padding.GetTotal().X)) + Padding.GetTotal();
}

void UPanelWidget::ArrangeContent(const FLayoutPass& Pass) {
    ArrangeChildren(Pass, Padding.Shrink(GetCachedGeometry().GetLocalRect()));
}

// The children overlap, so the largest width and the largest height decide, possibly from
// different children. None gives 0 by 0.
FVector2D UPanelWidget::MeasureChildren(const FLayoutPass& Pass, float AvailableWidth) {
    FVector2D Size{0, 0};
    for (UWidget* Child : GetPlacedChildren()) {
        const FVector2D Desired = Child->Measure(Pass, AvailableWidth);
        Size = {std::max(Size.X, Desired.X), std::max(Size.Y, Desired.Y)};
    }
    return Size;
}

void UPanelWidget::ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) {
    for (UWidget* Child : GetPlacedChildren()) Child->Arrange(Pass, GetCachedGeometry().Transform, Area);
}

// Uses the whole local rectangle, so the background also lies under the padding.
void UBorder::PaintSelf(IPainter& Painter, const FPaintState& State) {
    Brush.Draw(Painter, State, GetCachedGeometry().GetLocalRect());
}

// Caps the width before measuring, so that content whose height depends on its width is measured
// at the width it may have. The limits leave out the padding, which MeasureContent adds on top.
// They shape only the size asked for: arranging still hands on the full area.
FVector2D USizeBox::MeasureChildren(const FLayoutPass& Pass, float AvailableWidth) {
    const auto Limit = [](float Length, float Min, float Max) {
        // The minimum is applied last and wins over a smaller maximum: a length of 300 with limits
        // 50 and 200 gives 200, with 50 and 40 it gives 50.
        return std::max(Min, Max > 0 ? std::min(Length, Max) : Length);
    };
    const FVector2D Desired = Super::MeasureChildren(Pass, Limit(AvailableWidth, 0, MaxSize.X));
    return {Limit(Desired.X, MinSize.X, MaxSize.X), Limit(Desired.Y, MinSize.Y, MaxSize.Y)};
}

void UScaleBox::ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) {
    for (UWidget* Child : GetPlacedChildren()) {
        const FVector2D Desired = Child->Measure(Pass, Area.Width);
        // The smaller ratio fits both ways. A child without width or height keeps scale 1, which
        // avoids dividing by zero.
        float Scale = Desired.X > 0 && Desired.Y > 0 ? std::min(Area.Width / Desired.X, Area.Height / Desired.Y) : 1;
        if (bShrinkOnly) Scale = std::min(Scale, 1.f);
        // The child is laid out at its unscaled size and the transform does the scaling. A child
        // of 200 by 100 in an area of 100 by 100 at the origin gets scale 0.5 and the offset (50,
        // 50) - (50, 25) = (0, 25), so it is centred.
        const FTransform2D Fitted = GetCachedGeometry().Transform *
                                    FTransform2D::Translation(Area.GetCenter() - Desired * (Scale / 2)) *
                                    FTransform2D::Scaling({Scale, Scale});
        Child->Arrange(Pass, Fitted, {0, 0, Desired.X, Desired.Y});
    }
}

// The choice is kept as an index, so inserting or removing an earlier child changes which widget
// it means.
void UWidgetSwitcher::SetActiveWidget(UWidget* Child) {
    if (const int32 Index = GetChildIndex(Child); Index != INDEX_NONE) ActiveWidgetIndex = Index;
}

// Anchor divides the room that the child leaves over. A child 100 wide in an area of 300 starts at
// 0, 100 or 200 for an Anchor.X of 0, 0.5 or 1. One larger than the area overhangs it by the same
// proportions.
void UCanvasPanel::ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) {
    for (UWidget* Child : GetPlacedChildren()) {
        const FVector2D Size = Child->Measure(Pass, Area.Width);
        Child->Arrange(Pass, GetCachedGeometry().Transform,
                       {Area.X + (Area.Width - Size.X) * Child->Anchor.X,
                        Area.Y + (Area.Height - Size.Y) * Child->Anchor.Y, Size.X, Size.Y});
    }
}

// Returns one length for each placed child, in order. Room 100, Spacing 10 and three children, one
// wanting 30 and two with Fill 1 and 3, leave 110 - 40 - 10 - 10 = 50, shared as 12.5 and 37.5.
std::vector<float> UBoxPanel::ShareLength(const FLayoutPass& Pass, std::span<UWidget* const> Placed,
                                          FVector2D Room) const {
    std::vector<float> Lengths(Placed.size());
    // One extra Spacing, because the loop takes one off for each child though there is one gap
    // fewer.
    float Left = Along(Room) + Spacing;
    float TotalFill = 0;
    for (size_t Index = 0; Index < Placed.size(); ++Index) {
        if (Placed[Index]->Fill <= 0) Lengths[Index] = Along(Placed[Index]->Measure(Pass, Room.X));
        TotalFill += Placed[Index]->Fill;
        Left -= Lengths[Index] + Spacing;
    }
    for (size_t Index = 0; Index < Placed.size(); ++Index) {
        // When the others already use up the room, the filling children get 0.
        if (Placed[Index]->Fill > 0) Lengths[Index] = std::max(0.f, Left) * Placed[Index]->Fill / TotalFill;
    }
    return Lengths;
}

FVector2D UBoxPanel::MeasureChildren(const FLayoutPass& Pass, float AvailableWidth) {
    const bool bIsRow = Orientation == EOrientation::Horizontal;
    const std::vector<UWidget*> Placed = GetPlacedChildren();
    // In a row a child's height can depend on its share of the width, so the shares are needed
    // before measuring. In a column each child is offered the full width anyway.
    const std::vector<float> Widths = bIsRow ? ShareLength(Pass, Placed, {AvailableWidth, 0}) : std::vector<float>();

    // The empty case is kept apart because size() - 1 is unsigned and would wrap round.
    float Length = Placed.empty() ? 0 : Spacing * static_cast<float>(Placed.size() - 1);
    float Breadth = 0;
    float TotalFill = 0;
    float LengthPerFill = 0;
    for (size_t Index = 0; Index < Placed.size(); ++Index) {
        UWidget& Child = *Placed[Index];
        const FVector2D Desired = Child.Measure(Pass, bIsRow && Child.Fill > 0 ? Widths[Index] : AvailableWidth);
        Breadth = std::max(Breadth, Across(Desired));
        if (Child.Fill > 0) {
            TotalFill += Child.Fill;
            // The neediest child sets the length for each unit of Fill, so that proportional
            // shares satisfy them all. Fill 1 wanting 50 and Fill 2 wanting 60 give 50 per unit
            // and 150 in total, shared as 50 and 100.
            LengthPerFill = std::max(LengthPerFill, Along(Desired) / Child.Fill);
        } else {
            Length += Along(Desired);
        }
    }
    Length += TotalFill * LengthPerFill;
    return bIsRow ? FVector2D{Length, Breadth} : FVector2D{Breadth, Length};
}

void UBoxPanel::ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) {
    const std::vector<UWidget*> Placed = GetPlacedChildren();
    const std::vector<float> Lengths = ShareLength(Pass, Placed, Area.GetSize());
    float Offset = 0;
    for (size_t Index = 0; Index < Placed.size(); ++Index) {
        const FRect Cell = Orientation == EOrientation::Horizontal
                               ? FRect{Area.X + Offset, Area.Y, Lengths[Index], Area.Height}
                               : FRect{Area.X, Area.Y + Offset, Area.Width, Lengths[Index]};
        Placed[Index]->Arrange(Pass, GetCachedGeometry().Transform, Cell);
        Offset += Lengths[Index] + Spacing;
    }
}

std::vector<UWrapBox::FLine> UWrapBox::BreakIntoLines(const FLayoutPass& Pass, float LineWidth) const {
    // Keeps a line that was measured to fit exactly from breaking when rounding makes the arranged
    // width a hair smaller.
    constexpr float RoundingSlack = 0.01f;
    std::vector<FLine> Lines;
    for (UWidget* Child : GetPlacedChildren()) {
        const FVector2D Desired = Child->Measure(Pass, LineWidth);
        // The first child opens a line even if it is too wide, so no line is empty. With a
        // LineWidth of 100 and Spacing 10, widths 40 and 50 fill a line exactly, and a third of 30
        // starts the next.
        if (Lines.empty() || Lines.back().Size.X + Spacing + Desired.X > LineWidth + RoundingSlack) {
            Lines.push_back({{Child}, Desired});
            continue;
        }
        FLine& Line = Lines.back();
        Line.Widgets.push_back(Child);
        Line.Size = {Line.Size.X + Spacing + Desired.X, std::max(Line.Size.Y, Desired.Y)};
    }
    return Lines;
}

FVector2D UWrapBox::MeasureChildren(const FLayoutPass& Pass, float AvailableWidth) {
    // Starting at -Spacing cancels the gap added before the first line: two lines of 20 with
    // Spacing 5 give 45. Without lines the height is still negative and is raised to 0 below.
    FVector2D Size{0, -Spacing};
    for (const FLine& Line : BreakIntoLines(Pass, AvailableWidth)) {
        Size = {std::max(Size.X, Line.Size.X), Size.Y + Spacing + Line.Size.Y};
    }
    return {Size.X, std::max(0.f, Size.Y)};
}

void UWrapBox::ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) {
    float Top = Area.Y;
    for (const FLine& Line : BreakIntoLines(Pass, Area.Width)) {
        float Left = Area.X + (bCenterLines ? (Area.Width - Line.Size.X) / 2 : 0);
        for (UWidget* Child : Line.Widgets) {
            // Measured at the same width as in BreakIntoLines, so the children add up to the
            // line's size. Each is given the full height of its line.
            const float ChildWidth = Child->Measure(Pass, Area.Width).X;
            Child->Arrange(Pass, GetCachedGeometry().Transform, {Left, Top, ChildWidth, Line.Size.Y});
            Left += ChildWidth + Spacing;
        }
        Top += Line.Size.Y + Spacing;
    }
}

void UUniformGridPanel::AddChildToGrid(UWidget* Child, int32 InRow, int32 InColumn) {
    // Checked here as well as in InsertChildAt, because the cell is written before AddChild, so
    // that it is in place when OnSlotAdded runs.
    if (!Child) return;
    Child->Row = InRow;
    Child->Column = InColumn;
    AddChild(Child);
}

// The highest placed Row and Column set the grid, so collapsing the only child in the last column
// makes the others wider. Starting at 1 keeps the callers from dividing by zero.
FVector2D UUniformGridPanel::CountCells() const {
    int32 Columns = 1;
    int32 Rows = 1;
    for (const UWidget* Child : GetPlacedChildren()) {
        Columns = std::max(Columns, Child->Column + 1);
        Rows = std::max(Rows, Child->Row + 1);
    }
    return {static_cast<float>(Columns), static_cast<float>(Rows)};
}

FVector2D UUniformGridPanel::MeasureChildren(const FLayoutPass& Pass, float AvailableWidth) {
    const FVector2D Cells = CountCells();
    // A width of 320 with Spacing 10 and 3 columns gives cells of 330 / 3 - 10 = 100. The next
    // line turns this round: 110 * 3 - 10 = 320.
    const FVector2D Cell = Super::MeasureChildren(Pass, (AvailableWidth + Spacing) / Cells.X - Spacing);
    return {(Cell.X + Spacing) * Cells.X - Spacing, (Cell.Y + Spacing) * Cells.Y - Spacing};
}

void UUniformGridPanel::ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) {
    const FVector2D Cells = CountCells();
    // From the start of one cell to the start of the next, gap included; each cell is therefore
    // Step less Spacing.
    const FVector2D Step{(Area.Width + Spacing) / Cells.X, (Area.Height + Spacing) / Cells.Y};
    for (UWidget* Child : GetPlacedChildren()) {
        Child->Arrange(Pass, GetCachedGeometry().Transform,
                       {Area.X + Step.X * static_cast<float>(Child->Column),
                        Area.Y + Step.Y * static_cast<float>(Child->Row), Step.X - Spacing, Step.Y - Spacing});
    }
}

REFLECT(UPanelWidget) {
    FIELDS(Children, Padding);
    FUNCTIONS(AddChild, InsertChildAt, RemoveChild, ClearChildren, SetContent, GetChildrenCount, GetChildAt,
              GetChildIndex);
}

REFLECT(UOverlay) {}
REFLECT(UNamedSlot) {}
REFLECT(UCanvasPanel) {}
REFLECT(UHorizontalBox) {}
REFLECT(UVerticalBox) {}

REFLECT(UBorder) {
    FIELDS(Brush);
    FUNCTIONS(SetBrushColor, SetBoxStyle, SetBrushFromTexture);
}

REFLECT(USizeBox) {
    FIELDS(MinSize, MaxSize);
}

REFLECT(UScaleBox) {
    FIELDS(bShrinkOnly);
}

REFLECT(UWidgetSwitcher) {
    FIELDS(ActiveWidgetIndex);
    FUNCTIONS(GetActiveWidgetIndex, SetActiveWidgetIndex, GetActiveWidget, SetActiveWidget);
}

REFLECT(UBoxPanel) {
    FIELDS(Spacing, Orientation);
}

REFLECT(UWrapBox) {
    FIELDS(Spacing, bCenterLines);
}

REFLECT(UUniformGridPanel) {
    FIELDS(Spacing);
    FUNCTIONS(AddChildToGrid);
}
