/*
 * Shows the player's avatar, profile and energy as three separate widgets. The profile widget
 * requests its data, gets the answer in a callback with a success flag, and keeps a copy of what
 * it last showed. The energy widget works from a manager that it does not own and raises script
 * events, so the layout decides how the numbers and the timer look.
 */
#pragma once

#include "Core/TimerManager.h"
#include "OnlineData/MainMenuData.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UButton;
class UEnergyManager;
class UImage;
class UProgressBar;
class UQuorlTextWidget;
class USoundCue;

/// A player's avatar.
class UPlayerIcon : public UUserWidget {
    DECLARE_CLASS(UPlayerIcon, UUserWidget)
public:
    void SetIconTexture(const TAssetPtr<UTexture2D>& Texture);
    void SetIconFromStrAssetRef(const FStringAssetReference& iconTextureRef);
    const TAssetPtr<UTexture2D>& GetIconTexture() const { return mIconTexture; }
    void SetHighlighted(bool bHighlighted);
    // Hands over the icon's own texture reference, so one handler bound to many icons can tell
    // which was tapped. Without a handler the tap does nothing.
    void OnClick() { OnIconClickedCallback.ExecuteIfBound(mIconTexture); }

    TDelegate<void(TAssetPtr<UTexture2D>)> OnIconClickedCallback;

protected:
    void NativeConstruct() override;

private:
    TObjectPtr<UWidget> mHighlight;
    TObjectPtr<UImage> mPlayerIcon;
    TObjectPtr<UButton> mBtn;
    TAssetPtr<UTexture2D> mIconTexture;
};

/// The player's name, level and avatar, kept up to date.
class UPlayerModule : public UUserWidget {
    DECLARE_CLASS(UPlayerModule, UUserWidget)
public:
    void OnClick();

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;

private:
    void RequestData();
    void OnPlayerModuleData(bool bSuccess, const FPlayerModuleData& Data);

    TAssetPtr<USoundCue> ButtonSoundCue;
    TObjectPtr<UButton> mBtn;
    TObjectPtr<UQuorlTextWidget> mLevelTxt;
    TObjectPtr<UQuorlTextWidget> mScreenNameTxt;
    TObjectPtr<UProgressBar> mProgressBar;
    TObjectPtr<UPlayerIcon> mPlayerIcon;
    /// As last shown.
    FPlayerModuleData m_Data;
};

/// The player's energy, and the time until the next point.
class UEnergyModule : public UComponentBase {
    DECLARE_CLASS(UEnergyModule, UComponentBase)
public:
    /// A tap on the module does nothing.
    void OnClick() {}

    SCRIPT_EVENT(SetEnergyStats, void(int32 current, int32 max));
    // Takes finished text, so the time left must be formatted before the event is raised.
    SCRIPT_EVENT(SetTimer, void(FText timeLeft));
    SCRIPT_EVENT(ShowTimer, void());
    SCRIPT_EVENT(HideTimer, void());

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;

private:
    void RefreshEnergy();
    void UpdateTimer();

    TObjectPtr<UButton> mBtn;
    // Weak, so the module does not keep the manager alive and must check the pointer before using
    // it.
    TWeakObjectPtr<UEnergyManager> m_Energy;
    FTimerHandle m_Countdown;
};
