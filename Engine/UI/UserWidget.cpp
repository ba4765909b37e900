/*
 * Sets up a widget made of a layout tree and runs its animations. Initialize indexes the layout's
 * widgets by name first, because field binding, the check of animation targets and the filling of
 * named slots look things up by name. From then on PlayAnimation and StopAnimation edit the list
 * of playing animations, Animate advances it, and NotePlaying passes on whether anything is left
 * in it.
 */
#include "UI/UserWidget.h"

#include "UI/Panels.h"

#include <algorithm>

namespace {

// Visits parents before their children. A nested user widget's own tree stays private to it; only
// the contents that this layout put into its slots are walked.
void WalkLayout(UWidget* Widget, const std::function<void(UWidget&)>& Visit) {
    if (!Widget) return;
    Visit(*Widget);
    if (const auto* Nested = Cast<UUserWidget>(Widget)) {
        for (const auto& [SlotName, Content] : Nested->SlotContents) WalkLayout(Content.Get(), Visit);
    } else if (const auto* Panel = Cast<UPanelWidget>(Widget)) {
        for (UWidget* Child : Panel->GetAllChildren()) WalkLayout(Child, Visit);
    }
}

}  // namespace

UUserWidget::UUserWidget() {
    Visibility = EVisibility::SelfHitTestInvisible;
}

void UUserWidget::Initialize() {
    // The qualified call skips overrides, so this records only whether the script has a Tick, even
    // if a subclass ticks for reasons of its own.
    m_bScriptTicks = UUserWidget::CanTick();
    ForEachWidget([this](UWidget& Widget) {
        // A widget that bears just its class's name counts as unnamed. Of two with the same name
        // the first visited wins, and it alone is bound to a field.
        if (Widget.GetFName() != Widget.GetClass()->GetFName() &&
            m_NamedWidgets.emplace(Widget.GetFName(), &Widget).second)
            BindMember(Widget);
    });
    for (const TObjectPtr<UWidgetAnimation>& Animation : Animations) {
        BindMember(*Animation);
        ReportMissingTargets(*Animation);
        if (Animation->bAutoLoop) PlayLooping(Animation.Get());
    }
    if (Tree) Adopt(*Tree);
    FillNamedSlots();
    // Comes last, so that it finds fields bound and slots filled.
    OnInitialized();
}

void UUserWidget::BindMember(UObject& Object) {
    const FField* Field = GetClass()->FindField(Object.GetName());
    // Binding is optional: an object without a field of its name is still found by lookup.
    if (!Field) return;
    FFillContext Context(EFillSource::Content, this);
    const FFillContext::FStep Step(Context, Field->Name);
    Field->Type().Fill(Field->In(this), MakeHandle(&Object), Context);
    Context.LogProblems(GetClass()->GetFullName());
}

void UUserWidget::ReportMissingTargets(const UWidgetAnimation& Animation) const {
    for (const FAnimationTrack& Track : Animation.Tracks) {
        if (Track.Widget.IsNone() || GetWidgetFromName(Track.Widget)) continue;
        LogError("{}: the animation {} moves {}, which is not in the layout", GetClass()->GetName(),
                 Animation.GetFName(), Track.Widget);
    }
}

void UUserWidget::FillNamedSlots() {
    for (const auto& [SlotName, Content] : SlotContents) {
        if (auto* Slot = Cast<UNamedSlot>(GetWidgetFromName(SlotName))) {
            Slot->SetContent(Content.Get());
        } else {
            LogError("{} has no named slot {}", GetClass()->GetName(), SlotName);
        }
    }
}

UWidget* UUserWidget::GetWidgetFromName(FName Name) const {
    const auto Found = m_NamedWidgets.find(Name);
    return Found != m_NamedWidgets.end() ? Found->second.Get() : nullptr;
}

void UUserWidget::ForEachWidget(const std::function<void(UWidget&)>& Visit) const {
    WalkLayout(Tree.Get(), Visit);
}

std::span<const TObjectPtr<UWidget>> UUserWidget::GetContents() const {
    // The span points at the Tree member itself, so it must not outlive this widget.
    return {&Tree, Tree ? 1u : 0u};
}

