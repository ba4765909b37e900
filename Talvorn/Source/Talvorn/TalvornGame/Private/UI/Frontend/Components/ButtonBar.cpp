/*
 * Turns a panel's child buttons into a selection bar in which the selected button is the disabled
 * one. A press records the button, the click that follows disables it and reports its index, and
 * SetToggled takes the same route from code. SetButtons has to run once the children are in place.
 */
#include "UI/Frontend/Components/ButtonBar.h"

void UButtonBar::SetButtons() {
    barButtons.clear();
    for (UWidget* Child : GetAllChildren()) {
        UButton* Button = GetButtonFromWidget(Child);
        if (!Button) continue;
        Button->OnPressed.Add(this, &UButtonBar::OnSlotPressed);
        Button->OnClicked.Add(this, &UButtonBar::OnSlotClicked);
        barButtons.emplace_back(Button);
    }
    SetToggled(DefaultSelectedIndex);
}

UButton* UButtonBar::GetButtonFromWidget(UWidget* widget) const {
    // Only the exact UButton class counts here; a subclass is passed over. The horizontal bar
    // overrides this with a wider search.
    return widget && widget->GetClass() == UButton::StaticClass() ? Cast<UButton>(widget) : nullptr;
}

int32 UButtonBar::IndexOf(const UButton* Button) const {
    const auto Found = std::ranges::find(barButtons, Button, [](const auto& Each) { return Each.Get(); });
    return Found == barButtons.end() ? INDEX_NONE : static_cast<int32>(Found - barButtons.begin());
}

void UButtonBar::SetToggled(int32 inIndex) {
    // An index out of range keeps the current selection, yet the refresh and the notification
    // below still happen.
    if (inIndex >= 0 && inIndex < std::ssize(barButtons)) currentButtonPressed = barButtons[inIndex];
    OnSlotClicked();
}

bool UButtonBar::IsCurrentlyToggled(int32 inIndex) const {
    return inIndex >= 0 && inIndex < std::ssize(barButtons) && !barButtons[inIndex]->GetIsEnabled();
}

// The events do not say which button sent them, so the pressed one is looked for and remembered
// for the click.
void UButtonBar::OnSlotPressed() {
    for (UButton* Button : barButtons) {
        if (Button->IsPressed()) currentButtonPressed = Button;
    }
}

void UButtonBar::OnSlotClicked() {
    // In single-toggle mode all buttons are enabled again first; in other modes those picked
    // earlier stay disabled.
    if (ToggleType == EButtonBarToggleType::EBBT_SingleToggle) {
        for (UButton* Button : barButtons) Button->SetIsEnabled(true);
    }
    if (currentButtonPressed) currentButtonPressed->SetIsEnabled(false);
    // With nothing selected IndexOf gives -1, which is reported as 0.
    OnSelectionChanged(std::max(IndexOf(currentButtonPressed), 0));
}

UButton* UHorizontalButtonBar::GetButtonFromWidget(UWidget* widget) const {
    if (!widget) return nullptr;
    if (auto* Button = Cast<UButton>(widget)) return Button;
    // Depth first, so the first button found inside a wrapper stands for the whole child.
    for (UWidget* Inner : widget->GetContents()) {
        if (UButton* Button = GetButtonFromWidget(Inner)) return Button;
    }
    return nullptr;
}

void UHorizontalButtonBar::SetToggledByWidget(UWidget* inWidget) {
    // A widget without a button of this bar changes nothing and notifies no one.
    if (const int32 Index = IndexOf(GetButtonFromWidget(inWidget)); Index != INDEX_NONE) SetToggled(Index);
}

REFLECT(UButtonBar) {
    FIELDS(ToggleType, DefaultSelectedIndex, barButtons, currentButtonPressed);
    FUNCTIONS(SetButtons, SetToggled, IsCurrentlyToggled, OnSlotPressed, OnSlotClicked);
}

REFLECT(UHorizontalButtonBar) {
    FUNCTIONS(GetButtonFromWidget, SetToggledByWidget);
}

REFLECT(UVerticalButtonBar) {}
