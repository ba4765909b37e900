/*
 * Builds message dialogs, shows them and tracks the open ones. FMessageDialog::Open creates the
 * widget, fills in its texts and adds it to the viewport; NativeConstruct enters it in a shared
 * list and NativeDestruct takes it out. A tap on OK runs Dismiss, which removes the dialog and
 * then broadcasts the result. The list holds weak pointers, so it keeps no dialog alive.
 */
#include "UI/MessageDialog.h"

#include "Core/Log.h"
#include "UI/GameViewportClient.h"

namespace {

/// The look when no layout is given: a dimmed screen and a dark card in its middle.
UWidget* MakePlainTree(UMessageDialog& Dialog) {
    auto* Shade = NewObject<UBorder>(&Dialog, UBorder::StaticClass(), "Shade");
    // An alpha of 0.6 passes the 0.5 that FLayoutCheck asks of a dim over the whole screen. At 0.4
    // the card would count as a cover in front of the scene's figures.
    Shade->Brush.Box.Color = {0, 0, 0, 0.6f};
    auto* Card = NewObject<UBorder>(&Dialog, UBorder::StaticClass(), "Card");
    Card->Brush.Box.Color = {0.08f, 0.1f, 0.14f, 1};
    Card->Brush.Box.CornerRadius = 8;
    Card->Padding = FMargin{24, 20, 24, 20};
    Card->HAlign = EHorizontalAlignment::Center;
    Card->VAlign = EVerticalAlignment::Center;
    Card->Width = 560;
    auto* Column = NewObject<UVerticalBox>(&Dialog, UVerticalBox::StaticClass(), "Lines");
    Column->Spacing = 16;
    // The names of the title, message and button match the fields that SetMessage and Initialize
    // use; keep them in step.
    auto* Title = NewObject<UTextBlock>(&Dialog, UTextBlock::StaticClass(), "mTitleText");
    Title->Font.Size = 28;
    Title->Justification = ETextJustify::Center;
    auto* Message = NewObject<UTextBlock>(&Dialog, UTextBlock::StaticClass(), "mMessageText");
    Message->bAutoWrap = true;
    Message->Justification = ETextJustify::Center;
    auto* Ok = NewObject<UButton>(&Dialog, UButton::StaticClass(), "mOkButton");
    Ok->Style.Normal.Box.Color = {0.16f, 0.45f, 0.8f, 1};
    Ok->Style.Normal.Box.CornerRadius = 4;
    Ok->Width = 160;
    Ok->Height = 52;
    Ok->HAlign = EHorizontalAlignment::Center;
    auto* OkText = NewObject<UTextBlock>(&Dialog, UTextBlock::StaticClass(), "OkText");
    OkText->Text = FText::FromString("OK");
    OkText->Justification = ETextJustify::Center;
    Ok->AddChild(OkText);
    for (UWidget* Line : std::initializer_list<UWidget*>{Title, Message, Ok}) Column->AddChild(Line);
    Card->AddChild(Column);
    Shade->AddChild(Card);
    return Shade;
}

std::vector<TWeakObjectPtr<UMessageDialog>>& OpenDialogs() {
    static std::vector<TWeakObjectPtr<UMessageDialog>> Dialogs;
    return Dialogs;
}

}  // namespace

UMessageDialog::UMessageDialog() {
    Visibility = EVisibility::Visible;
}

void UMessageDialog::Initialize() {
    // A tree that is already set is kept. The plain one has to be there before Super::Initialize,
    // and the click is bound after it; a layout without mOkButton gets no binding.
    if (!Tree) Tree = MakePlainTree(*this);
    Super::Initialize();
    if (mOkButton) mOkButton->OnClicked.Add([this] { Dismiss(); });
}

void UMessageDialog::SetMessage(const FText& Title, const FText& Message) {
    const bool bTitled = !Title.IsEmpty();
    if (mTitleText) {
        mTitleText->SetText(Title);
        mTitleText->SetShown(bTitled);
    }
    if (TitleBand) TitleBand->SetShown(bTitled);
    if (mMessageText) mMessageText->SetText(Message);
}

void UMessageDialog::Dismiss() {
    if (m_bDismissed) return;
    // Set before the removal and the broadcast, so a handler that calls Dismiss again returns at
    // once and OnDismissed fires a single time.
    m_bDismissed = true;
    RemoveFromParent();
    OnDismissed.Broadcast(EAppReturnType::Ok);
}

EReply UMessageDialog::NativeOnPointerDown(const FGeometry&, const FPointerEvent&) {
    return EReply::Handled;
}

void UMessageDialog::NativeConstruct() {
    Super::NativeConstruct();
    OpenDialogs().emplace_back(this);
}

void UMessageDialog::NativeDestruct() {
    // Sweeps out expired entries along with this dialog.
    std::erase_if(OpenDialogs(), [this](const TWeakObjectPtr<UMessageDialog>& Dialog) {
        return !Dialog.IsValid() || Dialog.Get() == this;
    });
    Super::NativeDestruct();
}

UMessageDialog* FMessageDialog::Open(EAppMsgType, const FText& Message, const FText& Title) {
    LogInfo("Message: {} {}", Title.ToString(), Message.ToString());
    UGameViewportClient* Viewport = UGameViewportClient::Get();
    if (!Viewport) return nullptr;
    UClass* Class = DialogClassPath.empty() ? nullptr : LoadClass<UMessageDialog>(DialogClassPath);
    auto* Dialog = CreateWidget<UMessageDialog>(Viewport, Class ? Class : UMessageDialog::StaticClass());
    if (!Dialog) return nullptr;
    Dialog->SetMessage(Title, Message);
    Dialog->AddToViewport(ZOrder);
    return Dialog;
}

std::vector<UMessageDialog*> FMessageDialog::GetOpenDialogs() {
    std::vector<UMessageDialog*> Dialogs;
    for (const TWeakObjectPtr<UMessageDialog>& Dialog : OpenDialogs()) {
        // A dialog that has expired can stay in the list until the next NativeDestruct, so it is
        // skipped here.
        if (Dialog.IsValid()) Dialogs.push_back(Dialog.Get());
    }
    return Dialogs;
}

REFLECT(UMessageDialog) {
    FIELDS(mTitleText, TitleBand, mMessageText, mOkButton, OnDismissed);
    FUNCTIONS(SetMessage, Dismiss);
}
