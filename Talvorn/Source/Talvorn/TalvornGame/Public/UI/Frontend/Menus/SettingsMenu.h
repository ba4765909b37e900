#pragma once

#include "OrvexResponse.h"
#include "UI/Framework/MenuBase.h"

class IOnlineIdentity;
class IOnlineSubsystem;
class USoundClass;

/// The player's preferences as the settings menu found them; all of them live in the profile's own data.
struct FSettingsMenuData {
    DECLARE_STRUCT(FSettingsMenuData)
    float MasterVolume = 0;
    float MusicVolume = 0;
    /// Off on a device that cannot show damage text, whatever the profile says.
    bool bDamageNumbersShown = false;
    bool bChatPreview = false;
    bool bPushNotifications = false;
    bool bFacebookConnect = false;
    bool bGameCenterConnect = false;
};

/// The player's preferences, and the links of the account to the two sign-in services. A change goes to the local
/// profile at once; the menu sends the profile's data once, when it closes, and closes whether or not that succeeds.
class USettingsMenu : public UMenuBase {
    DECLARE_CLASS(USettingsMenu, UMenuBase)
public:
    static constexpr const char* SavingGate = "Saving Profile";

    void MasterVolumeChanged(float inValue);
    void MusicVolumeChanged(float inValue);
    void DamageNumbersCheckStateChanged(bool inChecked);
    void ChatPreviewCheckStateChanged(bool inChecked);
    /// Registers for nothing: the choice is only stored.
    void NotificationsCheckStateChanged(bool inChecked);
    void SetSoundClassVolume(USoundClass* inSoundClass, float inValue);

    /// "Connected as <nickname>" once the account is linked, and the offer to connect before.
    FText GetFacebookConnectID() const;
    FText GetGamecenterConnectID() const;
    /// Each links the account to its service; there is no unlinking. Both do nothing while linking is switched off.
    void FacebookConnectButtonClicked();
    void GameCenterConnectButtonClicked();

    void AchievementsButtonClicked();
    void CreditsButtonClicked();
    void AccountInfoButtonClicked();
    /// Opens the application's page in the store, the address that the server error popup also uses.
    void RateButtonClicked();
    void RestorePurchasesButtonClicked();

    const FSettingsMenuData& GetSettings() const { return m_Settings; }

    SCRIPT_EVENT(SetMasterVolume, void(float InValue));
    SCRIPT_EVENT(SetMusicVolume, void(float InValue));
    SCRIPT_EVENT(SetDamageNumbersCheckState, void(bool InChecked));
    SCRIPT_EVENT(SetChatPreviewCheckState, void(bool InChecked));
    SCRIPT_EVENT(SetNotificationsCheckState, void(bool InChecked));
    SCRIPT_EVENT(SetFacebookButtonColor, void(bool InConnected));
    SCRIPT_EVENT(SetGameCenterButtonColor, void(bool InConnected));

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void PostAddedToViewport() override;
    void BeginBuildOff() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;

private:
    bool IsLinkingSwitchedOff() const;
    bool IsFacebookLinked() const;
    bool IsGameCenterLinked() const;
    FText GetConnectID(bool bLinked, IOnlineSubsystem* Service, const char* OfferKey) const;

    void OnFacebookLoginClosed(const FString& PlayerId);
    void LinkFacebook();
    void LinkGameCenter();
    /// Fetches the account again, since a link shows there only then, and calls back with it.
    void RefreshLinks(const FOrvexResponse& Response, TDelegate<void()> OnRefreshed);

    FSettingsMenuData m_Settings;
    bool m_bSaving = false;
};
