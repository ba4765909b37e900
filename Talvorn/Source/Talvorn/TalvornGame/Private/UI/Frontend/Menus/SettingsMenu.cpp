/*
 * Shows and edits the player's preferences and links the account to Facebook or Game Center.
 * LoadMenuData copies the profile into m_Settings, PostAddedToViewport pushes that copy to the
 * widgets, and the change handlers write a new value to both the copy and the profile.
 * BeginBuildOff saves the profile and leaves once the save has answered. The two link flows take
 * the same path: check, log in if needed, link, refresh the account, then colour the button from
 * the account's state.
 */
#include "UI/Frontend/Menus/SettingsMenu.h"

#include "App/PerformanceSystem.h"
#include "App/TalvornGameInstance.h"
#include "Core/PlatformMisc.h"
#include "Online/Facebook.h"
#include "Online/GameCenter.h"
#include "Online/OnlineStore.h"
#include "OnlineSubsystem.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccount.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/AchievementManager.h"
#include "Store/StoreItemLibrary.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Popups/ServerErrorPopup.h"
#include "World/Audio/Sound.h"

REFLECT(FSettingsMenuData) {
    FIELDS(MasterVolume, MusicVolume, bDamageNumbersShown, bChatPreview, bPushNotifications, bFacebookConnect,
           bGameCenterConnect);
}

REFLECT(USettingsMenu) {
    FUNCTIONS(MasterVolumeChanged, MusicVolumeChanged, DamageNumbersCheckStateChanged, ChatPreviewCheckStateChanged,
              NotificationsCheckStateChanged, SetSoundClassVolume, GetFacebookConnectID, GetGamecenterConnectID,
              FacebookConnectButtonClicked, GameCenterConnectButtonClicked, AchievementsButtonClicked,
              CreditsButtonClicked, AccountInfoButtonClicked, RateButtonClicked, RestorePurchasesButtonClicked);
}

namespace {

constexpr const char* FacebookService = "FACEBOOK";
constexpr const char* FacebookCaption = "Facebook Linking";
constexpr const char* GameCenterCaption = "Gamecenter Linking";
constexpr const char* NoUnlinking = "Unlinking isn't supported just yet.";
constexpr const char* LinkingSwitchedOff = "Linking accounts is switched off for now.";
constexpr const char* NoFacebook =
    "Facebook is not available in this copy of the game, so the account cannot be linked to it.";
constexpr const char* NoGameCenter =
    "Game Center is not available in this copy of the game, so the account cannot be linked to it.";
// The single {} takes the nickname that the service reports, through NicknameOf, which gives an
// empty string if the service has no identity interface.
constexpr const char* FacebookTakenFormat =
    "It looks like an Varnox profile already exists for the\n{}\n Facebook account.\n\nIf you want to switch to that "
    "profile, restart the game with the -TryAuthFB argument.";
constexpr const char* GameCenterTakenFormat =
    "It looks like an Varnox profile already exists for the\n{}\n Game Center account.\n\nIf you want to switch to "
    "that profile, restart the game with the -TryAuthAGC argument.";

void Tell(const FString& Text, const FString& Caption, EAppMsgType Type = EAppMsgType::Ok) {
    FPlatformMisc::MessageBoxExt(Type, Text, Caption);
}

// A null service gives a null identity, so callers need to test just the identity: when it is set,
// the service pointer is set too and may be dereferenced.
IOnlineIdentity* GetIdentity(IOnlineSubsystem* Service) {
    return Service ? &Service->GetIdentityInterface() : nullptr;
}

FString NicknameOf(IOnlineSubsystem* Service) {
    IOnlineIdentity* Identity = GetIdentity(Service);
    return Identity ? Identity->GetPlayerNickname() : FString();
}

}  // namespace

// ---- Loading and leaving

void USettingsMenu::LoadMenuData() {
    // Without a profile the menu still opens, with whatever m_Settings already held.
    if (const UPlayerProfile* Profile = GetPlayerProfile()) {
        // Damage numbers load as on only if the profile and the performance system both allow
        // them: true in the profile and false from UPerformanceSystem gives an unchecked box.
        m_Settings = {
            .MasterVolume = Profile->GetMasterVolume(),
            .MusicVolume = Profile->GetMusicVolume(),
            .bDamageNumbersShown = Profile->GetShouldShowDamageText() && UPerformanceSystem::ShouldShowDamageText(),
            .bChatPreview = Profile->GetShouldChatPreview(),
            .bPushNotifications = Profile->GetShouldShowPushNotifications(),
            .bFacebookConnect = Profile->GetShouldFacebookConnect(),
            .bGameCenterConnect = Profile->GetShouldGameCenterConnect()};
    }
    OnMenuDataReady(true);
}