UObject* UUserWidget::FindScriptMember(FName Name) const {
    // A widget hides an animation of the same name.
    if (UWidget* Widget = GetWidgetFromName(Name)) return Widget;
    return FindAnimation(Name);
}

UWidget* UUserWidget::CreateChild(TSubclassOf<UWidget> Class) {
    return CreateWidget<UWidget>(this, Class.Get());
}

void UUserWidget::NativeConstruct() {
    Construct();
}

void UUserWidget::NativeDestruct() {
    Destruct();
}

void UUserWidget::NativeTick(const FGeometry&, float InDeltaTime) {
    if (m_bScriptTicks) Tick(InDeltaTime);
}

bool UUserWidget::CanTick() const {
    return HasScriptFunction(Tick_Event.Name);
}

void UUserWidget::NotePlaying() {
    SetAnimating(!m_Playing.empty());
}

UWidgetAnimation* UUserWidget::FindAnimation(FName Name) const {
    const auto Found = std::ranges::find_if(Animations, [&](const auto& Each) { return Each->GetFName() == Name; });
    return Found != Animations.end() ? Found->Get() : nullptr;
}

void UUserWidget::PlayAnimation(UWidgetAnimation* Animation, float StartAtTime, int32 NumLoops, EPlayMode Mode,
                                float Speed) {
    if (!Animation) return;
    Animation->Start(StartAtTime, NumLoops, Mode, Speed);
    // Shows the starting pose at once instead of at the next Animate.
    Animation->ApplyTo(*this);
    // The latest one goes last, and so wins where two move the same property.
    std::erase(m_Playing, Animation);
    m_Playing.emplace_back(Animation);
    NotePlaying();
}

void UUserWidget::StopAnimation(UWidgetAnimation* Animation) {
    // Stopping leaves the animated properties where they are, and OnAnimationFinished is not
    // broadcast.
    if (std::erase(m_Playing, Animation) > 0) Animation->m_bPlaying = false;
    NotePlaying();
}

void UUserWidget::StopAllAnimations() {
    // Goes through a copy, since each stop erases from m_Playing.
    for (UWidgetAnimation* Animation : GetPlayingAnimations()) StopAnimation(Animation);
}

std::vector<UWidgetAnimation*> UUserWidget::GetPlayingAnimations() const {
    std::vector<UWidgetAnimation*> Playing;
    for (const TObjectPtr<UWidgetAnimation>& Animation : m_Playing) Playing.push_back(Animation.Get());
    return Playing;
}

void UUserWidget::Animate(float DeltaSeconds) {
    if (m_Playing.empty()) return;
    // All move before any reports, so an animation that a listener starts begins at its start. Moving runs no game
    // code, so the list stays as it is meanwhile but for the finished ones.
    std::vector<UWidgetAnimation*> Finished;
    for (size_t Index = 0; Index < m_Playing.size();) {
        UWidgetAnimation* Animation = m_Playing[Index].Get();
        if (Animation->Advance(DeltaSeconds)) {
            // Index stays put here, because the next animation has moved into this place.
            m_Playing.erase(m_Playing.begin() + static_cast<ptrdiff_t>(Index));
            Finished.push_back(Animation);
        } else {
            ++Index;
        }
        // Applied to finished ones too, so that they leave their final pose behind.
        Animation->ApplyTo(*this);
    }
    NotePlaying();
    // Listeners run after the list is settled, so they may start or stop animations freely; one
    // that replays its own animation enters it anew.
    for (UWidgetAnimation* Animation : Finished) Animation->OnAnimationFinished.Broadcast();
}

REFLECT(UUserWidget) {
    FIELDS(Tree, Animations, SlotContents, m_Playing);
    FUNCTIONS(GetRootWidget, GetWidgetFromName, CreateChild);
    FUNCTIONS(FindAnimation, PlayAnimation, Play, PlayReverse, PlayLooping, StopAnimation, StopAllAnimations,
              IsAnimationPlaying, IsAnyAnimationPlaying);
}
