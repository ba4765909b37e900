#pragma once

#include "App/ServerTime.h"
#include "Core/Ticker.h"
#include "Effects/EffectTypes.h"
#include "World/GameInstance.h"

#include <memory>

class FOrvexRequestEntry;
class IFightMenus;
class STalvornLoadingScreen;
class UAnalyticsManager;
class UCharacterLibrary;
class UDailyRewardManager;
class UGearLibrary;
class UIUtilities;
class ULoadingScreenAssetLegend;
class ULobbyManager;
class ULootTableLibrary;
class UMenuManager;
class UOnlineGameData;
class UOnlineGameDataManager;
class UPlayerAccountManager;
class UPlayerProfile;
class UPopupManager;
class UPromotionManager;
class USoundClass;
class UStoreItemLibrary;
class UTextDatabaseManager;
class UTexture2D;
class UUIAssetManager;
class UWorld;
struct FTalvornLoadingScreen;

/// The world that is being played; null before the first map.
UWorld* GetGameWorld();

/// Blocks until the player presses the alert's one button.
void ShowConnectionErrorAlert(const FText& Title, const FText& Message, const FText& Button);

/// The one object that lives as long as the process. It owns every manager and library and starts them in two steps:
/// what needs no game data in Init, and the rest when the back end's game data has arrived.
class UTalvornGameInstance : public UGameInstance, public FTickableObject {
    DECLARE_CLASS(UTalvornGameInstance, UGameInstance)
public:
    /// The engine's game instance; null when there is none or it is of another class.
    static UTalvornGameInstance* Get();

    /// Blocks until the device is online and the server clock is known, then asks for the game data.
    void Init() override;
    void Shutdown() override;
    /// "NetworkConnectionChange" runs WaitForConnection, and leaves the rest of its line to the engine.
    bool Exec(UWorld* World, const FString& Command) override;
    bool HandleOpenCommand(const FString& URL, UWorld* World) override;
    /// Offers a restart once a day of server time has passed.
    void Tick(float DeltaTime) override;

    FText GetText(FName Table, FName Key) const;
    UMenuManager* GetMenuMgr() const { return m_MenuManager; }
    UPopupManager* GetPopupMgr() const { return m_PopupManager; }
    /// The menu manager, as the fight sees it.
    IFightMenus* GetFightMenus() const;
    /// The UI asset manager's icon of a fight modifier, for the fight's modifiers; null when it has none.
    TAssetPtr<UTexture2D> GetFightModifierIconRef(EFightModifierType Type) const;
    UUIAssetManager* GetUIAssetMgr() const { return m_UIAssetManager; }
    UIUtilities* GetUiUtils() const { return m_UIUtils; }
    /// Null while nobody is logged in.
    UPlayerProfile* GetPlayerProfile() const;

    /// Logged in, with the game data loaded and the chat lobby either ready or switched off.
    bool IsOnlineReady() const;
    bool IsOnlineGameDataLoaded() const { return m_bOnlineGameDataLoaded; }
    /// 0 before the game data has arrived.
    int32 GetEnvironmentBuildNumber() const;

    /// Blocks, behind a "Retry" alert, until there is a network and the server clock is synchronised.
    /// False when nobody can answer the alert and the application is to exit instead.
    bool WaitForConnection();
    /// Rebuilds the online state without ending the process, and travels to the frontend to log in again.
    void RestartGame();

    /// Also keeps the class loaded, or the next map would bring it back at full volume.
    void SetSoundClassVolume(USoundClass* SoundClass, float Volume);

    /// From here on every map load shows the loading screen.
    void InstallLoadingScreen();
    /// Every screen made before the next EndLoadingScreen shows the same picture and tip.
    STalvornLoadingScreen* CreateLoadingScreenWidget();
    /// For the game mode to call when its level is ready.
    void EndLoadingScreen();
    /// Asks the player to restart for a new day; once, until that restart or a map change that drops the popup.
    void ShowNewDayPopup();
    /// Whether a new-day popup would be shown now: none is up, and the map is not about to be left, which would take
    /// the popup with it and leave the game believing it up.
    bool CanShowNewDayPopup() const;