void USettingsMenu::NativeConstruct() {
    Super::NativeConstruct();
    // This fills the widgets from m_Settings, so LoadMenuData must have run by now for them to
    // show the profile's values.
    PostAddedToViewport();
}

void USettingsMenu::PostAddedToViewport() {
    SetMasterVolume(m_Settings.MasterVolume);
    SetMusicVolume(m_Settings.MusicVolume);
    SetDamageNumbersCheckState(m_Settings.bDamageNumbersShown);
    SetNotificationsCheckState(m_Settings.bPushNotifications);
    SetChatPreviewCheckState(m_Settings.bChatPreview);
    // The link colours follow the account's real links, not the bFacebookConnect and
    // bGameCenterConnect preferences that m_Settings also carries.
    SetFacebookButtonColor(IsFacebookLinked());
    SetGameCenterButtonColor(IsGameCenterLinked());
    Super::PostAddedToViewport();
}

// Leaving waits for the profile save. Input is locked behind SavingGate, and the base build-off
// runs from the save's callback, which ignores the response, so a failed save closes the menu as
// well.
void USettingsMenu::BeginBuildOff() {
    // A second call during the save would save again and run the base build-off twice.
    if (m_bSaving) return;
    m_bSaving = true;
    SetInputEnabled(false, SavingGate);
    const auto OnSaved = [this](const FOrvexResponse&) {
        SetInputEnabled(true, SavingGate);
        Super::BeginBuildOff();
    };
    UPlayerProfile* Profile = GetPlayerProfile();
    // With no profile there is nothing to save, so the same ending runs at once. The refusal just
    // fills the parameter, which OnSaved does not read.
    if (!Profile) return OnSaved(FOrvexResponse::Refusal());
    Profile->SaveProfileData({this, OnSaved});
}

void USettingsMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    UPersistentMenu* Bar = GetMenuManager()->GetPersistentMenu();
    if (!Bar) return;
    // Both marks are cleared before one is set, so a change of target leaves no stale mark behind.
    // EMT_None therefore ends with both off.
    Bar->SetHomeButtonTutorialCTAState(false);
    Bar->SetBackButtonTutorialCTAState(false);
    if (TargetMenu != EMenuType::EMT_None) Bar->SetHomeButtonTutorialCTAState(true);
}

// ---- Preferences

void USettingsMenu::MasterVolumeChanged(float inValue) {
    // The copy takes the value even when there is no profile, so a later PostAddedToViewport shows
    // what the player chose. The handlers below follow the same pattern.
    m_Settings.MasterVolume = inValue;
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->SetMasterVolume(inValue);
}

void USettingsMenu::MusicVolumeChanged(float inValue) {
    m_Settings.MusicVolume = inValue;
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->SetMusicVolume(inValue);
}

void USettingsMenu::DamageNumbersCheckStateChanged(bool inChecked) {
    m_Settings.bDamageNumbersShown = inChecked;
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->SetShouldShowDamageText(inChecked);
}

void USettingsMenu::ChatPreviewCheckStateChanged(bool inChecked) {
    m_Settings.bChatPreview = inChecked;
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->SetShouldChatPreview(inChecked);
}

void USettingsMenu::NotificationsCheckStateChanged(bool inChecked) {
    m_Settings.bPushNotifications = inChecked;
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->SetShouldShowPushNotifications(inChecked);
}

void USettingsMenu::SetSoundClassVolume(USoundClass* inSoundClass, float inValue) {
    GetTalvornGameInstance()->SetSoundClassVolume(inSoundClass, inValue);
}

// ---- Other screens

void USettingsMenu::AchievementsButtonClicked() {
    UPlayerProfile* Profile = GetPlayerProfile();
    UAchievementManager* Achievements = Profile ? Profile->GetAchievementManager() : nullptr;
    // Without a signed-in platform service there is no screen, and the button must not seem dead.
    if (!Achievements || !Achievements->ShowPlatformAchievementsUI())
        Tell("No achievements are available.", "Achievements");
}

void USettingsMenu::CreditsButtonClicked() {
    GetMenuManager()->TransitionToMenu(EMenuType::EMT_CreditsMenu);
}

