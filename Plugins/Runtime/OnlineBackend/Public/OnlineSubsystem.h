#pragma once

#include "OnlineIdentity.h"

/// A sign-in service's own screens, as requests that each complete once.
class FOnlineExternalUI {
public:
    /// Given the player's id, which is empty when nobody signed in. It may run before the request returns.
    using FOnLoginUIClosed = TDelegate<void(const FString& PlayerId)>;

    explicit FOnlineExternalUI(IOnlineIdentity& Identity);

    /// Shows the service's dialog if need be.
    void ShowLoginUI(FOnLoginUIClosed OnClosed);
    /// Never shows a dialog.
    void LoginSilently(FOnLoginUIClosed OnClosed);

private:
    IOnlineIdentity& m_Identity;
    std::vector<FOnLoginUIClosed> m_Waiting;
};

/// Which of the platform's services the build talks to.
enum class EOnlineEnvironment : uint8 { Development, Certification, Production, Unknown };

/// One sign-in service. Achievements and the store need no bridge to the back end: see the engine's Online folder.
class IOnlineSubsystem {
public:
    /// "FACEBOOK", "NULL", or the platform's own for "" and "IOS". Null for any other name.
    static IOnlineSubsystem* Get(std::string_view Name = {});
    /// Forgets every sign-in under way; the next `Get` starts afresh.
    static void DestroyAll();

    explicit IOnlineSubsystem(std::unique_ptr<IOnlineIdentity> Identity)
        : m_Identity(std::move(Identity)), m_ExternalUI(*m_Identity) {}

    IOnlineIdentity& GetIdentityInterface() { return *m_Identity; }
    FOnlineExternalUI& GetExternalUIInterface() { return m_ExternalUI; }
    /// A desktop has no platform service to tell.
    EOnlineEnvironment GetOnlineEnvironment() const { return EOnlineEnvironment::Unknown; }

private:
    std::unique_ptr<IOnlineIdentity> m_Identity;
    FOnlineExternalUI m_ExternalUI;
};
