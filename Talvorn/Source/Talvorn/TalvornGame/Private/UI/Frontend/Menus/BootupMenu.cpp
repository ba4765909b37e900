/*
 * Signs the player in at startup and then hands over to the tutorial battle, the daily rewards or
 * the main menu. Once the menu is built it subscribes to the account, lobby and online events and
 * picks a way to log in: restart, existing session, popup, command line, stored id or platform
 * identity. The outcome comes back through those events, and a failure leads to a popup from which
 * the player can try again. The online-ready event, not the login itself, moves the game on, and
 * m_bMovedOn lets that happen once.
 */
#include "UI/Frontend/Menus/BootupMenu.h"

#include "Analytics/Analytics.h"
#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Core/Application.h"
#include "Core/CommandLine.h"
#include "Core/Config.h"
#include "Core/Containers.h"
#include "Core/Guid.h"
#include "Core/Strings.h"
#include "GameConstants.h"
#include "OnlineData/LobbyManager.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccount.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/DailyRewardManager.h"
#include "Progression/TutorialManager.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "World/Audio/Sound.h"
#include "World/World.h"

namespace {

bool IsRestart() {
    return GetGameWorld()->URL.HasOption("olvx_restart");
}

bool OffersLoginChoice() {
    return FCommandLine::HasSwitch("authMenu");
}

/// Empty when the command line asks for no account.
FString GetUUIDFromCommandLine() {
    FString Value = FCommandLine::GetValue("accountUUID=").value_or("");
    // The second switch is read just when the first gave nothing, so accountUUID= wins over uuid=.
    if (Value.empty()) Value = FCommandLine::GetValue("uuid=").value_or("");
    const auto IsOneOf = [&](std::initializer_list<const char*> Words) {
        return std::ranges::any_of(Words, [&](const char* Word) { return EqualsIgnoreCase(Value, Word); });
    };
    // A bare switch counts only while no value was given: with both uuid=abc and randomUUID
    // present, the result is abc.
    const auto IsAskedBy = [&](const char* Switch) { return Value.empty() && FCommandLine::HasSwitch(Switch); };

    // The words are matched without regard to case, so uuid=Random makes a new id just as the
    // randomUUID switch does.
    if (IsOneOf({"random", "rand", "new"}) || IsAskedBy("randomUUID") || IsAskedBy("newUUID")) return NewGuid();
    if (IsOneOf({"deviceId", "device"}) || IsAskedBy("uuidIsDeviceId")) return GetPlatformServices().GetDeviceId();
    return Value;
}

/// The whole id would let anyone who sees the screen sign in to the account.
FString Abbreviate(const FString& UUID) {
    constexpr size_t Shown = 4;
    // Taking the smaller of the two lengths keeps the subtraction from going below zero: 12345678
    // becomes ...5678, and ab becomes ...ab.
    return "..." + UUID.substr(UUID.size() - std::min(UUID.size(), Shown));
}

}  // namespace

REFLECT(UBootupMenu) {
    FIELDS(TextWidgetBP, mGameInstance);
    FUNCTIONS(PrintText, SetSoundClassVolume, SyncViaFacebook, SyncViaGameCenter, SyncViaLocal);
}

UPlayerAccountManager& UBootupMenu::Accounts() const {
    return *mGameInstance->m_PlayerAccountManager;
}

void UBootupMenu::PrintText(const FText& inText) {
    // Without a text widget class nothing is printed, but the login goes on all the same.
    if (!TextWidgetBP) return;
    auto* Line = CreateWidget<UQuorlTextWidget>(mGameInstance, TextWidgetBP);
    AddText(Line);
    Line->SetText(inText);
}

void UBootupMenu::SetSoundClassVolume(USoundClass* inSoundClass, float inValue) {
    GetTalvornGameInstance()->SetSoundClassVolume(inSoundClass, inValue);
}

// ---- Life cycle

void UBootupMenu::LoadMenuData() {
    // Everything else in this menu, Accounts() included, reaches its managers through this
    // pointer, so it has to be set before the menu is reported ready.
    mGameInstance = GetTalvornGameInstance();
    OnMenuDataReady(true);
}

void UBootupMenu::PostAddedToViewport() {
    const FOrvexEnvironment& Environment = mGameInstance->m_OnlineGameDataManager->GetOrvexEnvironment();
    Print(fmt::format("[ v{}, build {} ]", GetProjectVersion(), Environment.BuildNumber));
    Print(fmt::format("[ Env: \"{}\" ]", Environment.Name));
    if (IsRestart()) Print("Restarting...");
    Super::PostAddedToViewport();
}

