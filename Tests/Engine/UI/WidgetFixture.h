#pragma once

#include "Core/Json.h"
#include "Object/ObjectHeap.h"
#include "Support/Engine/Touches.h"
#include "UI/Button.h"
#include "UI/TextBlock.h"
#include "UI/UserWidget.h"

/// A user widget that writes what happens to it into a common log.
class UProbeWidget : public UUserWidget {
    DECLARE_CLASS(UProbeWidget, UUserWidget)
public:
    static inline std::vector<FString> Log;
    /// The names of the probes that ticked, in order.
    static inline std::vector<FString> Ticked;

    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
    UDragDropOperation* NativeOnDragDetected(const FGeometry& Geometry, const FPointerEvent& Event) override;
    bool NativeOnDrop(const FGeometry& Geometry, const FPointerEvent& Event, UDragDropOperation* Operation) override;
    void NativeOnDragCancelled(const FPointerEvent& Event, UDragDropOperation* Operation) override;

    void Note(const FString& What) { Log.push_back(GetName() + " " + What); }

    TObjectPtr<UTextBlock> mTitle;
    TObjectPtr<UButton> mAbsent;
    TObjectPtr<UWidgetAnimation> mSlide;
    bool bDraggable = false;
    bool bTakesDrops = false;
    int32 Initializations = 0;
    int32 Ticks = 0;
    FSimpleDelegate OnConstruct;

protected:
    void Initialize() override;
    void NativeConstruct() override;
    void NativeDestruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
};

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest();
    ~WidgetTest() override;

    /// Puts the widget that a JSON tree describes on the viewport. Single quotes stand for double ones.
    UWidget* Show(FString Json, int32 ZOrder = 0);
    template <class T = UWidget>
    T* Find(std::string_view Path) {
        return Cast<T>(Viewport->FindWidget(Path));
    }
    static std::vector<FString> TakeLog() { return std::exchange(UProbeWidget::Log, {}); }

    using FLog = std::vector<FString>;
    TObjectPtr<UGameViewportClient> Viewport = NewObject<UGameViewportClient>();
};
