/*
 * Brings the game online and holds the managers that other code reaches through it. Init creates
 * the local services, waits for a network and the server clock, and starts loading the online
 * data; OnOnlineGameDataLoaded then creates and initialises the remaining managers and tells the
 * game mode. Being online also takes the account and, unless global chat is disabled, the lobby;
 * these two can arrive in either order, so each runs the same check. Before the data has arrived,
 * several managers are still null.
 */
#include "App/TalvornGameInstance.h"

#include "Analytics/AnalyticsManager.h"
#include "App/BaseGameMode.h"
#include "App/PerformanceSystem.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Catalogue/LootTableLibrary.h"
#include "Core/Application.h"
#include "Core/Containers.h"
#include "Core/Strings.h"
#include "GameConstants.h"
#include "OnlineData/LobbyManager.h"
#include "OnlineData/OnlineGameData.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/DailyRewardManager.h"
#include "Progression/PromotionManager.h"
#include "Store/StoreItemLibrary.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Popups/ServerErrorPopup.h"
#include "UI/Services/TextDatabaseManager.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Services/UIUtilities.h"
#include "UI/Texture.h"
#include "World/Audio/Sound.h"
#include "World/Engine.h"
#include "World/World.h"

REFLECT(UTalvornGameInstance) {
    FIELDS(m_OnlineGameDataManager, m_MenuManager, m_PopupManager, m_UIAssetManager, m_PlayerAccountManager,
           m_LobbyManager, m_DailyRewardManager, m_UIUtils, m_OnlineGameData, m_CharacterLibrary, m_GearLibrary,
           m_StoreItemLibrary, m_LootTableLibrary, m_TextDatabaseManager, m_AnalyticsManager, m_PromotionManager,
           m_LoadingScreenLegend, m_CurrentLoadingScreenTexture, m_CurrentLoadingThrobberTexture);
    FUNCTIONS(GetMenuMgr, GetPopupMgr, GetText, GetUIAssetMgr, GetUiUtils, GetPlayerProfile, IsOnlineReady,
              IsOnlineGameDataLoaded, RestartGame);
}

namespace {

// The comma fold runs from left to right and assigns each member before creating the next, so the
// order of the arguments is the order of creation.
template <class... TManagers>
void CreateInOrder(UTalvornGameInstance* Outer, TObjectPtr<TManagers>&... Members) {
    ((Members = NewObject<TManagers>(Outer)), ...);
}

}  // namespace

UWorld* GetGameWorld() {
    return GEngine ? GEngine->GetWorld() : nullptr;
}

FText GetGameText(FName Table, FName Key) {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    return Game ? Game->GetText(Table, Key) : FText();
}

// Goes through the platform's own alert, so it also works before the popup manager exists.
void ShowConnectionErrorAlert(const FText& Title, const FText& Message, const FText& Button) {
    GetPlatformServices().ShowAlert(Title.ToString(), Message.ToString(), Button.ToString());
}

UTalvornGameInstance* UTalvornGameInstance::Get() {
    return GEngine ? Cast<UTalvornGameInstance>(GEngine->GetGameInstance()) : nullptr;
}

IFightMenus* UTalvornGameInstance::GetFightMenus() const {
    // Null until OnOnlineGameDataLoaded has created the menu manager.
    return m_MenuManager;
}

TAssetPtr<UTexture2D> UTalvornGameInstance::GetFightModifierIconRef(EFightModifierType Type) const {
    return m_UIAssetManager->GetFightModifierIconRef(Type);
}

FText UTalvornGameInstance::GetText(FName Table, FName Key) const {
    return m_TextDatabaseManager ? m_TextDatabaseManager->GetText(Table, Key) : FText();
}

void UTalvornGameInstance::SetSoundClassVolume(USoundClass* SoundClass, float Volume) {
    if (!SoundClass) return;
    SoundClass->Properties.Volume = Volume;
    // Each class is recorded once, however often its volume changes.
    AddUnique(m_AdjustedSoundClasses, SoundClass);
}

UPlayerProfile* UTalvornGameInstance::GetPlayerProfile() const {
    return m_PlayerAccountManager ? m_PlayerAccountManager->GetPlayerProfile() : nullptr;
}

int32 UTalvornGameInstance::GetEnvironmentBuildNumber() const {
    return m_OnlineGameDataManager ? m_OnlineGameDataManager->GetOrvexEnvironment().BuildNumber : 0;
}

// ---- Start-up and shutdown

