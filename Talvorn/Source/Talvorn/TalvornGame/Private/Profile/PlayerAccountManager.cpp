/*
 * Takes the player from a login request to a loaded profile, and holds the account in between.
 * Each login route sets the state to Authenticating and hands over the same FOrvexLogin, so its
 * answer arrives in OnLoginComplete, which keeps the account and calls the on_login server code.
 * The reply to that fills the profile and moves the state to LoggedIn. Initialize has to run
 * before the first login, because the LoginWith routes are turned away in the NotInitialized
 * state. Account changes and push token registration rest on the account held here.
 */
#include "Profile/PlayerAccountManager.h"

#include "Core/Application.h"
#include "Core/PlatformMisc.h"
#include "Core/Strings.h"
#include "Online/PushNotifications.h"
#include "OnlineSubsystem.h"
#include "OrvexIntegration.h"
#include "Profile/PlayerAccount.h"
#include "Profile/PlayerProfile.h"

namespace {

constexpr const char* RenameRefusalCaption = "Profile";

}  // namespace

REFLECT(UPlayerAccountManager) {
    CONFIG("Game");
    FIELDS(m_PlayerAccount, m_LoginResponse, bDeferLogin);
    FUNCTIONS(LoginWithUUID, LoginWithThisDevice, Relogin, GetLoginState, GetPlayerAccount, GetPlayerProfile);
}

void UPlayerAccountManager::Initialize() {
    // Logout puts the state back to NotInitialized, so Initialize takes effect again after it.
    if (m_LoginState != ELoginState::NotInitialized) return;
    m_LoginState = ELoginState::LoggedOut;
    GetRemoteNotificationTokenEvent().Add(this, &ThisClass::OnRemoteNotificationToken);
}

// ---- Logging in

bool UPlayerAccountManager::CanBeginLogin() const {
    // Refuses while a login is under way, so that two requests cannot both be waiting for
    // OnLoginComplete, and before Initialize.
    return m_LoginState == ELoginState::LoggedOut || m_LoginState == ELoginState::LoggedIn;
}

FOrvexLogin UPlayerAccountManager::MakeLogin() {
    return {UPlayerAccount::StaticClass(), UPlayerProfile::StaticClass(), this, {this, &ThisClass::OnLoginComplete}};
}

void UPlayerAccountManager::LoginWithUUID(const FString& UUID) {
    if (!CanBeginLogin()) return;
    // Set before the request goes out, because OnLoginComplete drops an answer that finds the
    // state at anything but Authenticating.
    m_LoginState = ELoginState::Authenticating;
    UOrvexIntegration::Get().StartupWithUUID(UUID, MakeLogin());
}

// An id stored earlier wins over the platform's own, so a device stays with the account that the
// stored id names.
void UPlayerAccountManager::LoginWithThisDevice() {
    const FString Stored = GetStoredDeviceUUID();
    LoginWithUUID(Stored.empty() ? GetPlatformServices().GetDeviceId() : Stored);
}

void UPlayerAccountManager::LoginWithPlatformIdentity(FCompletion OnSignedIn) {
    LoginWithPlatform({}, ESignInDialog::Never, std::move(OnSignedIn));
}

void UPlayerAccountManager::LoginWithGameCenter(FCompletion OnSignedIn) {
    LoginWithPlatform({}, ESignInDialog::IfNeeded, std::move(OnSignedIn));
}

void UPlayerAccountManager::LoginWithFacebook(FCompletion OnSignedIn) {
    LoginWithPlatform("FACEBOOK", ESignInDialog::IfNeeded, std::move(OnSignedIn));
}

// OnSignedIn tells only whether the platform gave a player id. True does not mean that the login
// has succeeded: that is decided later, in OnLoginComplete and OnOnLoginReply, and told through
// their events.
void UPlayerAccountManager::LoginWithPlatform(std::string_view SubsystemName, ESignInDialog Dialog,
                                              FCompletion OnSignedIn) {
    // A login that may not begin and a subsystem that is not there end alike: the callback gets
    // false and the login state stays as it was.
    IOnlineSubsystem* Subsystem = CanBeginLogin() ? IOnlineSubsystem::Get(SubsystemName) : nullptr;
    if (!Subsystem) {
        OnSignedIn.ExecuteIfBound(false);
        return;
    }

    m_LoginState = ELoginState::Authenticating;
    // The subsystem owns the waiting request, so it is still there when the request completes.
    const auto OnClosed = [this, Subsystem, OnSignedIn](const FString& PlayerId) {
        if (PlayerId.empty()) {
            m_LoginState = ELoginState::LoggedOut;
        } else {
            Subsystem->GetIdentityInterface().OrvexStartup(MakeLogin());
        }
        OnSignedIn.ExecuteIfBound(!PlayerId.empty());
    };
    if (Dialog == ESignInDialog::Never) {
        Subsystem->GetExternalUIInterface().LoginSilently({this, OnClosed});
    } else {
        Subsystem->GetExternalUIInterface().ShowLoginUI({this, OnClosed});
    }
}

void UPlayerAccountManager::Relogin() {
    m_LoginState = ELoginState::Authenticating;
    UOrvexIntegration::Get().Relogin(MakeLogin());
}

