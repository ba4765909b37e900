#pragma once

#include "UI/Widget.h"

/// A widget that holds any number of others. Each child carries its own margin, alignment, share or cell. Unless a
/// subclass says otherwise, the children lie on top of one another, the later in front.
class UPanelWidget : public UWidget {
    DECLARE_CLASS(UPanelWidget, UWidget)
public:
    /// Takes the widget from wherever it is. A null widget is ignored.
    void AddChild(UWidget* Child);
    void InsertChildAt(int32 Index, UWidget* Child);
    bool RemoveChild(UWidget* Child);
    void ClearChildren();
    /// Makes the widget the only child.
    void SetContent(UWidget* Child);

    int32 GetChildrenCount() const { return static_cast<int32>(Children.size()); }
    /// Null when out of range.
    UWidget* GetChildAt(int32 Index) const;
    /// -1 for a widget that is no child.
    int32 GetChildIndex(UWidget* Child) const;
    /// A copy, so the panel may be changed while it is walked.
    std::vector<UWidget*> GetAllChildren() const;

    std::span<const TObjectPtr<UWidget>> GetContents() const override { return Children; }

    FMargin Padding;

protected:
    void Initialize() override;
    FVector2D MeasureContent(const FLayoutPass& Pass, float AvailableWidth) final;
    void ArrangeContent(const FLayoutPass& Pass) final;
    /// These two work inside the padding.
    virtual FVector2D MeasureChildren(const FLayoutPass& Pass, float AvailableWidth);
    virtual void ArrangeChildren(const FLayoutPass& Pass, const FRect& Area);
    /// The children that take room.
    std::vector<UWidget*> GetPlacedChildren() const;
    /// After a child has been added or inserted.
    virtual void OnSlotAdded(UWidget& /*Child*/) {}

private:
    std::vector<TObjectPtr<UWidget>> Children;
};

class UOverlay : public UPanelWidget {
    DECLARE_CLASS(UOverlay, UPanelWidget)
};

/// An overlay with a background.
class UBorder : public UPanelWidget {
    DECLARE_CLASS(UBorder, UPanelWidget)
public:
    void SetBrushColor(const FLinearColor& Color) { Brush.Box.Color = Color; }
    void SetBoxStyle(const FBoxStyle& Style) { Brush.Box = Style; }
    void SetBrushFromTexture(UTexture2D* Texture) { Brush.Texture = Texture; }

    FBrush Brush;

protected:
    void PaintSelf(IPainter& Painter, const FPaintState& State) override;
};

/// A place in a user widget's layout that the layout around that widget fills.
class UNamedSlot : public UPanelWidget {
    DECLARE_CLASS(UNamedSlot, UPanelWidget)
};

/// Keeps the size of its content within limits; 0 is no limit.
class USizeBox : public UPanelWidget {
    DECLARE_CLASS(USizeBox, UPanelWidget)
public:
    FVector2D MinSize{0, 0};
    FVector2D MaxSize{0, 0};

protected:
    FVector2D MeasureChildren(const FLayoutPass& Pass, float AvailableWidth) override;
};

/// Scales its content, at the size that it wants, to fit the room that the box is given.
class UScaleBox : public UPanelWidget {
    DECLARE_CLASS(UScaleBox, UPanelWidget)
public:
    bool bShrinkOnly = false;

protected:
    void ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) override;
};

/// Shows one child at a time.
class UWidgetSwitcher : public UPanelWidget {
    DECLARE_CLASS(UWidgetSwitcher, UPanelWidget)
public:
    int32 GetActiveWidgetIndex() const { return ActiveWidgetIndex; }
    void SetActiveWidgetIndex(int32 Index) { ActiveWidgetIndex = Index; }
    UWidget* GetActiveWidget() const { return GetChildAt(ActiveWidgetIndex); }
    /// A widget that is no child changes nothing.
    void SetActiveWidget(UWidget* Child);

    int32 ActiveWidgetIndex = 0;

protected:
    bool ShowsContent(const UWidget& Content) const override { return &Content == GetActiveWidget(); }
};

/// Puts each child, at the size that it wants, at its Anchor and Position.
class UCanvasPanel : public UPanelWidget {
    DECLARE_CLASS(UCanvasPanel, UPanelWidget)
protected:
    void ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) override;
};

/// A row or a column. Children without a Fill get what they want, and the others share the rest.
class UBoxPanel : public UPanelWidget {
    DECLARE_CLASS(UBoxPanel, UPanelWidget)
public:
    float Spacing = 0;

protected:
    FVector2D MeasureChildren(const FLayoutPass& Pass, float AvailableWidth) override;
    void ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) override;
    float Along(FVector2D Vector) const { return Orientation == EOrientation::Horizontal ? Vector.X : Vector.Y; }
    float Across(FVector2D Vector) const { return Orientation == EOrientation::Horizontal ? Vector.Y : Vector.X; }

    EOrientation Orientation = EOrientation::Vertical;

private:
    std::vector<float> ShareLength(const FLayoutPass& Pass, std::span<UWidget* const> Placed, FVector2D Room) const;
};

class UHorizontalBox : public UBoxPanel {
    DECLARE_CLASS(UHorizontalBox, UBoxPanel)
public:
    UHorizontalBox() { Orientation = EOrientation::Horizontal; }
};

class UVerticalBox : public UBoxPanel {
    DECLARE_CLASS(UVerticalBox, UBoxPanel)
};

/// A row that goes on in the next line when it is full.
class UWrapBox : public UPanelWidget {
    DECLARE_CLASS(UWrapBox, UPanelWidget)
public:
    float Spacing = 0;
    bool bCenterLines = false;

protected:
    FVector2D MeasureChildren(const FLayoutPass& Pass, float AvailableWidth) override;
    void ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) override;

private:
    struct FLine {
        std::vector<UWidget*> Widgets;
        FVector2D Size{0, 0};
    };
    std::vector<FLine> BreakIntoLines(const FLayoutPass& Pass, float LineWidth) const;
};

/// Equal cells; each child names its Row and Column.
class UUniformGridPanel : public UPanelWidget {
    DECLARE_CLASS(UUniformGridPanel, UPanelWidget)
public:
    void AddChildToGrid(UWidget* Child, int32 InRow, int32 InColumn);

    float Spacing = 0;

protected:
    FVector2D MeasureChildren(const FLayoutPass& Pass, float AvailableWidth) override;
    void ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) override;

private:
    /// Columns as X and rows as Y, at least one of each.
    FVector2D CountCells() const;
};