void UTalvornGameInstance::Init() {
    Super::Init();
    // Bound ahead of the clock sync and the data load, so that a request failing during start-up
    // already has a handler.
    BindOrvexFatalErrorHandler();
    // Has to precede WaitForConnection: its alerts take their wording from the text database, and
    // without one they would be blank.
    InitLocalServices();

    FApplicationEvents& Application = GetApplicationEvents();
    m_AppReactivatedHandle =
        Application.ApplicationHasReactivatedDelegate.Add(this, &ThisClass::OnApplicationReactivated);
    m_AppWillDeactivateHandle =
        Application.ApplicationWillDeactivateDelegate.Add(this, &ThisClass::OnApplicationWillDeactivate);
    // A map change drops every popup unanswered, the new day's too: the next map offers it again.
    GEngine->OnPreLoadMap.Add(this, [this](const FString&) { m_bNewDayPopupShown = false; });

    // False means that an exit was requested. No online data is loaded then, and the managers made
    // in OnOnlineGameDataLoaded stay null.
    if (!WaitForConnection()) return;
    TakeServerTimeReference();
    UOnlineGameDataManager::LoadCachedDataAndRefresh({this, &ThisClass::OnOnlineGameDataLoaded});
}

void UTalvornGameInstance::InitLocalServices() {
    CreateInOrder(this, m_UIAssetManager, m_TextDatabaseManager, m_UIUtils, m_LobbyManager);
    // Serves only until the load finishes and OnOnlineGameDataLoaded puts the loaded manager in
    // its place; m_bOnlineGameDataLoaded tells the two apart.
    m_OnlineGameDataManager = NewObject<UOnlineGameDataManager>(this);
    m_UIAssetManager->Init(this);
    m_TextDatabaseManager->Init(this);
    m_UIUtils->Init(this);
    UPerformanceSystem::CacheConsoleVariables();
}

void UTalvornGameInstance::OnOnlineGameDataLoaded(UOnlineGameDataManager* Manager) {
    m_OnlineGameDataManager = Manager;
    m_bOnlineGameDataLoaded = true;

    // All of them are created before any is initialised, so an initialiser that asks the game
    // instance for another manager gets an object, though perhaps one that isn't initialised yet.
    CreateInOrder(this, m_MenuManager, m_PopupManager, m_PlayerAccountManager, m_OnlineGameData, m_DailyRewardManager,
                  m_CharacterLibrary, m_GearLibrary, m_StoreItemLibrary, m_LootTableLibrary, m_PromotionManager,
                  m_AnalyticsManager);
    InitializeManagers();

    // Bound last, so that they are called first: the other listeners of a login already find the game online.
    m_PlayerAccountManager->OnLoginSucceeded.Add(this, [this](const FOnLoginResponse&) { OnAccountReady(); });
    m_LobbyManager->m_onLobbiesReady.Add(this, &ThisClass::OnLobbyReady);
    // Comes last so that the game mode finds the managers initialised and the readiness handlers
    // bound.
    NotifyGameMode();
}

void UTalvornGameInstance::InitializeManagers() {
    m_MenuManager->Init(this);
    m_PopupManager->Init(this);
    m_PlayerAccountManager->Initialize();
    m_OnlineGameData->Initialize();
    m_LobbyManager->Initialize();
    m_DailyRewardManager->Initialize();
    m_CharacterLibrary->Initialize();
    m_StoreItemLibrary->Initialize();
    m_PromotionManager->Init();
    m_AnalyticsManager->Init(this);
}

void UTalvornGameInstance::NotifyGameMode() {
    const UWorld* World = GetGameWorld();
    if (ABaseGameMode* GameMode = World ? World->GetAuthGameMode<ABaseGameMode>() : nullptr)
        GameMode->OnGameInstanceReady();
}

// Start-up may have been broken off before the managers existed, hence the null checks. The lobby
// sessions are left and the profile managers unbound while the plug-in is still loaded, so the
// unloading has to stay after them.
void UTalvornGameInstance::Shutdown() {
    if (m_LobbyManager) m_LobbyManager->LeaveAllLobbySessions();
    if (m_CharacterLibrary) m_CharacterLibrary->Shutdown();
    if (m_PlayerAccountManager) m_PlayerAccountManager->UnbindProfileManagers();
    FModuleManager::UnloadModule(UOrvexIntegration::ModuleName);

    GetApplicationEvents().ApplicationHasReactivatedDelegate.Remove(m_AppReactivatedHandle);
    GetApplicationEvents().ApplicationWillDeactivateDelegate.Remove(m_AppWillDeactivateHandle);
    Super::Shutdown();
}

