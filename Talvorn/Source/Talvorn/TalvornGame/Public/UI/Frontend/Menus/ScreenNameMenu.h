#pragma once

#include "UI/EditableText.h"
#include "UI/Framework/MenuBase.h"

class UEditableTextBox;
class UTextBlock;

/// Renames the player with what is typed, with no limit and no filter, and goes back once the back end has it.
/// Nothing opens it: players rename themselves in the player icon popup.
class UScreenNameMenu : public UMenuBase {
    DECLARE_CLASS(UScreenNameMenu, UMenuBase)
public:
    void SetReferences(UEditableTextBox* editBox, UTextBlock* currentScreenNameTextBlock);
    /// The script calls it once the menu is on screen, after `SetReferences`.
    void PostAddedToViewport() override;
    void OnUserTextCommitted(const FText& Text, ETextCommit CommitMethod);

    TObjectPtr<UEditableTextBox> mEditBox;
    TObjectPtr<UTextBlock> mCurrentScreenNameTextBlock;
};