void USettingsMenu::AccountInfoButtonClicked() {
    GetMenuManager()->TransitionToMenu(EMenuType::EMT_DiagnosticMenu);
}

void USettingsMenu::RateButtonClicked() {
    // The game is in no store unless its page is set, and a tap that opens nothing must not seem dead.
    if (GetDefault<UServerErrorPopup>()->AppStoreURL.empty())
        return Tell("This copy of the game is in no store, so there is no page to rate it on.", "Rate Us");
    UServerErrorPopup::OpenAppStorePage();
}

void USettingsMenu::RestorePurchasesButtonClicked() {
    // What the platform holds as paid and never answered for is what there is to restore.
    if (GetOnlineStore().GetUnfinishedTransactions().empty())
        return Tell("There are no purchases to restore.", "Restore Purchases");
    if (UStoreItemLibrary* Store = GetTalvornGameInstance()->m_StoreItemLibrary)
        Store->CompleteUnfinishedTransactions();
}

// ---- Links

bool USettingsMenu::IsLinkingSwitchedOff() const {
    const UOnlineGameDataManager* GameData = GetTalvornGameInstance()->m_OnlineGameDataManager;
    return GameData && GameData->GetOrvexEnvironment().DisableAccountLinking;
}

bool USettingsMenu::IsFacebookLinked() const {
    // A missing manager or account reads as not linked, so the caption and the button go on
    // offering the link.
    const UPlayerAccountManager* Accounts = GetTalvornGameInstance()->m_PlayerAccountManager;
    const UPlayerAccount* Account = Accounts ? Accounts->GetPlayerAccount() : nullptr;
    return Account && Account->IsFacebookLinked();
}

bool USettingsMenu::IsGameCenterLinked() const {
    const UPlayerAccountManager* Accounts = GetTalvornGameInstance()->m_PlayerAccountManager;
    const UPlayerAccount* Account = Accounts ? Accounts->GetPlayerAccount() : nullptr;
    return Account && Account->IsGameCenterLinked();
}

// Picks one of three captions: the offer text under OfferKey when not linked, the label with
// UNKNOWN when linked but no identity can be had, and the label with the nickname otherwise. If
// the label reads "Connected as", the nickname Ann gives "Connected as Ann".
FText USettingsMenu::GetConnectID(bool bLinked, IOnlineSubsystem* Service, const char* OfferKey) const {
    const FText Label = GetGameText("General", "ConnectedAs");
    if (!bLinked) return GetGameText("General", OfferKey);
    if (!GetIdentity(Service)) return FText::FromString(fmt::format("{} UNKNOWN", Label.ToString()));
    return FText::FromString(fmt::format("{} {}", Label.ToString(), NicknameOf(Service)));
}

FText USettingsMenu::GetFacebookConnectID() const {
    return GetConnectID(IsFacebookLinked(), IOnlineSubsystem::Get(FacebookService), "FacebookConnect");
}

FText USettingsMenu::GetGamecenterConnectID() const {
    // Get without a name returns the default subsystem, which this menu treats as Game Center
    // throughout.
    return GetConnectID(IsGameCenterLinked(), IOnlineSubsystem::Get(), "GameCenterConnect");
}

// A tap that cannot sign in anywhere says so, rather than seem dead: a login that closes with nobody is only a cancel.
void USettingsMenu::FacebookConnectButtonClicked() {
    // The first check that applies ends the tap with its own message, so the switch for all
    // linking is reported ahead of the state of this one service.
    if (IsLinkingSwitchedOff()) return Tell(LinkingSwitchedOff, FacebookCaption);
    if (IsFacebookLinked()) return Tell(NoUnlinking, FacebookCaption);
    if (!GetFacebook().IsAvailable()) return Tell(NoFacebook, FacebookCaption);
    IOnlineSubsystem* Service = IOnlineSubsystem::Get(FacebookService);
    IOnlineIdentity* Identity = GetIdentity(Service);
    if (!Identity) return;
    // Signed in to the service already: there is nothing to show, so link at once.
    if (Identity->GetLoginStatus() == ELoginStatus::LoggedIn) {
        // LinkFacebook and its callbacks take the loading screen down on their own, so it has to
        // be up before they run.
        ShowLoadingScreen();
        return LinkFacebook();
    }
    ShowLoadingScreen();
    Service->GetExternalUIInterface().ShowLoginUI({this, &USettingsMenu::OnFacebookLoginClosed});
}

