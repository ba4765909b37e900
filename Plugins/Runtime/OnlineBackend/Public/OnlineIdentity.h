#pragma once

#include "OrvexDelegates.h"

class ISignInDialog;
struct FGameCenterIdentityVerification;

enum class ELoginStatus { NotLoggedIn, LoggedIn };

/// The local player at one sign-in service, and the bridge from there to the back end. Game thread only.
class IOnlineIdentity : public FWeakTarget {
public:
    ~IOnlineIdentity() override = default;

    /// Signs in, showing the service's dialog if need be. The outcome, which may come before this returns, goes to
    /// `OnLoginComplete`; false when it is a failure already.
    virtual bool Login();
    /// The same without any dialog.
    virtual bool AutoLogin() { return Login(); }

    /// Empty while nobody is signed in.
    virtual FString GetUniquePlayerId() const { return {}; }
    virtual FString GetPlayerNickname() const { return {}; }
    ELoginStatus GetLoginStatus() const;

    // An identity that the back end does not know shows an alert, and completes these with `ClientError`.
    /// Signs in to the back end as this player.
    virtual void OrvexStartup(FOrvexLogin Login);
    /// Adds this player to the ways into the signed-in account.
    virtual void LinkToOrvexAccount(FOrvexLinkCompleteDelegate OnComplete);

    TEvent<bool /*bWasSuccessful*/, const FString& /*PlayerId*/, const FString& /*Error*/> OnLoginComplete;
};

/// The Game Center player. An automatic login keeps the sign-in dialog that it may not show, for a later explicit one.
class FOnlineIdentityIOS final : public IOnlineIdentity {
public:
    bool Login() override { return BeginGameCenterLogin(true); }
    bool AutoLogin() override { return BeginGameCenterLogin(false); }
    FString GetUniquePlayerId() const override;
    FString GetPlayerNickname() const override;

    void OrvexStartup(FOrvexLogin Login) override;
    void LinkToOrvexAccount(FOrvexLinkCompleteDelegate OnComplete) override;

private:
    bool BeginGameCenterLogin(bool bDisplayDialog);
    void HandleAuthentication(std::shared_ptr<ISignInDialog> Dialog);
    void PresentDialogOrFail();

    /// Kept after use, since the service hands it over only once.
    std::shared_ptr<ISignInDialog> m_SignInDialog;
    bool m_bDisplayDialog = true;
};

class FOnlineIdentityFacebook final : public IOnlineIdentity {
public:
    bool Login() override;
    bool AutoLogin() override;
    FString GetUniquePlayerId() const override;
    FString GetPlayerNickname() const override;
    FString GetAuthToken() const;

    void OrvexStartup(FOrvexLogin Login) override;
    void LinkToOrvexAccount(FOrvexLinkCompleteDelegate OnComplete) override;

private:
    bool ReportLogin();
};
