/*
 * Shows a fight lesson's progress as a row of checkboxes with a line of text. The checklist
 * creates its checkboxes up front or resizes the row through SetNumCheckboxes, and
 * SetCheckedOffCount then ticks them from the left. On each tick it also turns transparent while a
 * menu or mini-game is in front.
 */
#include "UI/HUD/HUDTutorial.h"

#include "App/TalvornGameInstance.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/HUD/UMGHUD.h"
#include "UI/Panels.h"

REFLECT(UUMGHUDCheckbox) {
    FIELDS(bChecked);
    FUNCTIONS(SetChecked, IsChecked, GetCheckBoxState);
}

// The hook runs only on a real change, so SetCheckedOffCount can set the whole row again without
// replaying it for boxes already ticked.
void UUMGHUDCheckbox::SetChecked(bool bInChecked) {
    if (Change(bChecked, bInChecked)) OnCheckedChanged(bChecked);
}

// ---- The checklist

REFLECT(UUMGHUDTutorialBase) {
    FIELDS(CheckboxContainer, TutorialText, CheckboxWidgetClass, NumCheckboxes, DefaultCheckboxPadding);
    FUNCTIONS(GetTutorialMode, GetCheckedOffCount, IsCovered);
}

void UUMGHUDTutorialBase::Initialize() {
    Super::Initialize();
    // A container that already holds enough children is kept as it is. One with too few is emptied
    // and filled from scratch, so its own children do not mix with the created ones.
    if (!CheckboxWidgetClass || !CheckboxContainer || CheckboxContainer->GetChildrenCount() >= NumCheckboxes) return;
    CheckboxContainer->ClearChildren();
    for (int32 Count = 0; Count < NumCheckboxes; ++Count) {
        if (!AddCheckbox()) return;
    }
}

void UUMGHUDTutorialBase::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    // Made transparent rather than collapsed, so that it keeps looking and comes back with the fight. A mini-game
    // puts its marks where the checklist stands, and wants them seen.
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const UMenuManager* Menus = Game ? Game->GetMenuMgr() : nullptr;
    const ACombatGameMode* Fight = GetFight();
    const auto* HUD = Fight ? Cast<UUMGHUD>(Fight->GetUMGHUD()) : nullptr;
    const bool bMiniGame = HUD && HUD->CurrentMiniGame && HUD->CurrentMiniGame->IsActive;
    // Opacity is written only when the covered state flips, not on every tick.
    if (Change(m_bCovered, (Menus && Menus->GetMenuInFront()) || bMiniGame)) SetOpacity(m_bCovered ? 0 : 1);
}

ECombatTutorialMode UUMGHUDTutorialBase::GetTutorialMode() const {
    const ACombatGameMode* Fight = GetFight();
    return Fight ? Fight->TutorialMode : ECombatTutorialMode::None;
}

// Walks the container rather than keeping a list, so checkboxes placed in the widget beforehand
// count too and other children are passed over.
std::vector<UUMGHUDCheckbox*> UUMGHUDTutorialBase::GetCheckboxes() const {
    std::vector<UUMGHUDCheckbox*> Checkboxes;
    if (!CheckboxContainer) return Checkboxes;
    for (UWidget* Child : CheckboxContainer->GetAllChildren()) {
        if (auto* Checkbox = Cast<UUMGHUDCheckbox>(Child)) Checkboxes.push_back(Checkbox);
    }
    return Checkboxes;
}

bool UUMGHUDTutorialBase::AddCheckbox() {
    UUMGHUDCheckbox* Checkbox = CheckboxContainer ? CreateWidget<UUMGHUDCheckbox>(this, CheckboxWidgetClass) : nullptr;
    if (!Checkbox) return false;
    Checkbox->Margin = {.Left = DefaultCheckboxPadding, .Right = DefaultCheckboxPadding};
    CheckboxContainer->AddChild(Checkbox);
    return true;
}

// Trims from the end or appends until the container holds Count children, taking a negative count
// as zero. It always finishes with nothing ticked, so progress has to be set after the size.
void UUMGHUDTutorialBase::SetNumCheckboxes(int32 Count) {
    Count = std::max(Count, 0);
    if (CheckboxContainer) {
        while (CheckboxContainer->GetChildrenCount() > Count) {
            CheckboxContainer->RemoveChild(CheckboxContainer->GetChildAt(CheckboxContainer->GetChildrenCount() - 1));
        }
        while (CheckboxContainer->GetChildrenCount() < Count) {
            // A failed creation adds no child, so without leaving here the loop would not end.
            if (!AddCheckbox()) break;
        }
    }
    NumCheckboxes = Count;
    SetCheckedOffCount(0);
}

void UUMGHUDTutorialBase::SetCheckedOffCount(int32 Count) {
    CheckedOffCount = Count;
    const std::vector<UUMGHUDCheckbox*> Checkboxes = GetCheckboxes();
    // Limited by the boxes that really exist, since creation may have stopped early. With three
    // boxes and a count of 2, indices 0 and 1 are ticked and 2 is cleared, so a lower count
    // unticks boxes as well.
    for (int32 Index = 0; Index < std::min(NumCheckboxes, static_cast<int32>(Checkboxes.size())); ++Index) {
        Checkboxes[Index]->SetChecked(Index < Count);
    }
}

void UUMGHUDTutorialBase::SetTutorialText(const FText& Text) {
    if (TutorialText) TutorialText->SetText(Text);
}

REFLECT(UUMGHUDFTUEScriptBase) {}
