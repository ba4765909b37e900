#pragma once

#include "UI/Button.h"
#include "UI/TextBlock.h"
#include "UI/UserWidget.h"

/// How a selection came about: by the player's tap, or by the code.
DECLARE_ENUM(ESelectInfo, OnKeyPress, OnNavigation, OnMouseClick, Direct);

class UComboBoxList;

/// A button that shows the selected one of a list of texts. A tap opens the list below it over everything else; a tap
/// on an option selects it, and any tap or Escape closes the list. Without children of its own it shows the selection,
/// or HintText while there is none, in its Font and TextColor.
class UComboBoxString : public UButton {
    DECLARE_CLASS(UComboBoxString, UButton)
public:
    /// Options may repeat; the first of equal ones is the one found by its text.
    void AddOption(const FString& Option);
    /// Removing the selected option clears the selection. False when there is no such option.
    bool RemoveOption(const FString& Option);
    /// Clears the selection too.
    void ClearOptions();
    void ClearSelection();
    /// A text that is no option clears the selection.
    void SetSelectedOption(const FString& Option);
    /// An index out of range clears the selection.
    void SetSelectedIndex(int32 Index);
    /// Empty when nothing is selected.
    FString GetSelectedOption() const;
    /// -1 when nothing is selected.
    int32 GetSelectedIndex() const { return m_SelectedIndex; }
    int32 GetOptionCount() const { return static_cast<int32>(m_Options.size()); }
    /// Empty out of range.
    FString GetOptionAtIndex(int32 Index) const;
    /// -1 when there is no such option.
    int32 FindOptionIndex(const FString& Option) const;

    /// Opens nothing when the box is not live or has no options.
    void Open();
    void Close();
    bool IsOpen() const { return m_List != nullptr; }

    /// The options and the selection that the box starts with.
    std::vector<FString> DefaultOptions;
    FString SelectedOption;
    FText HintText;
    FFontStyle Font;
    /// Of the selection, the options and the mark.
    FLinearColor TextColor{1, 1, 1, 1};
    /// The list's background, its rows, and the mark of the selected row.
    FBoxStyle ListStyle;
    FButtonStyle ItemStyle;
    FBoxStyle SelectedItemStyle;
    float ItemHeight = 40;
    /// The viewport layer of the open list.
    int32 ListZOrder = 20;

    /// Fires when the selection changes, whoever changes it; the text is empty when it is cleared.
    TScriptEvent<const FString&, ESelectInfo> OnSelectionChanged;
    TScriptEvent<> OnOpening;

protected:
    void Initialize() override;
    void NativeDestruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
    void PaintContents(IPainter& Painter, const FPaintState& State) override;
    void Click() override;

private:
    friend class UComboBoxList;
    void Select(int32 Index, ESelectInfo How);
    void ShowSelection();

    std::vector<FString> m_Options;
    int32 m_SelectedIndex = -1;
    TObjectPtr<UTextBlock> m_Label;
    TObjectPtr<UComboBoxList> m_List;
};

/// The open list of a combo box, whose frame a tap outside closes, as Escape does. Its rows are the buttons of the
/// column Options, one per option in order.
class UComboBoxList : public UUserWidget {
    DECLARE_CLASS(UComboBoxList, UUserWidget)
public:
    TObjectPtr<UComboBoxString> Owner;

protected:
    void Initialize() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
    friend class UComboBoxString;
    void Place();

    TObjectPtr<UBorder> m_Frame;
};
