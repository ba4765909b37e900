/*
 * Keeps the screen's root widgets sorted by z-order and carries layout, painting, ticks and input
 * to them. Painting walks the layers back to front and hit tests walk them front to back, so what
 * is seen on top is also touched first. Hit tests read the geometry of the last layout, which
 * Paint and InputWheel refresh beforehand. Fingers go through the touch router, while text and
 * keys go to the one widget with the focus. Focus and hover are weak pointers, so they do not keep
 * a widget alive.
 */
#include "UI/GameViewportClient.h"

#include "Core/Strings.h"
#include "Object/ObjectHeap.h"
#include "UI/Button.h"
#include "UI/Panels.h"
#include "UI/TouchRouter.h"
#include "World/Engine.h"
#include "World/World.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

TWeakObjectPtr<UGameViewportClient> GCurrentViewport;

/// Stands in for the fonts when there is no window: every letter is half an em wide.
class FTextEstimator : public ITextMeasurer {
public:
    float MeasureText(std::string_view Text, const FFontStyle& Font) override {
        // Ten characters at size 20 measure 100.
        return static_cast<float>(CountCharacters(Text)) * Font.Size / 2;
    }
};

// Lists the root and everything inside it that matches by name or class, containers before their
// contents. A match is searched further, so matches within matches are found too. Hidden widgets
// count as well.
void CollectMatches(UWidget& Root, FName Name, std::vector<UWidget*>& Matches) {
    const UClass* Class = FindClass(Name.ToString());
    const std::function<void(UWidget&)> Visit = [&](UWidget& Widget) {
        if (Widget.GetFName() == Name || (Class && Widget.IsA(Class))) Matches.push_back(&Widget);
        for (const TObjectPtr<UWidget>& Content : Widget.GetContents()) Visit(*Content);
    };
    Visit(Root);
}

/// The widgets that one step of a path leads to from those found so far.
std::vector<UWidget*> FollowStep(const std::vector<UWidget*>& From, std::string_view Step) {
    // A step that reads as a number is always a position, never a name: "3" takes GetChildAt(2) of
    // each panel found so far, and widgets that are not panels drop out.
    const std::optional<int32> Ordinal = ParseInt(Step);
    std::vector<UWidget*> Matches;
    for (UWidget* Widget : From) {
        if (!Ordinal) {
            CollectMatches(*Widget, Step, Matches);
        } else if (const auto* Panel = Cast<UPanelWidget>(Widget); Panel && Panel->GetChildAt(*Ordinal - 1)) {
            Matches.push_back(Panel->GetChildAt(*Ordinal - 1));
        }
    }
    return Matches;
}

FString DescribeWidget(const UWidget& Widget) {
    return fmt::format("{} ({})", Widget.GetFName(), Widget.GetClass()->GetName());
}

}  // namespace

UGameViewportClient::UGameViewportClient() : m_Touches(std::make_unique<FTouchRouter>(*this)) {}

UGameViewportClient::~UGameViewportClient() = default;

UGameViewportClient* UGameViewportClient::Get() {
    return GCurrentViewport.Get();
}

void UGameViewportClient::MakeCurrent() {
    GCurrentViewport = this;
}

void UGameViewportClient::AddViewportWidgetContent(UWidget& Widget, int32 ZOrder) {
    if (Widget.m_bInViewport) return;
    // A widget is either a panel's child or a layer, so it leaves its panel before it becomes a
    // layer.
    if (UPanelWidget* Parent = Widget.GetParent()) Parent->RemoveChild(&Widget);
    Widget.EnsureInitialized();
    Widget.m_bInViewport = true;
    Widget.m_ZOrder = ZOrder;
    // Stops at the first layer with a strictly higher z-order, so a widget lands in front of
    // earlier ones of equal order: adding 5 to 0, 5, 10 puts it just before the 10.
    const auto Above = std::ranges::find_if(m_Layers, [&](const auto& Layer) { return Layer->m_ZOrder > ZOrder; });
    m_Layers.emplace(Above, &Widget);
    Widget.JoinLiveTree();
}

void UGameViewportClient::RemoveViewportWidgetContent(UWidget& Widget) {
    // The flag is cleared before anything else, so a second removal made while the widget leaves
    // the tree does nothing.
    if (!std::exchange(Widget.m_bInViewport, false)) return;
    std::erase(m_Layers, &Widget);
    Widget.LeaveLiveTree();
    FObjectHeap::RequestCyclePass();
}

