/*
 * Runs two cards: the player's own, where the name and the icon can be changed, and another
 * player's, which shows a few values and closes at a tap. The own card loads its data, then fills
 * itself during construction. A chosen icon waits in mCurIcon until ConfirmClick sends it, while a
 * name goes out as soon as its box is committed, first to the profanity check and then to the
 * rename. Both handlers compare with the popup data, which holds the name and icon the card was
 * loaded with, or the name last accepted.
 */
#include "UI/Frontend/Popups/PlayerIconPopup.h"

#include "App/TalvornGameInstance.h"
#include "Core/Strings.h"
#include "OnlineData/MainMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "Progression/ProfanityGate.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/PlayerModule.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/TextBlock.h"

REFLECT(UPlayerIconPopup) {
    FIELDS(PlayerIconBluePrint, MaxNumScreenNameCharacters, mContainer, mCurPlayerIcon, mLevelTxt, mCurrentXPTxt,
           mXPToNextLevelTxt, mNameField, mProgressBar, mPlayerIconPopupData, mCurIcon, mPaddingBetweenItems);
    FUNCTIONS(FillOut, OnIconSelected, OnUserTextChanged, OnUserTextCommitted, ConfirmClick);
}

REFLECT(FProfilePopupData) {
    FIELDS(Name, TTV, LeagueName);
}

REFLECT(UProfilePopup) {
    FIELDS(ProfileNameText, TTVText, LeagueNameText, ClickAreaButton);
    FUNCTIONS(OnClickAreaClicked);
}

namespace {

// Compares the pointers as text, ignoring case, so neither texture has to be loaded to tell
// whether they match.
bool IsSamePicture(const TAssetPtr<UTexture2D>& A, const TAssetPtr<UTexture2D>& B) {
    return EqualsIgnoreCase(A.ToString(), B.ToString());
}

// Enter and a move of the focus by the user count as a commit; with other ways of ending the edit
// the name is not sent.
bool IsCommit(ETextCommit Method) {
    return Method == ETextCommit::OnEnter || Method == ETextCommit::OnUserMovedFocus;
}

}  // namespace

// ---- The player's own card

void UPlayerIconPopup::LoadMenuData() {
    GetOnlineGameData()->GetPlayerIconPopupData({this, [this](bool bSuccess, UPlayerIconPopupData* Data) {
                                                     // Kept before OnMenuDataReady, so that whatever this
                                                     // sets off already finds the data. A failed load
                                                     // leaves the pointer as it was.
                                                     if (bSuccess) mPlayerIconPopupData = Data;
                                                     OnMenuDataReady(bSuccess);
                                                 }});
}

void UPlayerIconPopup::NativeConstruct() {
    Super::NativeConstruct();
    if (mPlayerIconPopupData) FillOut();
    UMenuBase::PostAddedToViewport();
}

void UPlayerIconPopup::FillOut() {
    const UPlayerIconPopupData& Data = *mPlayerIconPopupData;
    mNameField->SetText(FText::FromString(Data.playerStr));
    // On the first fill the name is set before the handlers are added, so it is not taken for
    // something the player typed.
    mNameField->OnTextCommitted.Add(this, &UPlayerIconPopup::OnUserTextCommitted);
    mNameField->OnTextChanged.Add(this, &UPlayerIconPopup::OnUserTextChanged);
    mLevelTxt->SetText(FText::AsNumber(Data.level));
    mCurrentXPTxt->SetText(FText::AsNumber(Data.playerXP));
    mXPToNextLevelTxt->SetText(FText::AsNumber(Data.playerXPToNextLevel));
    // The level table may have no next level, which leaves nothing to fill.
    mProgressBar->SetPercent(Data.playerXPToNextLevel > 0 ? float(Data.playerXP) / float(Data.playerXPToNextLevel)
                                                          : 0.0f);

    mContainer->ClearChildren();
    for (const TAssetPtr<UTexture2D>& Texture : Data.IconTextures) {
        UPlayerIcon* Icon = PlayerIconBluePrint
                                ? CreateWidget<UPlayerIcon>(GetTalvornGameInstance(), PlayerIconBluePrint.Get())
                                : nullptr;
        // Without an icon class or a widget the row ends here, but the rest of the card is still
        // filled.
        if (!Icon) break;
        Icon->SetIconTexture(Texture);
        Icon->OnIconClickedCallback = {this, &UPlayerIconPopup::OnIconSelected};
        mContainer->AddChild(Icon);
        // A spacer follows each icon, the last one too, so three textures make six children.
        // RefreshIcons has to pass over the spacers, which it does by its cast.
        auto* Spacer = NewObject<USpacer>(this);
        Spacer->Width = mPaddingBetweenItems;
        mContainer->AddChild(Spacer);
    }

    // Must be set before RefreshIcons, which highlights the icon that matches mCurIcon.
    mCurIcon = Data.SelectedIcon;
    RefreshIcons();
    SetCurrentNameLength(CountCharacters(Data.playerStr));
    SetMaxNameLength(MaxNumScreenNameCharacters);
}