void UBootupMenu::OnBuildOnComplete() {
    Super::OnBuildOnComplete();
    // Subscribing comes before the login, since an event raised while the login starts would
    // otherwise find no listener.
    Subscribe();
    BeginLogin();
}

void UBootupMenu::OnBuildOffComplete() {
    Unsubscribe();
    Super::OnBuildOffComplete();
}

void UBootupMenu::Discard() {
    // A menu may be discarded without having been built off, so the handlers are removed here too.
    // Removing them twice does nothing.
    Unsubscribe();
    Super::Discard();
}

void UBootupMenu::Subscribe() {
    // The delegates belong to the game's managers and the handlers use this menu, so each Add here
    // needs its RemoveAll in Unsubscribe.
    Accounts().OnLoginSucceeded.Add(this, &UBootupMenu::OnLoginSucceeded);
    Accounts().OnLoginFailed.Add(this, &UBootupMenu::OnLoginFailed);
    Accounts().OnAuthenticated.Add(this, [this] { LoggingIn(); });
    Accounts().OnProfileVersionCheck.Add(this, [this] { CheckingLatestProfileVersion(); });
    Accounts().OnProfileReset.Add(this, [this] { ResettingProfile(); });
    mGameInstance->m_LobbyManager->m_onLobbiesReady.Add(this, [this] { LobbiesLoaded(); });
    mGameInstance->m_OnOnlineReady.Add(this, &UBootupMenu::OnOnlineReady);
}

void UBootupMenu::Unsubscribe() {
    Accounts().OnLoginSucceeded.RemoveAll(this);
    Accounts().OnLoginFailed.RemoveAll(this);
    Accounts().OnAuthenticated.RemoveAll(this);
    Accounts().OnProfileVersionCheck.RemoveAll(this);
    Accounts().OnProfileReset.RemoveAll(this);
    mGameInstance->m_LobbyManager->m_onLobbiesReady.RemoveAll(this);
    mGameInstance->m_OnOnlineReady.RemoveAll(this);
}

// ---- Logging in

void UBootupMenu::BeginLogin() {
    if (IsRestart()) return Accounts().Relogin();
    // Logged in already: the online-ready event may have fired before this menu was there to hear it.
    if (Accounts().m_bProfileReady) {
        // If the profile is ready but the online part is not, the menu just waits; the handler
        // from Subscribe picks up the event when it comes.
        if (mGameInstance->IsOnlineReady()) OnOnlineReady();
        return;
    }
    if (OffersLoginChoice()) return ShowLoginPopup();

    if (const FString Asked = GetUUIDFromCommandLine(); !Asked.empty()) {
        LogInWithUUID(Asked);
        // The id is stored without waiting for the outcome, so the next start uses it even without
        // the switch. For a random id this means that the same new account is asked for again.
        SetStoredDeviceUUID(Asked);
    } else if (const FString Stored = GetStoredDeviceUUID(); !Stored.empty()) {
        bLoginInProgress = true;
        LogInWithUUID(Stored);
    } else {
        // Nothing asked for and nothing stored, as on a first start: the platform's identity is
        // tried, and the device id is the way out when that fails.
        Accounts().LoginWithPlatformIdentity({this, [this](bool bSucceeded) {
                                                  if (!bSucceeded) LogInWithDeviceId();
                                              }});
    }
}

void UBootupMenu::LogInWithUUID(const FString& UUID) {
    const bool bIsDevice = EqualsIgnoreCase(UUID, GetPlatformServices().GetDeviceId());
    Print(fmt::format("Logging in with UUID: {}{}", Abbreviate(UUID), bIsDevice ? " (device id)" : ""));
    Accounts().LoginWithUUID(UUID);
}

void UBootupMenu::LogInWithDeviceId() {
    const FString DeviceId = GetPlatformServices().GetDeviceId();
    // The flag is set here as well because the platform fallback in BeginLogin calls this without
    // going through LogInVia.
    bLoginInProgress = true;
    LogInWithUUID(DeviceId);
    SetStoredDeviceUUID(DeviceId);
}

void UBootupMenu::LogInVia(ELoginMethod Method) {
    // Methods that are not handled are turned away before the flag is touched; otherwise it would
    // stay set with no login running, and later choices would be ignored.
    if (!HasElement(std::array{ELoginMethod::Facebook, ELoginMethod::DeviceSave, ELoginMethod::GameCenter}, Method))
        return;
    // The exchange sets the flag and tells whether it was set already, so a second choice made
    // during a login is dropped.
    if (std::exchange(bLoginInProgress, true)) return;
    if (Method == ELoginMethod::DeviceSave) return LogInWithDeviceId();

    const bool bFacebook = Method == ELoginMethod::Facebook;
    const FString Service = bFacebook ? "Facebook" : "Game Center";
    Print(fmt::format("Using {} to log in.", Service));
    const auto OnAnswered = [this, Service](bool bSucceeded) { OnPlatformAnswered(Service, bSucceeded); };
    bFacebook ? Accounts().LoginWithFacebook({this, OnAnswered}) : Accounts().LoginWithGameCenter({this, OnAnswered});
}

