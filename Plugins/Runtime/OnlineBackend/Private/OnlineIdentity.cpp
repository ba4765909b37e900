#include "OnlineIdentity.h"

#include "Core/Application.h"
#include "Online/Facebook.h"
#include "Online/GameCenter.h"
#include "OrvexIntegration.h"

namespace {

/// Makes a handler that a platform service may call on any thread. Each call reaches the delegate in the next tick.
template <class... Args>
std::function<void(Args...)> OnGameThread(TDelegate<void(Args...)> Delegate) {
    return [Delegate](Args... Arguments) { GetCoreTicker().Post([=] { Delegate.Execute(Arguments...); }); };
}

void WithVerification(TDelegate<void(FGameCenterIdentityVerification)> Use) {
    GetGameCenter().GenerateIdentityVerification(OnGameThread(std::move(Use)));
}

}  // namespace

bool IOnlineIdentity::Login() {
    OnLoginComplete.Broadcast(false, "", "This identity has no users");
    return false;
}

ELoginStatus IOnlineIdentity::GetLoginStatus() const {
    return GetUniquePlayerId().empty() ? ELoginStatus::NotLoggedIn : ELoginStatus::LoggedIn;
}

void IOnlineIdentity::OrvexStartup(FOrvexLogin Login) {
    GetPlatformServices().ShowAlert("OrvexStartup() Error",
                                    "This identity cannot be linked to startup your orvex account.", "OK");
    Login.OnComplete.Execute(FOrvexResponse::Refusal(), nullptr);
}

void IOnlineIdentity::LinkToOrvexAccount(FOrvexLinkCompleteDelegate OnComplete) {
    GetPlatformServices().ShowAlert("LinkToOrvexAccount() Error",
                                    "This identity cannot be linked to your orvex account.", "OK");
    OnComplete.Execute(FOrvexResponse::Refusal(), "");
}

// ---- Game Center

FString FOnlineIdentityIOS::GetUniquePlayerId() const {
    return GetGameCenter().IsAuthenticated() ? GetGameCenter().GetPlayerId() : "";
}

FString FOnlineIdentityIOS::GetPlayerNickname() const {
    return GetGameCenter().GetPlayerNickname();
}

void FOnlineIdentityIOS::OrvexStartup(FOrvexLogin Login) {
    WithVerification([Login](const FGameCenterIdentityVerification& Verification) {
        UOrvexIntegration::Get().StartupWithGameCenter(Verification, Login);
    });
}

void FOnlineIdentityIOS::LinkToOrvexAccount(FOrvexLinkCompleteDelegate OnComplete) {
    WithVerification([OnComplete](const FGameCenterIdentityVerification& Verification) {
        UOrvexIntegration::Get().LinkGamecenterAccount(Verification, OnComplete);
    });
}

bool FOnlineIdentityIOS::BeginGameCenterLogin(bool bDisplayDialog) {
    FGameCenter& GameCenter = GetGameCenter();
    if (GameCenter.IsAuthenticated()) {
        OnLoginComplete.Broadcast(true, GameCenter.GetPlayerId(), "");
        return true;
    }
    if (!GameCenter.IsSupported()) {
        OnLoginComplete.Broadcast(false, "", "IOS version is not compatible with the game center implementation");
        return false;
    }

    m_bDisplayDialog = bDisplayDialog;
    if (m_SignInDialog) {
        GetCoreTicker().Post({this, &FOnlineIdentityIOS::PresentDialogOrFail});
    } else {
        LogVerbose("gc login: no view controller");
        GameCenter.SetAuthenticateHandler(OnGameThread(
            TDelegate<void(std::shared_ptr<ISignInDialog>)>(this, &FOnlineIdentityIOS::HandleAuthentication)));
    }
    return true;
}

void FOnlineIdentityIOS::HandleAuthentication(std::shared_ptr<ISignInDialog> Dialog) {
    LogVerbose("gc login: HandleAuthentication()");
    if (Dialog) {
        LogVerbose("gc login: apple gave us a view controller...");
        LogVerbose("{}", m_bDisplayDialog ? "gc login: ...and we're displaying it, because we should"
                                          : "gc login: ...but we're not displaying it, because we shouldn't");
        m_SignInDialog = std::move(Dialog);
        PresentDialogOrFail();
        return;
    }
    LogVerbose("gc login: continuing authentication");
    if (GetGameCenter().IsAuthenticated()) {
        OnLoginComplete.Broadcast(true, GetUniquePlayerId(), "");
    } else {
        OnLoginComplete.Broadcast(false, "", "The user could not be authenticated by Game Center");
    }
}

void FOnlineIdentityIOS::PresentDialogOrFail() {
    if (m_bDisplayDialog) {
        LogVerbose("gc login: should be displaying dialog");
        m_SignInDialog->Present();
    } else {
        OnLoginComplete.Broadcast(false, "",
                                  "Apple tells us to display a dialog, but we're not, because we shoudln't right now.");
    }
}

// ---- Facebook

bool FOnlineIdentityFacebook::Login() {
    if (GetFacebook().GetUser()) return ReportLogin();
    GetFacebook().Login(OnGameThread(FSimpleDelegate(this, &FOnlineIdentityFacebook::ReportLogin)));
    return true;
}

bool FOnlineIdentityFacebook::AutoLogin() {
    return ReportLogin();
}

FString FOnlineIdentityFacebook::GetUniquePlayerId() const {
    return GetFacebook().GetUser().value_or(FFacebookUser()).Id;
}

FString FOnlineIdentityFacebook::GetPlayerNickname() const {
    return GetFacebook().GetUser().value_or(FFacebookUser()).Nickname;
}

FString FOnlineIdentityFacebook::GetAuthToken() const {
    return GetFacebook().GetUser().value_or(FFacebookUser()).AccessToken;
}

void FOnlineIdentityFacebook::OrvexStartup(FOrvexLogin Login) {
    UOrvexIntegration::Get().StartupWithFacebook(GetAuthToken(), std::move(Login));
}

void FOnlineIdentityFacebook::LinkToOrvexAccount(FOrvexLinkCompleteDelegate OnComplete) {
    UOrvexIntegration::Get().LinkFacebookAccount(GetAuthToken(), std::move(OnComplete));
}

bool FOnlineIdentityFacebook::ReportLogin() {
    const bool bLoggedIn = GetLoginStatus() == ELoginStatus::LoggedIn;
    OnLoginComplete.Broadcast(bLoggedIn, GetUniquePlayerId(), bLoggedIn ? "" : "Nobody is logged in to Facebook");
    return bLoggedIn;
}