void UPlayerAccountManager::OnLoginComplete(const FOrvexResponse& Response, UOrvexAccount* Account) {
    // An answer that comes after Logout finds another state and is dropped, so it cannot bring the
    // account back.
    if (m_LoginState != ELoginState::Authenticating) return;
    if (!Response.IsSuccess()) return FailLogin(Response.Result);

    // The account and the state are in place before the broadcast, so listeners can already reach
    // both. Authenticated is the stage between holding the account and having the on_login reply.
    m_PlayerAccount = Cast<UPlayerAccount>(Account);
    m_LoginState = ELoginState::Authenticated;
    OnAuthenticated.Broadcast();
    UOrvexIntegration::Get().InvokeServerCodeGet("on_login", {this, &ThisClass::OnOnLoginReply});
    RegisterPushToken();
}

void UPlayerAccountManager::OnOnLoginReply(const FOrvexResponse& Response) {
    if (!Response.IsSuccess()) return FailLogin(Response.Result);
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;  // Logged out meanwhile.

    m_LoginResponse = FromJson<FOnLoginResponse>(Response.GetJsonValue());
    // The token and the profile data are put in place before OnLoginSucceeded, so a listener that
    // reads the profile or sends a request finds them there.
    UOrvexIntegration::Get().SetSessionToken(m_LoginResponse.SessionToken);
    UOrvexIntegration::ApplyProfileResponse(Profile, Response, "PlayerProfile");
    m_bProfileReady = true;
    OnLoginSucceeded.Broadcast(m_LoginResponse);
    m_LoginState = ELoginState::LoggedIn;
}

void UPlayerAccountManager::FailLogin(EOrvexResult Result) {
    // The state changes before the broadcast, so a listener may start another login at once:
    // CanBeginLogin accepts LoggedOut.
    m_LoginState = ELoginState::LoggedOut;
    OnLoginFailed.Broadcast("Login Failed: " + EnumName(Result));
}

void UPlayerAccountManager::Logout() {
    // Must come before the account is cleared, since GetPlayerProfile finds the profile through
    // m_PlayerAccount and would return null afterwards.
    UnbindProfileManagers();
    m_PlayerAccount = nullptr;
    m_LoginState = ELoginState::NotInitialized;
}

void UPlayerAccountManager::UnbindProfileManagers() {
    if (UPlayerProfile* Profile = GetPlayerProfile()) Profile->UnbindManagers();
}

// ---- The account

UPlayerProfile* UPlayerAccountManager::GetPlayerProfile() const {
    return m_PlayerAccount ? Cast<UPlayerProfile>(m_PlayerAccount->GetProfile()) : nullptr;
}

ULeagueManager* UPlayerAccountManager::GetLeagueManager() const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    return Profile ? Profile->GetLeagueManager() : nullptr;
}

FString UPlayerAccountManager::GetAccountInfoText() const {
    return m_PlayerAccount ? m_PlayerAccount->GetAccountInfoText() : "No account currently loaded.";
}

void UPlayerAccountManager::SetUsername(const FString& Username) {
    UOrvexIntegration::Get().UpdateIdentity(Username, {});
}

void UPlayerAccountManager::SetPassword(const FString& Password) {
    UOrvexIntegration::Get().ChangePassword(Password, {});
}

void UPlayerAccountManager::SetDisplayName(const FString& DisplayName, FCompletion OnSaved) {
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) {
        OnSaved.ExecuteIfBound(false);
        return;
    }
    // Read before the change, as the lambda needs the old name to go back to.
    const FString Before = Profile->GetDisplayName();
    Profile->SetDisplayName(DisplayName);
    Profile->SaveProfileData([OnSaved, Before, DisplayName,
                              Saved = TWeakObjectPtr<UPlayerProfile>(Profile)](const FOrvexResponse& Response) {
        // A name that the back end turns down is turned down again with every later save of the settings beside it,
        // so the one it holds is put back, and the player is told why. After any other failure the new one is sent
        // again with the next save.
        if (Response.IsRefusal()) {
            // The name is put back only if it is still the refused one. If "Rook" is refused after
            // the player has already entered "Vale", the comparison fails and "Vale" stays. The
            // weak pointer covers a profile that is gone by the time the answer comes.
            if (Saved && Saved->GetDisplayName() == DisplayName) Saved->SetDisplayName(Before);
            FPlatformMisc::MessageBoxExt(EAppMsgType::Ok, Response.GetMessage(), RenameRefusalCaption);
        }
        OnSaved.ExecuteIfBound(Response.IsSuccess());
    });
}

// ---- Push notifications

void UPlayerAccountManager::OnRemoteNotificationToken(const std::vector<uint8>& Token) {
    m_PushToken = Token;
    RegisterPushToken();
}

// The token and the account can arrive in either order, so both OnRemoteNotificationToken and
// OnLoginComplete call this. The first call finds one of the two missing and does nothing; the
// second registers.
void UPlayerAccountManager::RegisterPushToken() {
    if (GetPlayerProfile() && !m_PushToken.empty())
        UOrvexIntegration::Get().RegisterPushToken(ERemoteNotificationType::APNS, GetPushTokenHex(), {});
}

FString UPlayerAccountManager::GetPushTokenHex() const {
    return ToUpper(BytesToHex(m_PushToken));
}