void USettingsMenu::OnFacebookLoginClosed(const FString& PlayerId) {
    // An empty id means that the login closed with nobody signed in. The loading screen raised by
    // the tap has to come down here, since LinkFacebook is not reached.
    if (PlayerId.empty()) return HideLoadingScreen();
    LinkFacebook();
}

void USettingsMenu::LinkFacebook() {
    IOnlineSubsystem* Service = IOnlineSubsystem::Get(FacebookService);
    IOnlineIdentity* Identity = GetIdentity(Service);
    if (!Identity) return HideLoadingScreen();
    Identity->LinkToOrvexAccount(
        {this, [this](const FOrvexResponse& Response, const FString&) {
             // The response is captured by value because it is read again in the inner callback,
             // after the account refresh may have come and gone.
             RefreshLinks(Response, {this, [this, Response] {
                                         HideLoadingScreen();
                                         // This answer counts as a failed link, so RefreshLinks
                                         // has skipped the refresh and come straight here. The
                                         // nickname tells the player which Facebook account is
                                         // already taken.
                                         if (Response.Result == EOrvexResult::LinkAccountAlreadyExists) {
                                             Tell(fmt::format(FacebookTakenFormat,
                                                              NicknameOf(IOnlineSubsystem::Get(FacebookService))),
                                                  FacebookCaption);
                                         }
                                         // The colour is read from the account after the refresh,
                                         // not from the response, so a refused link leaves the
                                         // button showing the true state.
                                         SetFacebookButtonColor(IsFacebookLinked());
                                     }});
         }});
}

void USettingsMenu::GameCenterConnectButtonClicked() {
    if (IsLinkingSwitchedOff()) return Tell(LinkingSwitchedOff, GameCenterCaption);
    if (IsGameCenterLinked()) return Tell(NoUnlinking, GameCenterCaption);
    if (!GetGameCenter().IsAvailable()) return Tell(NoGameCenter, GameCenterCaption);
    IOnlineSubsystem* Service = IOnlineSubsystem::Get();
    IOnlineIdentity* Identity = GetIdentity(Service);
    if (!Identity) return Tell("Couldn't get Identity Interface", "Login Result", EAppMsgType::YesNo);
    // Unlike the Facebook flow, this one raises no loading screen, so neither this method nor
    // LinkGameCenter has one to hide on its early exits.
    if (Identity->GetLoginStatus() == ELoginStatus::LoggedIn) return LinkGameCenter();
    Service->GetExternalUIInterface().ShowLoginUI({this, [this](const FString& PlayerId) {
                                                       // An empty id is a cancelled login and ends the tap
                                                       // without a message.
                                                       if (!PlayerId.empty()) LinkGameCenter();
                                                   }});
}

void USettingsMenu::LinkGameCenter() {
    IOnlineIdentity* Identity = GetIdentity(IOnlineSubsystem::Get());
    if (!Identity) return;
    Identity->LinkToOrvexAccount(
        {this, [this](const FOrvexResponse& Response, const FString&) {
             RefreshLinks(Response,
                          {this, [this, Response] {
                               if (Response.Result == EOrvexResult::LinkAccountAlreadyExists) {
                                   Tell(fmt::format(GameCenterTakenFormat, NicknameOf(IOnlineSubsystem::Get())),
                                        "Game Center Account");
                               }
                               // As with Facebook, the button follows the account as it stands
                               // after RefreshLinks, whether or not the link went through.
                               SetGameCenterButtonColor(IsGameCenterLinked());
                           }});
         }});
}

// Runs OnRefreshed at the end of both paths. A failed link has changed nothing worth fetching, so
// the callback runs at once; after a successful one the account is fetched again first, because
// the linked checks read the local account.
void USettingsMenu::RefreshLinks(const FOrvexResponse& Response, TDelegate<void()> OnRefreshed) {
    if (!Response.IsSuccess()) {
        OnRefreshed.ExecuteIfBound();
        return;
    }
    // The refresh's own result is ignored: the caller still has to finish its flow, and for
    // Facebook that includes hiding the loading screen. OnRefreshed is captured by value since
    // this method may have returned by then.
    UOrvexIntegration::Get().RefreshAccount(
        {this, [OnRefreshed](const FOrvexResponse&) { OnRefreshed.ExecuteIfBound(); }});
}
