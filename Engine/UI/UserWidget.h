#pragma once

#include "UI/Widget.h"
#include "UI/WidgetAnimation.h"

/// A widget made of other widgets, laid out by a script class.
///
/// On initialisation every named widget of the layout, and every animation, is stored in the reflected member of the
/// same name. Any of them may be absent, and the member then stays null. Scripts reach them all as `self.Name`.
class UUserWidget : public UWidget {
    DECLARE_CLASS(UUserWidget, UWidget)
public:
    UUserWidget();

    UWidget* GetRootWidget() const { return Tree.Get(); }
    /// Looks through this widget's own layout, not into the layouts of the user widgets in it.
    UWidget* GetWidgetFromName(FName Name) const;
    /// Visits this widget's own layout depth first: named-slot contents and panels' children, but not the layouts of
    /// the user widgets in it.
    void ForEachWidget(const std::function<void(UWidget&)>& Visit) const;

    UWidgetAnimation* FindAnimation(FName Name) const;
    /// Restarts the animation if it is playing. NumLoops 0 loops for ever. In reverse, StartAtTime counts from the end.
    /// A null animation is ignored.
    void PlayAnimation(UWidgetAnimation* Animation, float StartAtTime = 0, int32 NumLoops = 1,
                       EPlayMode Mode = EPlayMode::Forward, float Speed = 1);
    /// The forms for scripts: once forward, once backward, and for ever.
    void Play(UWidgetAnimation* Animation) { PlayAnimation(Animation); }
    void PlayReverse(UWidgetAnimation* Animation) { PlayAnimation(Animation, 0, 1, EPlayMode::Reverse); }
    void PlayLooping(UWidgetAnimation* Animation) { PlayAnimation(Animation, 0, 0); }
    /// Leaves the widgets as they are, and reports no finish.
    void StopAnimation(UWidgetAnimation* Animation);
    void StopAllAnimations();
    bool IsAnimationPlaying(UWidgetAnimation* Animation) const { return Animation && Animation->IsPlaying(); }
    bool IsAnyAnimationPlaying() const { return !m_Playing.empty(); }
    std::vector<UWidgetAnimation*> GetPlayingAnimations() const;

    /// For scripts: a new, initialised widget of the class, owned by this one.
    UWidget* CreateChild(TSubclassOf<UWidget> Class);

    std::span<const TObjectPtr<UWidget>> GetContents() const override;
    UObject* FindScriptMember(FName Name) const override;

    SCRIPT_EVENT(OnInitialized, void());
    SCRIPT_EVENT(Construct, void());
    SCRIPT_EVENT(Destruct, void());
    SCRIPT_EVENT(Tick, void(float DeltaSeconds));

    TObjectPtr<UWidget> Tree;
    std::vector<TObjectPtr<UWidgetAnimation>> Animations;
    /// What the layout around this widget puts into its named slots, by slot name.
    std::map<FName, TObjectPtr<UWidget>> SlotContents;

protected:
    void Initialize() override;
    /// These three raise the script events Construct, Destruct and Tick.
    void NativeConstruct() override;
    void NativeDestruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    /// True where the script has a Tick. A class that does work of its own in `NativeTick` says true too.
    bool CanTick() const override;
    /// Animates while any of its animations plays.
    void Animate(float DeltaSeconds) override;
    /// A user widget is SelfHitTestInvisible at first; made Visible, its whole rectangle takes touches.
    bool IsTouchable() const override { return true; }

private:
    void BindMember(UObject& Object);
    void ReportMissingTargets(const UWidgetAnimation& Animation) const;
    void FillNamedSlots();

    /// Tells the frame's walk whether any animation plays.
    void NotePlaying();

    std::map<FName, TWeakObjectPtr<UWidget>> m_NamedWidgets;
    std::vector<TObjectPtr<UWidgetAnimation>> m_Playing;
    bool m_bScriptTicks = false;
};

/// Creates and initialises a widget. Null when the class is null or is no T.
template <typename T = UUserWidget>
T* CreateWidget(UObject* Owner, const UClass* Class = T::StaticClass()) {
    if (!Class || !Class->IsChildOf(T::StaticClass())) return nullptr;
    T* Widget = NewObject<T>(Owner, Class);
    if (Widget) Widget->EnsureInitialized();
    return Widget;
}