    // The steps that lead to readiness, for the managers that complete them.
    void OnOnlineGameDataLoaded(UOnlineGameDataManager* Manager);
    void OnRestartDataLoaded(UOnlineGameDataManager* Manager);
    void OnAccountReady();
    void OnLobbyReady();

    /// Fires whenever a login or the lobby completes the readiness, so more than once in a run with restarts.
    TEvent<> m_OnOnlineReady;

    // These exist from Init on.
    TObjectPtr<UUIAssetManager> m_UIAssetManager;
    TObjectPtr<UTextDatabaseManager> m_TextDatabaseManager;
    TObjectPtr<UIUtilities> m_UIUtils;
    TObjectPtr<ULobbyManager> m_LobbyManager;
    /// Holds empty game data, with its defaults, until the first download has arrived; each download replaces it.
    TObjectPtr<UOnlineGameDataManager> m_OnlineGameDataManager;

    // These exist once the game data has arrived, and a restart keeps them.
    TObjectPtr<UMenuManager> m_MenuManager;
    TObjectPtr<UPopupManager> m_PopupManager;
    TObjectPtr<UPlayerAccountManager> m_PlayerAccountManager;
    TObjectPtr<UOnlineGameData> m_OnlineGameData;
    TObjectPtr<UDailyRewardManager> m_DailyRewardManager;
    TObjectPtr<UCharacterLibrary> m_CharacterLibrary;
    TObjectPtr<UGearLibrary> m_GearLibrary;
    TObjectPtr<UStoreItemLibrary> m_StoreItemLibrary;
    TObjectPtr<ULootTableLibrary> m_LootTableLibrary;
    TObjectPtr<UPromotionManager> m_PromotionManager;
    TObjectPtr<UAnalyticsManager> m_AnalyticsManager;

    TAssetPtr<ULoadingScreenAssetLegend> m_LoadingScreenLegend = "/Game/UI/LoadingScreens/LoadingScreensLegend";

protected:
    /// The part of Init that needs no back end: art, texts, utilities and quality settings.
    void InitLocalServices();

private:
    void InitializeManagers();
    void NotifyGameMode();
    void CheckOnlineReady();

    void BindOrvexFatalErrorHandler();
    void OnOrvexFatalError(std::shared_ptr<FOrvexRequestEntry> Request);
    /// False when the application is to exit instead.
    bool RetryUntil(const std::function<bool()>& Succeeds, FName TitleKey, FName MessageKey) const;

    void OnApplicationWillDeactivate();
    void OnApplicationReactivated();
    void OnNewDayPopupConfirmed();
    /// Counts the session's hours from now on the server's clock. While that is not known (the device's clock has just
    /// been set), the reference waits for the next measurement, and is then this moment on the measured clock.
    void TakeServerTimeReference();
    /// Whether the server's clock is known, in which case a reference asked for meanwhile has been taken.
    bool KeepServerTimeReference();

    void BeginLoadingScreen();

    /// The server time of the last start, readiness or restart.
    FDateTime m_ServerTimeReference;
    /// The real seconds (`IClock::GetSeconds`) at which a reference was asked for while the server's clock was not
    /// known. Once it is, the reference is that moment on the server's clock.
    std::optional<double> m_ServerTimeReferenceWantedAt;
    FDelegateHandle m_AppReactivatedHandle;
    FDelegateHandle m_AppWillDeactivateHandle;
    FDelegateHandle m_PreLoadMapHandle;
    bool m_bAccountReady = false;
    bool m_bOnlineGameDataLoaded = false;
    bool m_bLobbyReady = false;
    bool m_bNewDayPopupShown = false;

    std::vector<TObjectPtr<USoundClass>> m_AdjustedSoundClasses;

    /// What the loading screen shows, from the first screen made until EndLoadingScreen.
    std::shared_ptr<const FTalvornLoadingScreen> m_CurrentLoadingScreen;
    TObjectPtr<UTexture2D> m_CurrentLoadingScreenTexture;
    TObjectPtr<UTexture2D> m_CurrentLoadingThrobberTexture;
};

/// A text of the running game's text database; empty when there is no game instance.
FText GetGameText(FName Table, FName Key);
