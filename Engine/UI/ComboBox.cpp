/*
 * Keeps a list of texts with at most one selected, and shows them as rows in a separate widget
 * while open. Changes of selection after the start go through Select, which updates the index, the
 * text and the label before it tells the listeners. Open builds a new UComboBoxList each time, and
 * its rows call back into the box with their index. Those indexes hold only while the options keep
 * their order, so removing or clearing options closes the list, and adding one builds it anew.
 */
#include "UI/ComboBox.h"

#include "UI/GameViewportClient.h"
#include "UI/Painter.h"

#include <algorithm>

void UComboBoxString::Initialize() {
    for (const FString& Option : DefaultOptions) m_Options.push_back(Option);
    // Set directly, not through Select, so the starting selection fires no event. A text that is
    // no option gives -1.
    m_SelectedIndex = FindOptionIndex(SelectedOption);
    // A box with children of its own gets no label, and ShowSelection and PaintContents then leave
    // the look to those children.
    if (GetChildrenCount() == 0) {
        m_Label = NewObject<UTextBlock>(this, UTextBlock::StaticClass(), "SelectedText");
        m_Label->Font = Font;
        m_Label->ColorAndOpacity = TextColor;
        // The 36 on the right keeps the text off the mark, which is centred 18 from that end and
        // reaches at most 8 to either side.
        m_Label->Margin = FMargin{12, 0, 36, 0};
        AddChild(m_Label.Get());
    }
    Super::Initialize();
    ShowSelection();
}

void UComboBoxString::AddOption(const FString& Option) {
    m_Options.push_back(Option);
    // An open list does not pick up new options by itself, so it is replaced. OnOpening fires
    // again.
    if (m_List) Open();
}

bool UComboBoxString::RemoveOption(const FString& Option) {
    const int32 Index = FindOptionIndex(Option);
    if (Index < 0) return false;
    // Asked before the erase, after which the index would stand for the next option.
    const bool bWasSelected = Index == m_SelectedIndex;
    m_Options.erase(m_Options.begin() + Index);
    if (bWasSelected) {
        Select(-1, ESelectInfo::Direct);
    } else if (Index < m_SelectedIndex) {
        // The same option stays selected, one place lower: with 3 selected, removing 1 leaves 2.
        // Its text has not changed, so no event fires.
        --m_SelectedIndex;
    }
    Close();
    return true;
}

void UComboBoxString::ClearOptions() {
    // Closed first, since the rows point at options that are about to go.
    Close();
    m_Options.clear();
    Select(-1, ESelectInfo::Direct);
}

void UComboBoxString::ClearSelection() {
    Select(-1, ESelectInfo::Direct);
}

void UComboBoxString::SetSelectedOption(const FString& Option) {
    Select(FindOptionIndex(Option), ESelectInfo::Direct);
}

void UComboBoxString::SetSelectedIndex(int32 Index) {
    Select(Index, ESelectInfo::Direct);
}

FString UComboBoxString::GetSelectedOption() const {
    return GetOptionAtIndex(m_SelectedIndex);
}

FString UComboBoxString::GetOptionAtIndex(int32 Index) const {
    return Index >= 0 && Index < GetOptionCount() ? m_Options[static_cast<size_t>(Index)] : FString();
}

int32 UComboBoxString::FindOptionIndex(const FString& Option) const {
    const auto Found = std::ranges::find(m_Options, Option);
    return Found == m_Options.end() ? -1 : static_cast<int32>(Found - m_Options.begin());
}

void UComboBoxString::Select(int32 Index, ESelectInfo How) {
    // Brought to -1 before the comparison, so clearing an empty selection, by whatever bad index,
    // fires nothing.
    if (Index < 0 || Index >= GetOptionCount()) Index = -1;
    if (Index == m_SelectedIndex) return;
    m_SelectedIndex = Index;
    SelectedOption = GetSelectedOption();
    ShowSelection();
    OnSelectionChanged.Broadcast(SelectedOption, How);
}

void UComboBoxString::ShowSelection() {
    if (!m_Label) return;
    const bool bShowsHint = m_SelectedIndex < 0;
    m_Label->SetText(bShowsHint ? HintText : FText::FromString(GetSelectedOption()));
    // The hint is shown at half the text's opacity, so that it does not pass for a selection: 0.8
    // becomes 0.4.
    m_Label->SetOpacity(bShowsHint ? TextColor.A * 0.5f : TextColor.A);
}

void UComboBoxString::Open() {
    Close();
    if (!IsLive() || m_Options.empty()) return;
    // Fires before the rows are made, so options that a listener adds here are in the list. m_List
    // is still null, so AddOption does not open a second one.
    OnOpening.Broadcast();
    m_List = NewObject<UComboBoxList>(this);
    // Needed before EnsureInitialized, because the list reads its options and styles from the
    // owner as it is built.
    m_List->Owner = this;
    m_List->EnsureInitialized();
    m_List->AddToViewport(ListZOrder);
    // Placed at once rather than at the next tick, so that it starts out under the box.
    m_List->Place();
}