// ---- Readiness

bool UTalvornGameInstance::IsOnlineReady() const {
    // The lobby matters only while global chat is enabled: with DisableGlobalChat set, the account
    // and the data are enough. The manager is tested before its environment is read.
    return m_bAccountReady && m_bOnlineGameDataLoaded && m_OnlineGameDataManager &&
           (m_bLobbyReady || m_OnlineGameDataManager->GetOrvexEnvironment().DisableGlobalChat);
}

void UTalvornGameInstance::OnAccountReady() {
    // The signed-in player's days and prices are the back end's of this moment.
    UOrvexIntegration::Get().RefreshServerTime();
    m_bAccountReady = true;
    CheckOnlineReady();
}

void UTalvornGameInstance::OnLobbyReady() {
    m_bLobbyReady = true;
    CheckOnlineReady();
}

// Broadcasts every time it is called with the conditions met, so listeners must cope with repeats:
// with global chat disabled, the account's arrival broadcasts and a later arrival of the lobby
// does so again.
void UTalvornGameInstance::CheckOnlineReady() {
    if (!IsOnlineReady()) return;
    // Taken before the broadcast, so that listeners already work from the fresh reference.
    TakeServerTimeReference();
    m_OnOnlineReady.Broadcast();
}

// ---- Blocking alerts

bool UTalvornGameInstance::WaitForConnection() {
    const auto HasNetwork = [] { return GetPlatformServices().HasNetworkConnection(); };
    const auto SyncClock = [] { return UOrvexIntegration::Get().SyncServerTimeBlocking(); };
    // The clock is tried only once there is a network, and not at all if an exit is requested
    // during the first wait.
    return RetryUntil(HasNetwork, TextKey::NoActiveConnectionTitle, TextKey::NoActiveConnectionDesc) &&
           RetryUntil(SyncClock, TextKey::ServerErrorTitle, TextKey::ServerErrorDescription);
}

bool UTalvornGameInstance::RetryUntil(const std::function<bool()>& Succeeds, FName TitleKey, FName MessageKey) const {
    while (!Succeeds()) {
        ShowConnectionErrorAlert(GetText(TextTable::ErrorsAndWarnings, TitleKey),
                                 GetText(TextTable::ErrorsAndWarnings, MessageKey),
                                 GetText(TextTable::General, TextKey::Retry));
        // The only way out without success. It is checked after the alert, since the exit request
        // may come while that is up.
        if (FApp::GetExitRequest()) return false;
    }
    return true;
}

void UTalvornGameInstance::BindOrvexFatalErrorHandler() {
    UOrvexIntegration::Get().RequestFailedEvent.Add(this, &ThisClass::OnOrvexFatalError);
}

void UTalvornGameInstance::OnOrvexFatalError(FOrvexRequestEntryPtr Request) {
    // Once there are popups, the popup manager answers for failed requests.
    if (m_PopupManager) return;

    const FServerErrorInfo Error = UServerErrorPopup::GetServerErrorInfo(this, Request);
    ShowConnectionErrorAlert(Error.Title, Error.Description, Error.ButtonText);
    // An exit requested while the alert was up takes precedence over the error's action.
    if (!FApp::GetExitRequest()) UServerErrorPopup::PerformAction(this, Request, Error.Action);
}

// ---- Console

bool UTalvornGameInstance::Exec(UWorld* World, const FString& Command) {
    const FString Line = Trim(Command);
    // A one-word command has no separator, so find_first_of gives npos; the minimum turns that
    // into the line's length, which keeps the later substr in range.
    const size_t WordEnd = std::min(Line.find_first_of(" \t"), Line.size());
    if (!EqualsIgnoreCase(Line.substr(0, WordEnd), "NetworkConnectionChange")) return Super::Exec(World, Command);

    WaitForConnection();
    // Whatever follows the word is run as a command of its own: "NetworkConnectionChange open Map"
    // checks the connection, then passes "open Map" on. With nothing left over, the command counts
    // as handled.
    const FString Rest = Trim(Line.substr(WordEnd));
    return Rest.empty() || Super::Exec(World, Rest);
}

bool UTalvornGameInstance::HandleOpenCommand(const FString& URL, UWorld* World) {
    m_UIUtils->ClearTweeners();
    Super::HandleOpenCommand(URL, World);
    // The command counts as handled whatever the base class answers.
    return true;
}
