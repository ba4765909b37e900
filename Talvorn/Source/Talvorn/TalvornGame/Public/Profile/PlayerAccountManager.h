#pragma once

#include "OrvexDelegates.h"
#include "Profile/LoginResponse.h"

class ULeagueManager;
class UPlayerAccount;
class UPlayerProfile;

/// Authenticated means that the back end knows the account, and that the reply of "on_login" is still to come.
DECLARE_ENUM(ELoginState, NotInitialized, LoggedOut, Authenticating, Authenticated, LoggedIn);

/// Logs the player in, and holds the signed-in account. Its outer is the game instance.
/// A login reports through the events; none can begin while another is under way.
class UPlayerAccountManager : public UObject {
    DECLARE_CLASS(UPlayerAccountManager, UObject)
public:
    using FCompletion = TDelegate<void(bool bSucceeded)>;

    void Initialize();

    void LoginWithUUID(const FString& UUID);
    /// With the stored device id, or else this device's.
    void LoginWithThisDevice();
    // These complete as soon as the platform has answered. True means that the login goes on, not that it is done.
    /// Never shows a dialog.
    void LoginWithPlatformIdentity(FCompletion OnSignedIn);
    void LoginWithGameCenter(FCompletion OnSignedIn);
    void LoginWithFacebook(FCompletion OnSignedIn);
    /// Resumes the last sign-in, whatever the state. It is the only login that works after Logout.
    void Relogin();
    void Logout();
    void UnbindProfileManagers();

    ELoginState GetLoginState() const { return m_LoginState; }
    UPlayerAccount* GetPlayerAccount() const { return m_PlayerAccount; }
    /// Null while no account is held, like the next.
    UPlayerProfile* GetPlayerProfile() const;
    ULeagueManager* GetLeagueManager() const;
    FString GetAccountInfoText() const;

    void SetUsername(const FString& Username);
    void SetPassword(const FString& Password);
    void SetDisplayName(const FString& DisplayName, FCompletion OnSaved);
    /// The back end offers no reset, so this does nothing.
    void ResetProfile() {}

    /// A token that comes before the login is registered once the player is authenticated.
    void OnRemoteNotificationToken(const std::vector<uint8>& Token);
    void RegisterPushToken();
    FString GetPushTokenHex() const;

    TEvent<> OnAuthenticated;
    /// The profile has been applied by then, but the state is not yet LoggedIn.
    TEvent<const FOnLoginResponse&> OnLoginSucceeded;
    TEvent<const FString& /*Message*/> OnLoginFailed;
    TEvent<UPlayerProfile*> OnProfileUpdated;
    // The boot-up menu listens to these two, but no login has such a step.
    TEvent<> OnProfileVersionCheck;
    TEvent<> OnProfileReset;

    /// Set by the first complete login, and never cleared.
    bool m_bProfileReady = false;
    FOnLoginResponse m_LoginResponse;
    bool bDeferLogin = false;

private:
    enum class ESignInDialog { Never, IfNeeded };

    bool CanBeginLogin() const;
    FOrvexLogin MakeLogin();
    void LoginWithPlatform(std::string_view SubsystemName, ESignInDialog Dialog, FCompletion OnSignedIn);
    void OnLoginComplete(const FOrvexResponse& Response, UOrvexAccount* Account);
    void OnOnLoginReply(const FOrvexResponse& Response);
    void FailLogin(EOrvexResult Result);

    ELoginState m_LoginState = ELoginState::NotInitialized;
    TObjectPtr<UPlayerAccount> m_PlayerAccount;
    std::vector<uint8> m_PushToken;
};