void UComboBoxString::Close() {
    // m_List is emptied before the removal, so a further Close during it finds nothing to do.
    if (UComboBoxList* List = std::exchange(m_List, nullptr)) List->RemoveFromParent();
}

void UComboBoxString::Click() {
    IsOpen() ? Close() : Open();
    Super::Click();
}

void UComboBoxString::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    // The list hangs in the viewport, not in the box, so it has to be moved along when the box
    // moves.
    if (m_List) m_List->Place();
}

void UComboBoxString::NativeDestruct() {
    // The list is no child of the box and would otherwise stay on the screen without it.
    Close();
    Super::NativeDestruct();
}

void UComboBoxString::PaintContents(IPainter& Painter, const FPaintState& State) {
    Super::PaintContents(Painter, State);
    if (!m_Label) return;
    // The mark of a list that opens downward, at the right end, pointing up while it is open.
    const FRect Rect = GetCachedGeometry().GetLocalRect();
    const float Half = std::min(8.0f, Rect.Height / 4);
    const FVector2D Center{Rect.X + Rect.Width - 18, Rect.Y + Rect.Height / 2};
    // The sign turns the triangle over. In a box 40 high Half is 8: closed, the flat side lies 4
    // above the centre and the point 4 below; open, the other way round.
    const float Tip = IsOpen() ? -Half : Half;
    const FVector2D Points[] = {
        {Center.X - Half, Center.Y - Tip / 2}, {Center.X + Half, Center.Y - Tip / 2}, {Center.X, Center.Y + Tip / 2}};
    Painter.SetState(State);
    Painter.DrawPolygon(Points, TextColor);
}

// Builds the rows once, from the options as they are now. Without an owner the frame has none.
void UComboBoxList::Initialize() {
    auto* Canvas = NewObject<UCanvasPanel>(this, UCanvasPanel::StaticClass(), "ListCanvas");
    m_Frame = NewObject<UBorder>(this, UBorder::StaticClass(), "ListFrame");
    m_Frame->bClosesOnTapOutside = true;
    m_Frame->OnCloseRequested.Add([this] {
        // Goes through the owner, so that its m_List is emptied along with the removal and IsOpen
        // stays right.
        if (Owner) Owner->Close();
    });
    auto* Column = NewObject<UVerticalBox>(this, UVerticalBox::StaticClass(), "Options");
    if (Owner) {
        m_Frame->Brush.Box = Owner->ListStyle;
        m_Frame->Padding = FMargin{4};
        for (int32 Index = 0; Index < Owner->GetOptionCount(); ++Index) {
            auto* Row = NewObject<UButton>(this, UButton::StaticClass(), "Option");
            Row->Style = Owner->ItemStyle;
            Row->Height = Owner->ItemHeight;
            if (Index == Owner->GetSelectedIndex()) {
                auto* Mark = NewObject<UBorder>(this, UBorder::StaticClass(), "SelectedMark");
                Mark->Brush.Box = Owner->SelectedItemStyle;
                Row->AddChild(Mark);
            }
            auto* Label = NewObject<UTextBlock>(this, UTextBlock::StaticClass(), "OptionText");
            Label->Text = FText::FromString(Owner->GetOptionAtIndex(Index));
            Label->Font = Owner->Font;
            Label->ColorAndOpacity = Owner->TextColor;
            Label->Margin = FMargin{12, 0};
            Row->AddChild(Label);
            Row->OnClicked.Add([this, Index] {
                // A local copy, so that the box can still be reached after Close has removed the
                // list that holds Owner.
                TObjectPtr<UComboBoxString> Box = Owner;
                if (!Box) return;
                // Closed before the selection changes, so that a listener of OnSelectionChanged
                // finds the box closed and may open it again or change its options.
                Box->Close();
                Box->Select(Index, ESelectInfo::OnMouseClick);
            });
            Column->AddChild(Row);
        }
    }
    m_Frame->AddChild(Column);
    Canvas->AddChild(m_Frame.Get());
    Tree = Canvas;
    Super::Initialize();
}

void UComboBoxList::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    Place();
}

void UComboBoxList::Place() {
    if (!Owner || !m_Frame) return;
    const FRect Box = Owner->GetGeometry().GetScreenBounds();
    // Right below the box and as wide: a box at height 100 that is 40 tall puts the frame at 140.
    m_Frame->Position = {Box.X, Box.Y + Box.Height};
    m_Frame->Width = Box.Width;
}

REFLECT(UComboBoxString) {
    FIELDS(DefaultOptions, SelectedOption, HintText, Font, TextColor, ListStyle, ItemStyle, SelectedItemStyle,
           ItemHeight, ListZOrder, OnSelectionChanged, OnOpening);
    FUNCTIONS(AddOption, RemoveOption, ClearOptions, ClearSelection, SetSelectedOption, SetSelectedIndex,
              GetSelectedOption, GetSelectedIndex, GetOptionCount, GetOptionAtIndex, FindOptionIndex, Open, Close,
              IsOpen);
}

REFLECT(UComboBoxList) {
    FIELDS(Owner);
}