void UGameViewportClient::RemoveAllViewportWidgets() {
    m_Touches->CancelAll();
    // Cleared directly and not through SetKeyboardFocus, so NativeOnFocusLost is not called and a
    // line being typed does not commit.
    m_Focus = nullptr;
    // GetViewportWidgets returns a copy, which the loop needs because each removal erases from
    // m_Layers.
    for (UWidget* Widget : GetViewportWidgets()) RemoveViewportWidgetContent(*Widget);
}

void UGameViewportClient::RemoveWidgetsOfWorld(const UWorld& World) {
    m_Touches->CancelAll();
    m_Focus = nullptr;
    for (UWidget* Widget : GetViewportWidgets()) {
        if (IsWidgetOfWorld(*Widget, World)) RemoveViewportWidgetContent(*Widget);
    }
}

bool UGameViewportClient::IsWidgetOfWorld(const UWidget& Widget, const UWorld& World) {
    return Widget.GetTypedOuter<UWorld>() == &World;
}

std::vector<UWidget*> UGameViewportClient::GetViewportWidgets() const {
    std::vector<UWidget*> Widgets;
    for (const TObjectPtr<UWidget>& Layer : m_Layers) Widgets.push_back(Layer.Get());
    return Widgets;
}

void UGameViewportClient::Tick(float DeltaSeconds) {
    // Counted down before the widgets tick: a suppression of 2 still holds during the next tick
    // and is over in the one after.
    if (m_ClickSuppression > 0) --m_ClickSuppression;
    // A focused widget that has gone off the screen loses the keyboard here without
    // NativeOnFocusLost.
    if (const UWidget* Focus = GetKeyboardFocus(); Focus && !Focus->IsOnScreen()) m_Focus = nullptr;
    m_Touches->ResumeLostPresses();
    // Read by index, as a tick within a tick would grow the vector.
    const size_t Begin = m_LayersToTick.size();
    for (const TObjectPtr<UWidget>& Layer : m_Layers) m_LayersToTick.push_back(Layer.Get());
    const size_t End = m_LayersToTick.size();
    const struct FTruncate {
        std::vector<UWidget*>& Layers;
        size_t Size;
        ~FTruncate() { Layers.resize(Size); }  // also when a script error unwinds the walk
    } Truncate{m_LayersToTick, Begin};
    for (size_t Index = Begin; Index < End; ++Index) {
        UWidget* Widget = m_LayersToTick[Index];
        Widget->TickTree(DeltaSeconds, true);
    }
}

FLayoutPass UGameViewportClient::BeginLayoutPass() {
    // Static, as the returned pass goes on using the measurer after this call.
    static FTextEstimator Estimator;
    return {m_TextMeasurer ? *m_TextMeasurer : Estimator, ++m_LayoutCount};
}

void UGameViewportClient::UpdateLayout() {
    const FLayoutPass Pass = BeginLayoutPass();
    for (const TObjectPtr<UWidget>& Layer : m_Layers) {
        if (Layer->Visibility != EVisibility::Collapsed) Layer->Arrange(Pass, {}, {0, 0, m_Size.X, m_Size.Y});
    }
    m_Touches->ArrangeDragVisuals(Pass);
}

void UGameViewportClient::Paint(IPainter& Painter) {
    UpdateLayout();
    const std::optional<FVector2D> Mouse = m_Touches->GetHoverPosition();
    // Looked up after the layout, so that the hover matches what this frame paints.
    m_Hovered = Mouse ? HitTest(*Mouse) : nullptr;
    for (const TObjectPtr<UWidget>& Layer : m_Layers) Layer->Paint(Painter, {});
    m_Touches->PaintDragVisuals(Painter);
    Painter.SetState({});
}

bool UGameViewportClient::InputTouch(int32 Finger, FVector2D Position, bool bDown) {
    return m_Touches->Route(Finger, Position, bDown);
}

bool UGameViewportClient::InputWheel(FVector2D Position, float Notches) {
    // Widgets may have moved since the last paint, and HitTest goes by the last layout.
    UpdateLayout();
    // The wheel climbs from the widget hit through its containers until one takes it, passing over
    // disabled ones.
    for (UWidget* Widget = HitTest(Position); Widget; Widget = Widget->GetContainer()) {
        if (Widget->IsEnabledWithAncestors() && Widget->NativeOnWheel(Notches)) return true;
    }
    return false;
}

void UGameViewportClient::InputText(std::string_view Text) {
    if (UWidget* Focus = GetKeyboardFocus()) Focus->NativeOnTextInput(Text);
}

void UGameViewportClient::InputKey(EEditKey Key) {
    if (UWidget* Focus = GetKeyboardFocus()) return Focus->NativeOnEditKey(Key);
    if (Key == EEditKey::Escape) InputBack();
}

