/*
 * Records what happens to a probe widget in two static vectors and gives tests a viewport to show
 * JSON trees on. The probe's lifecycle and drag hooks write to the log, while its tick hook writes
 * to a list of its own. The fixture empties both as it is built, so a test starts without
 * another's entries.
 */
#include "WidgetFixture.h"

#include <algorithm>

void UProbeWidget::Initialize() {
    Super::Initialize();
    ++Initializations;
}

void UProbeWidget::NativeConstruct() {
    Super::NativeConstruct();
    Note("constructed");
    OnConstruct.ExecuteIfBound();
}

void UProbeWidget::NativeDestruct() {
    Note("destructed");
}

void UProbeWidget::NativeTick(const FGeometry&, float) {
    ++Ticks;
    Ticked.push_back(GetName());
}

EReply UProbeWidget::NativeOnPointerDown(const FGeometry&, const FPointerEvent&) {
    return bDraggable ? EReply::DetectDrag : EReply::Unhandled;
}

UDragDropOperation* UProbeWidget::NativeOnDragDetected(const FGeometry&, const FPointerEvent&) {
    auto* Operation = NewObject<UDragDropOperation>();
    Operation->Payload = this;
    Operation->DefaultDragVisual = this;
    return Operation;
}

bool UProbeWidget::NativeOnDrop(const FGeometry&, const FPointerEvent&, UDragDropOperation* Operation) {
    if (bTakesDrops) Note("took " + Operation->Payload->GetName());
    return bTakesDrops;
}

void UProbeWidget::NativeOnDragCancelled(const FPointerEvent&, UDragDropOperation*) {
    Note("came back");
}

REFLECT(UProbeWidget) {
    FIELDS(mTitle, mAbsent, mSlide, bDraggable, bTakesDrops);
    FUNCTIONS(Note);
}

WidgetTest::WidgetTest() {
    Viewport->MakeCurrent();
    UProbeWidget::Log.clear();
    UProbeWidget::Ticked.clear();
}

WidgetTest::~WidgetTest() {
    Viewport->RemoveAllViewportWidgets();
    Viewport = nullptr;
    // By now the widgets have left the viewport and Viewport is cleared, so this fixture's pointer
    // keeps nothing from being collected.
    FObjectHeap::CollectGarbage();
}

UWidget* WidgetTest::Show(FString Json, int32 ZOrder) {
    // An apostrophe inside a text is turned as well and would end its JSON string early.
    std::ranges::replace(Json, '\'', '"');
    FFillContext Context(EFillSource::Content);
    auto* Widget = Cast<UWidget>(CreateObject(UWidget::StaticClass(), ParseJson(Json).value(), Context));
    EXPECT_EQ(Context.Problems, std::vector<FString>());
    Widget->AddToViewport(ZOrder);
    return Widget;
}