void UPlayerIconPopup::OnIconSelected(TAssetPtr<UTexture2D> iconTexture) {
    // This changes only the card's own choice; the data's SelectedIcon stays, so that ConfirmClick
    // can tell whether anything changed.
    mCurIcon = iconTexture;
    RefreshIcons();
}

void UPlayerIconPopup::RefreshIcons() {
    for (UWidget* Child : mContainer->GetAllChildren()) {
        auto* Icon = Cast<UPlayerIcon>(Child);
        if (!Icon) continue;
        Icon->SetHighlighted(IsSamePicture(Icon->GetIconTexture(), mCurIcon));
        mCurPlayerIcon->SetIconTexture(mCurIcon);
    }
}

void UPlayerIconPopup::OnUserTextChanged(const FText& Text) {
    const FString& Typed = Text.ToString();
    if (!Typed.empty()) {
        // The cut is made at the end of a whole character, as a plain cut by bytes could split one
        // that takes several. A negative limit counts as zero.
        const FString Cut = Typed.substr(0, EndOfWholeCharacters(Typed, std::max(MaxNumScreenNameCharacters, 0)));
        // The box is rewritten only if the cut text differs from what it holds, so typing within
        // the limit leaves it alone.
        if (Cut != mNameField->GetText().ToString()) mNameField->SetText(FText::FromString(Cut));
    }
    // Counted from the box and not from Text, so the number shown is the length after the cut.
    SetCurrentNameLength(CountCharacters(mNameField->GetText().ToString()));
}

void UPlayerIconPopup::OnUserTextCommitted(const FText& Text, ETextCommit CommitMethod) {
    // A tap into the empty box and out again would otherwise take the player's name away.
    if (!IsCommit(CommitMethod) || Trim(Text.ToString()).empty() || !mPlayerIconPopupData) return;
    // Trimming serves the test for emptiness alone; the name is compared and sent with the spaces
    // it was typed with.
    const FString Name = Text.ToString();
    // Leaving the box by a tap on a face, with the name as it was, asks nothing: the face takes the tap.
    if (Name == mPlayerIconPopupData->playerStr) return;
    ShowLoadingScreen();
    CheckTextForProfanity(*GetTalvornGameInstance(), Name,
                          {this, [this, Name](bool bFound) {
                               // The loading screen of the check is taken down before Rename puts
                               // up its own, so each show has its hide.
                               HideLoadingScreen();
                               if (!bFound) return Rename(Name);
                               // A refused name gives way to the last accepted one, and the
                               // counter is set to match it.
                               mNameField->SetText(FText::FromString(mPlayerIconPopupData->playerStr));
                               SetCurrentNameLength(CountCharacters(mPlayerIconPopupData->playerStr));
                               NameRefused();
                           }});
}

void UPlayerIconPopup::Rename(const FString& Name) {
    ShowLoadingScreen();
    GetOnlineGameData()->SetScreenName(Name, {this, [this, Name](bool bSuccess) {
                                                  HideLoadingScreen();
                                                  // Updated on success alone. After a failed rename
                                                  // the typed name still differs from playerStr, so
                                                  // committing it again sends it again.
                                                  if (bSuccess && mPlayerIconPopupData)
                                                      mPlayerIconPopupData->playerStr = Name;
                                              }});
}

void UPlayerIconPopup::ConfirmClick() {
    if (!mPlayerIconPopupData || IsSamePicture(mCurIcon, mPlayerIconPopupData->SelectedIcon)) return CloseMenu();
    // The picture is loaded here to make sure that it exists; an icon that is null or cannot be
    // loaded closes the card without a request.
    if (mCurIcon.IsNull() || !mCurIcon.LoadSynchronous()) return CloseMenu();
    ShowLoadingScreen();
    // The answer's result is not looked at: the card closes on success and on failure alike.
    GetOnlineGameData()->SetAvatar(TAssetPtr<UTexture2D>(mCurIcon), {this, [this](EOrvexResult) {
                                                                         HideLoadingScreen();
                                                                         CloseMenu();
                                                                     }});
}

// ---- Another player's card

void UProfilePopup::NativeConstruct() {
    // Filled first, so that the script's construction sees what the card shows.
    if (m_Data) FillOut();
    Super::NativeConstruct();
    ClickAreaButton->OnClicked.Add(this, &UProfilePopup::OnClickAreaClicked);
}

void UProfilePopup::OnClickAreaClicked() {
    CloseMenu();
}

void UProfilePopup::SetProfileData(std::shared_ptr<FProfilePopupData> Data) {
    m_Data = std::move(Data);
    // ProfileNameText being set stands for the widgets being there. Data that comes earlier waits
    // for NativeConstruct.
    if (m_Data && ProfileNameText) FillOut();
}

void UProfilePopup::FillOut() {
    ProfileNameText->SetText(FText::FromString(m_Data->Name));
    TTVText->SetText(FText::AsNumber(m_Data->TTV));
    LeagueNameText->SetText(FText::FromString(m_Data->LeagueName));
}
