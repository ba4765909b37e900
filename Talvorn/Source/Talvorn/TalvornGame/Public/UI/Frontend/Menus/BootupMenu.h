#pragma once

#include "UI/Framework/MenuBase.h"
#include "UI/Frontend/Popups/BootupLoginPopup.h"

class UPlayerAccountManager;
class UQuorlTextWidget;
class USoundClass;
struct FOnLoginResponse;

/// The first screen. It logs the player in, and moves on when the game is online-ready.
class UBootupMenu : public UMenuBase {
    DECLARE_CLASS(UBootupMenu, UMenuBase)
public:
    /// Adds a status line.
    void PrintText(const FText& inText);
    void SetSoundClassVolume(USoundClass* inSoundClass, float inValue);

    // These do nothing while a login that this menu began is under way.
    void SyncViaFacebook() { LogInVia(ELoginMethod::Facebook); }
    void SyncViaGameCenter() { LogInVia(ELoginMethod::GameCenter); }
    void SyncViaLocal() { LogInVia(ELoginMethod::DeviceSave); }

    SCRIPT_EVENT(AddText, void(UQuorlTextWidget* widget));
    SCRIPT_EVENT(StartingUp, void());
    SCRIPT_EVENT(LoggingIn, void());
    SCRIPT_EVENT(CheckingLatestProfileVersion, void());
    SCRIPT_EVENT(ResettingProfile, void());
    SCRIPT_EVENT(LobbiesLoaded, void());
    SCRIPT_EVENT(RecievedLoginData, void());
    SCRIPT_EVENT(SetMasterVolume, void(float InValue));
    SCRIPT_EVENT(SetMusicVolume, void(float InValue));

    TSubclassOf<UQuorlTextWidget> TextWidgetBP;

protected:
    void LoadMenuData() override;
    void PostAddedToViewport() override;
    void OnBuildOnComplete() override;
    void OnBuildOffComplete() override;
    void Discard() override;

private:
    UPlayerAccountManager& Accounts() const;
    void Print(const FString& Message) { PrintText(FText::FromString(Message)); }
    void Subscribe();
    void Unsubscribe();

    void BeginLogin();
    void LogInVia(ELoginMethod Method);
    void LogInWithUUID(const FString& UUID);
    void LogInWithDeviceId();
    void OnPlatformAnswered(const FString& Service, bool bSucceeded);
    void ShowLoginPopup();
    void OnLoginSucceeded(const FOnLoginResponse& Response);
    /// Tells the analytics providers who plays, on which device and build.
    void StartAnalyticsSession();
    void OnLoginFailed(const FString& Message);
    void OnOnlineReady();

    TObjectPtr<UTalvornGameInstance> mGameInstance;
    bool bLoginInProgress = false;
    bool m_bMovedOn = false;
};
