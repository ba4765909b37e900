/*
 * Lets the player replace their display name: the menu shows the current name, takes a new one
 * from the edit box and sends it to the online game data. SetReferences has to run before
 * PostAddedToViewport, which skips a widget that is still null.
 */
#include "UI/Frontend/Menus/ScreenNameMenu.h"

#include "App/TalvornGameInstance.h"
#include "Core/Strings.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/BaseProfile.h"
#include "Profile/PlayerAccount.h"
#include "Profile/PlayerAccountManager.h"
#include "UI/Framework/MenuManager.h"

REFLECT(UScreenNameMenu) {
    FIELDS(mEditBox, mCurrentScreenNameTextBlock);
    FUNCTIONS(SetReferences, PostAddedToViewport, OnUserTextCommitted);
}

void UScreenNameMenu::SetReferences(UEditableTextBox* editBox, UTextBlock* currentScreenNameTextBlock) {
    mEditBox = editBox;
    mCurrentScreenNameTextBlock = currentScreenNameTextBlock;
}

void UScreenNameMenu::PostAddedToViewport() {
    if (mEditBox) mEditBox->OnTextCommitted.Add(this, &UScreenNameMenu::OnUserTextCommitted);
    const UPlayerAccount* Account = GetTalvornGameInstance()->m_PlayerAccountManager->GetPlayerAccount();
    const UBaseProfile* Profile = Account ? Account->GetBaseProfile() : nullptr;
    if (mCurrentScreenNameTextBlock && Profile) {
        mCurrentScreenNameTextBlock->SetText(FText::FromString(Profile->GetDisplayName()));
    }
    Super::PostAddedToViewport();
}

void UScreenNameMenu::OnUserTextCommitted(const FText& Text, ETextCommit CommitMethod) {
    if (CommitMethod != ETextCommit::OnEnter && CommitMethod != ETextCommit::OnUserMovedFocus) return;
    // An empty box would take the player's name away.
    if (Trim(Text.ToString()).empty()) return;
    // Trimming serves just the emptiness test above: " Ann " is sent with its spaces. The menu
    // closes on success alone, so after a refusal it stays open for another try.
    GetOnlineGameData()->SetScreenName(Text.ToString(), {this, [this](bool bSuccess) {
                                                             if (bSuccess) GetMenuManager()->TransitionToPrevMenu();
                                                         }});
}
