#pragma once

#include "UI/EditableText.h"
#include "UI/Frontend/Popups/CommonPopup.h"

class UButton;
class UEditableTextBox;
class UPanelWidget;
class UPlayerIcon;
class UPlayerIconPopupData;
class UProgressBar;
class UTextBlock;
class UTexture2D;

/// The player's own card: level and experience, a face chosen among the heads of their characters, and their name.
/// A name goes through the profanity check before it is saved; a face is saved when the popup is confirmed.
class UPlayerIconPopup : public UCommonPopup {
    DECLARE_CLASS(UPlayerIconPopup, UCommonPopup)
public:
    void FillOut();
    void OnIconSelected(TAssetPtr<UTexture2D> iconTexture);
    /// Cuts what is typed or pasted to `MaxNumScreenNameCharacters` characters.
    void OnUserTextChanged(const FText& Text);
    void OnUserTextCommitted(const FText& Text, ETextCommit CommitMethod);
    /// Saves the chosen face, unless it is the one the profile has, and closes.
    void ConfirmClick();

    SCRIPT_EVENT(SetCurrentNameLength, void(int32 length));
    SCRIPT_EVENT(SetMaxNameLength, void(int32 length));
    /// The check found profanity in the name, which is put back as it was.
    SCRIPT_EVENT(NameRefused, void());

    TSubclassOf<UPlayerIcon> PlayerIconBluePrint;
    int32 MaxNumScreenNameCharacters = 15;
    TObjectPtr<UPanelWidget> mContainer;
    TObjectPtr<UPlayerIcon> mCurPlayerIcon;
    TObjectPtr<UTextBlock> mLevelTxt;
    TObjectPtr<UTextBlock> mCurrentXPTxt;
    TObjectPtr<UTextBlock> mXPToNextLevelTxt;
    TObjectPtr<UEditableTextBox> mNameField;
    TObjectPtr<UProgressBar> mProgressBar;
    TObjectPtr<UPlayerIconPopupData> mPlayerIconPopupData;
    TAssetPtr<UTexture2D> mCurIcon;
    float mPaddingBetweenItems = 20.0f;

protected:
    void LoadMenuData() override;
    void NativeConstruct() override;

private:
    void RefreshIcons();
    void Rename(const FString& Name);
};

/// What the card of another player shows.
struct FProfilePopupData {
    DECLARE_STRUCT(FProfilePopupData)
    FString Name;
    /// The threat value of the player's fighting team.
    int32 TTV = 0;
    FString LeagueName;
};

/// Another player's card, read only; a tap anywhere closes it.
class UProfilePopup : public UCommonPopup {
    DECLARE_CLASS(UProfilePopup, UCommonPopup)
public:
    void OnClickAreaClicked();
    void CancelPopup() override { OnClickAreaClicked(); }
    void SetProfileData(std::shared_ptr<FProfilePopupData> Data);
    virtual std::shared_ptr<FProfilePopupData> GetProfileData() const { return m_Data; }

    TObjectPtr<UTextBlock> ProfileNameText;
    TObjectPtr<UTextBlock> TTVText;
    TObjectPtr<UTextBlock> LeagueNameText;
    TObjectPtr<UButton> ClickAreaButton;

protected:
    void NativeConstruct() override;

private:
    void FillOut();

    std::shared_ptr<FProfilePopupData> m_Data;
};