void UBootupMenu::OnPlatformAnswered(const FString& Service, bool bSucceeded) {
    Print(fmt::format("{} login: {}", Service, bSucceeded ? "successful" : "unsuccessful"));
    // After a success nothing is left to do here, since the subscribed login events carry on. A
    // failure offers the choice again and clears the flag so that the next pick is accepted.
    if (bSucceeded) return;
    ShowLoginPopup();
    bLoginInProgress = false;
}

void UBootupMenu::ShowLoginPopup() {
    auto* Popup = GetPopupManager()->CreatePopupAs<UBootupLoginPopup>(EPopupType::EPT_BootupLoginPopup);
    if (!Popup) return;
    GetPopupManager()->AddPopupToQueue(Popup);
    Popup->OnLoginMethodSelected = {this, &UBootupMenu::LogInVia};
}

void UBootupMenu::OnLoginSucceeded(const FOnLoginResponse& /*Response*/) {
    // The account's own id replaces the stored one, so the next start finds this account even if
    // it was reached through Facebook or Game Center.
    SetStoredDeviceUUID(Accounts().GetPlayerAccount()->GetUUID());
    SetMasterVolume(GetPlayerProfile()->GetMasterVolume());
    SetMusicVolume(GetPlayerProfile()->GetMusicVolume());
    RecievedLoginData();
    StartAnalyticsSession();
}

void UBootupMenu::StartAnalyticsSession() {
    const std::shared_ptr<IAnalyticsProvider> Analytics = FAnalytics::Get().GetDefaultConfiguredProvider();
    // Analytics are optional: without a provider the session is skipped and the login is not
    // affected.
    if (!Analytics) return;
    const UPlayerAccount* Account = Accounts().GetPlayerAccount();
    Analytics->StartSession({{"UserID", Account->GetUsername()},
                             {"AppVersion", GetProjectVersion()},
                             {"UUID", Account->GetUUID()},
                             {"AccountId", Account->GetId()},
                             {"DisplayName", GetPlayerProfile()->GetDisplayName()},
                             {"EmailAddress", Account->GetEmail()}});
}

void UBootupMenu::OnLoginFailed(const FString& /*Message*/) {
    // Cleared before the popup is shown, or LogInVia would ignore the method the player picks
    // there.
    bLoginInProgress = false;
    if (OffersLoginChoice()) return ShowLoginPopup();

    // Nothing else would ever leave this screen.
    GetPopupManager()->ShowOKPopupWithCallback(GetGameText(TextTable::ErrorsAndWarnings, "ServerErrorTitle"),
                                               GetGameText(TextTable::ErrorsAndWarnings, "ServerErrorDescription"),
                                               {this, &UBootupMenu::BeginLogin},
                                               GetGameText(TextTable::General, "Retry"));
}

// ---- Moving on

void UBootupMenu::OnOnlineReady() {
    // Both the event and BeginLogin can lead here, and a second run would build the menus and
    // change the screen again.
    if (std::exchange(m_bMovedOn, true)) return;
    mGameInstance->InstallLoadingScreen();

    UTutorialManager& Tutorials = *GetTutorialManager();
    if (Tutorials.bEnabled && !Tutorials.CurrentProgress.bCompleted) {
        if (mGameInstance->m_AnalyticsManager)
            mGameInstance->m_AnalyticsManager->RecordBattleStart(EGameModeType::Tutorial);
        Tutorials.RefreshTutorialState();
        // The tutorial's battle takes over from here, so neither the persistent menu nor a first
        // menu is opened.
        if (Tutorials.bTutorialBattleRequested) return;
    }

    // Rewards wait until the tutorial is completed. With the tutorial switched off but unfinished,
    // the player goes to the main menu even if a reward could be claimed.
    const bool bRewardWaits =
        Tutorials.CurrentProgress.bCompleted && UDailyRewardManager::HasDailyRewardsToClaim(GetPlayerProfile());
    GetMenuManager()->BuildPersistentMenu();
    GetMenuManager()->TransitionToMenu(bRewardWaits ? EMenuType::EMT_DailyLoginMenu : EMenuType::EMT_MainMenu);
}