void UGameViewportClient::InputBack() {
    if (UWidget* Panel = FindPanelClosedByTapOutside()) Panel->OnCloseRequested.Broadcast();
}

bool UGameViewportClient::TapWidget(UWidget& Widget) {
    const std::optional<FVector2D> Point = FindTapPoint(Widget).Point;
    if (!Point) return false;
    // A finger of its own, so that no finger that is down meanwhile is lifted.
    constexpr int32 TappingFinger = NumTouchSlots - 1;
    InputTouch(TappingFinger, *Point, true);
    InputTouch(TappingFinger, *Point, false);
    return true;
}

void UGameViewportClient::SetKeyboardFocus(UWidget* Widget) {
    UWidget* Previous = GetKeyboardFocus();
    // Changed before the old widget is told, so its handlers already see the new focus, and a
    // focus they set themselves is not overwritten. Focusing the same widget again tells it
    // nothing.
    m_Focus = Widget;
    if (Previous && Previous != Widget) Previous->NativeOnFocusLost();
}

UWidget* UGameViewportClient::HitTest(FVector2D Position) const {
    for (auto Layer = m_Layers.rbegin(); Layer != m_Layers.rend(); ++Layer) {
        if (UWidget* Hit = (*Layer)->HitTest(Position)) return Hit;
    }
    return nullptr;
}

UWidget* UGameViewportClient::FindWidget(std::string_view Path) const {
    std::vector<UWidget*> Found = GetViewportWidgets();
    // Front layers first, so that they win among equals. "Shop.2" then collects all that match
    // Shop and takes the second child of each panel among them.
    std::ranges::reverse(Found);
    for (const FString& Step : Split(Path, ".", EEmptyParts::Keep)) Found = FollowStep(Found, Step);
    const auto Shown = std::ranges::find_if(Found, &UWidget::IsOnScreen);
    return Shown != Found.end() ? *Shown : Found.empty() ? nullptr : Found.front();
}

FTapTarget UGameViewportClient::FindTapPoint(UWidget& Widget) {
    const auto Refuse = [](FString Problem) { return FTapTarget{std::nullopt, std::move(Problem)}; };
    if (!Widget.IsOnScreen()) return Refuse("it is not shown");

    // Only the centre is tried, so a widget covered there is refused even if its edges are free.
    const FVector2D Point = Widget.GetGeometry().GetScreenBounds().GetCenter();
    if (!FRect{0, 0, m_Size.X, m_Size.Y}.Contains(Point)) return Refuse("it is off the screen");
    const UWidget* Hit = HitTest(Point);
    if (!Hit) return Refuse("it takes no touches");
    // A label or a picture is reached through the button that it lies on.
    const bool bReached = Hit->IsWithin(&Widget) || (Hit->IsA<UButton>() && Widget.IsWithin(Hit));
    if (!bReached) return Refuse(fmt::format("the touch would go to {}", DescribeWidget(*Hit)));
    if (!Hit->IsEnabledWithAncestors()) return Refuse("it is disabled");
    if (AreClicksSuppressed()) return Refuse("clicks are suppressed");
    return {Point, {}};
}

UWidget* UGameViewportClient::FindPanelClosedByTapOutside() const {
    UWidget* Front = nullptr;
    // In the order of painting, so that the last one found is the one in front.
    const std::function<void(UWidget&)> Visit = [&](UWidget& Widget) {
        if (!Widget.IsVisible()) return;
        // Contents are visited after their container, so a closing panel inside another one wins.
        if (Widget.bClosesOnTapOutside) Front = &Widget;
        for (const TObjectPtr<UWidget>& Content : Widget.GetContents()) {
            if (Widget.ShowsContent(*Content)) Visit(*Content);
        }
    };
    for (const TObjectPtr<UWidget>& Layer : m_Layers) Visit(*Layer);
    return Front;
}

bool UGameViewportClient::LiesOutside(const UWidget* Hit, const UWidget& Panel) const {
    // For a panel on z-order 5, a hit on a layer at 10 is not outside, while one elsewhere at 5 or
    // below is. Hitting nothing counts as outside.
    return !Hit || (!Hit->IsWithin(&Panel) && GetLayerZOrder(*Hit) <= GetLayerZOrder(Panel));
}

int32 UGameViewportClient::GetLayerZOrder(const UWidget& Widget) const {
    const UWidget* Root = &Widget;
    while (Root->GetContainer()) Root = Root->GetContainer();
    return Root->m_bInViewport ? Root->m_ZOrder : std::numeric_limits<int32>::min();
}

REFLECT(UGameViewportClient) {
    FIELDS(m_Layers);
    FUNCTIONS(GetViewportSize);
}
