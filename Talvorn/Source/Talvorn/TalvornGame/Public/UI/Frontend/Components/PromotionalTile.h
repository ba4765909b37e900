#pragma once

#include "Core/TimerManager.h"
#include "UI/Framework/MenuTypes.h"
#include "UI/Frontend/Components/MenuButton.h"

class UImage;
class UMenuCachedState;
class UPromotionalTileData;
class UTextBlock;
class UTexture2D;

DECLARE_ENUM(EPromotionalTileState, Enabled, Disabled);

/// An offer of the main menu that leads to the menu it promotes, with the time it has left.
class UPromotionalTile : public UMenuButton {
    DECLARE_CLASS(UPromotionalTile, UMenuButton)
public:
    void SetData(UPromotionalTileData* InData);
    void FillOut();
    /// EMT_None without data.
    EMenuType GetMenuToOpen() const;
    UMenuCachedState* GetMenuCachedState() const;

    SCRIPT_EVENT(SetImage, void(UTexture2D* image));
    SCRIPT_EVENT(SetTitleText, void(FText title));
    SCRIPT_EVENT(SetDescriptionText, void(FText description));
    SCRIPT_EVENT(SetTimer, void(FTimespan timeRemaining));
    /// Raised by the main menu.
    SCRIPT_EVENT(SetState, void(EPromotionalTileState state));
    /// For the layout to raise when the countdown has ended.
    SCRIPT_EVENT(TimerExpired, void());

    TObjectPtr<UPromotionalTileData> Data;

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;

private:
    void UpdateTimer();

    FTimerHandle m_Countdown;
};

// The main menu's buttons of old. Each tells its owner which menu it stands for.

class UDEPRECATED_MainMenuButton : public UUserWidget {
    DECLARE_CLASS(UDEPRECATED_MainMenuButton, UUserWidget)
public:
    TDelegate<void(EMenuType)> ClickDelegate;
    FText title;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UImage> mBackgroundImage;
    TObjectPtr<UTextBlock> mTitleText;
    EMenuType menuType = EMenuType::EMT_None;

protected:
    void SetReferencesInternal(UButton* button, UImage* backgroundImage, UTextBlock* titleText);

private:
    void HandleClick() { ClickDelegate.ExecuteIfBound(menuType); }
};

class UDEPRECATED_MainMenuButtonLarge : public UDEPRECATED_MainMenuButton {
    DECLARE_CLASS(UDEPRECATED_MainMenuButtonLarge, UDEPRECATED_MainMenuButton)
public:
    void SetReferences(UButton* button, UImage* backgroundImage, UTextBlock* titleText, UTextBlock* descriptionText);

    FText description;
    TObjectPtr<UTextBlock> mDescriptionText;
};

class UDEPRECATED_MainMenuButtonMedium : public UDEPRECATED_MainMenuButton {
    DECLARE_CLASS(UDEPRECATED_MainMenuButtonMedium, UDEPRECATED_MainMenuButton)
public:
    void SetReferences(UButton* button, UImage* backgroundImage, UTextBlock* titleText, UTextBlock* descriptionText);

    FText description;
    TObjectPtr<UTextBlock> mDescriptionText;
};

class UDEPRECATED_MainMenuButtonSmall : public UDEPRECATED_MainMenuButton {
    DECLARE_CLASS(UDEPRECATED_MainMenuButtonSmall, UDEPRECATED_MainMenuButton)
public:
    void SetReferences(UButton* button, UImage* backgroundImage, UTextBlock* titleText);
};
