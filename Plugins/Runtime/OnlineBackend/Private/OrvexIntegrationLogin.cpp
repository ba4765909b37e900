// Signing in, and adding or removing ways to sign in.

#include "Core/Guid.h"
#include "Online/GameCenter.h"
#include "OrvexCompletions.h"
#include "OrvexValueUtils.h"
#include "orvex/Client.h"
#include "orvex/models/Account.h"
#include "orvex/models/Profile.h"
#include "orvex/services/AccountsService.h"

namespace {

// Both startup and resume ask for these. The account and profile sections are needed because
// OnStartupComplete counts a sign-in without either as not signed in.
constexpr uint32 LoginSections =
    orvex::kConfigurationSection | orvex::kAccountSection | orvex::kProfileSection | orvex::kNotificationsSection;

// The values are matched by position alone. Signature and salt have the same type, so swapping
// them would still compile.
orvex::AppleGameCenterAuth MakeAuth(const FGameCenterIdentityVerification& Verification) {
    const auto Copy = [](const std::vector<uint8>& Bytes) { return orvex::Bytes(Bytes.begin(), Bytes.end()); };
    return {Verification.PlayerId,        Verification.BundleId,   Verification.PublicKeyUrl,
            Copy(Verification.Signature), Copy(Verification.Salt), Verification.Timestamp};
}

/// The signed-in account and its profile as the game's own classes; null when either cannot be had.
UOrvexAccount* WrapSignedInAccount(const orvex::Client& Client, const FOrvexLogin& Login) {
    auto* Account = UOrvexModel::CreateWrapper<UOrvexAccount>(Client.getAccount(), Login.AccountClass, Login.Outer);
    // The account serves as the profile's outer, so it has to be created first.
    auto* Profile = UOrvexModel::CreateWrapper<UOrvexProfile>(Client.getProfile(), Login.ProfileClass, Account);
    if (!Account || !Profile) return nullptr;
    // The account learns of its profile before its OnCreated runs, but the profile's link back is
    // set only afterwards. Code in the account's OnCreated can use m_Profile but cannot yet count
    // on that profile's m_Account.
    Account->m_Profile = Profile;
    Account->OnCreated();
    Profile->m_Account = Account;
    Profile->OnCreated();
    return Account;
}

}  // namespace

void UOrvexIntegration::StartupWithUUID(const FString& DeviceId, FOrvexLogin Login) {
    // The task ignores the client it is given, since StartupWithAuth fetches the current one
    // itself. Being queued, a refusal also reaches the caller from a later tick and not from
    // within this call.
    Queue([=, this](orvex::Client&) { StartupWithAuth(orvex::UUIDAuth(DeviceId), Login); });
}

void UOrvexIntegration::StartupWithGameCenter(const FGameCenterIdentityVerification& Verification, FOrvexLogin Login) {
    Queue([=, this](orvex::Client&) { StartupWithAuth(MakeAuth(Verification), Login); });
}

void UOrvexIntegration::StartupWithFacebook(const FString& AccessToken, FOrvexLogin Login) {
    Queue([=, this](orvex::Client&) { StartupWithAuth(orvex::FacebookAuth(AccessToken), Login); });
}

void UOrvexIntegration::StartupWithAuth(const orvex::Auth& Auth, FOrvexLogin Login) {
    // The extra reference keeps the client alive until startup returns, even if a callback shuts
    // the plug-in down in between.
    if (const std::shared_ptr<FOrvexConnection> KeptForTheCall = m_Connection; BeginStartup(Login)) {
        GetClient()->startup(Auth, LoginSections, std::bind_front(&UOrvexIntegration::OnStartupComplete, this, Login));
    }
}

// Signs in again without credentials, by resuming the client's session. Unlike the other sign-ins
// it is not queued, so a refusal arrives before this returns.
void UOrvexIntegration::Relogin(FOrvexLogin Login) {
    if (const std::shared_ptr<FOrvexConnection> KeptForTheCall = m_Connection; BeginStartup(Login)) {
        GetClient()->resume(LoginSections, std::bind_front(&UOrvexIntegration::OnStartupComplete, this, Login));
    }
}

bool UOrvexIntegration::BeginStartup(const FOrvexLogin& Login) {
    // The assignment is intended: it marks the sign-in as underway and returns true. The mark
    // stays until FinishStartup or Shutdown clears it, and a second sign-in in the meantime is
    // refused with a null account.
    if (m_Connection && !bStartupInProgress) return bStartupInProgress = true;
    Login.OnComplete.Execute(FOrvexResponse::Refusal(), nullptr);
    return false;
}

void UOrvexIntegration::OnStartupComplete(const FOrvexLogin& Login, orvex::Request* Request) {
    // A listener of the reply's notifications may have restarted the plug-in just now.
    orvex::Client* Client = GetClient();
    // A reply that belongs to an earlier client is dropped without calling OnComplete. It must not
    // touch bStartupInProgress either, which may by now belong to a sign-in on the new connection.
    if (!Client || (Request && Request->getObjectBuilder().getClient() != Client)) return;

    const FOrvexResponse Response = FOrvexResponse::FromRequest(Request);
    const bool bSignedIn = Response.IsSuccess() && Client->getAccount() && Client->getProfile();
    // The order matters: the account is dereferenced only once bSignedIn has shown that there is
    // one. A failed sign-in and an account that already has a device id both finish here.
    if (!bSignedIn || !UOrvexAccount::FindDeviceId(*Client->getAccount()).empty()) {
        FinishStartup(Login, Response);
        return;
    }
    // Every account gets a device id, so that the next start needs no other service.
    const FString DeviceId = NewGuid();
    // The sign-in still counts as underway until this link is answered.
    Client->getAccountsService()->link(orvex::UUIDAuth(DeviceId), [=, this](const auto&, orvex::Request* Link) {
        OnDeviceIdLinked(Login, DeviceId, Link);
    });
}

void UOrvexIntegration::OnDeviceIdLinked(const FOrvexLogin& Login, const FString& DeviceId, orvex::Request* Request) {
    // The link's response stands for the whole sign-in: if linking fails, the game gets that
    // failure and no account, although the sign-in itself succeeded.
    FinishStartup(Login, FOrvexResponse::FromRequest(Request), DeviceId);
}

void UOrvexIntegration::FinishStartup(const FOrvexLogin& Login, const FOrvexResponse& Response,
                                      const FString& DeviceId) {
    UOrvexAccount* Account = Response.IsSuccess() && Login.Outer ? WrapSignedInAccount(*GetClient(), Login) : nullptr;
    // Only an id linked just now is written to the account object; an account that came with one
    // is left as it is.
    if (Account && !DeviceId.empty()) Account->SetUUID(DeviceId);
    // Cleared before the completion runs, so that the completion may start another sign-in without
    // being refused.
    bStartupInProgress = false;
    // Success is reported only together with an account. A successful reply without an Outer, or
    // whose objects could not be wrapped, turns into a refusal.
    Login.OnComplete.Execute(Response.IsSuccess() && !Account ? FOrvexResponse::Refusal() : Response, Account);
}

void UOrvexIntegration::UpdateIdentity(const FString& Username, FOrvexResponseDelegate OnComplete) {
    const std::shared_ptr<orvex::Account> Account = m_Connection ? GetClient()->getAccount() : nullptr;
    if (!Account) return OnComplete.Execute(FOrvexResponse::Refusal());
    // The new identity starts from the name alone, so the avatar and the email are carried over
    // from the current one. This is why a signed-in account is required.
    orvex::Identity Identity(Username);
    Identity.setAvatar(Account->getIdentity().getAvatar());
    Identity.setEmail(Account->getIdentity().getEmail());
    GetClient()->getAccountsService()->updateIdentity(Identity, RespondTo(std::move(OnComplete)));
}

void UOrvexIntegration::ChangePassword(const FString& Password, FOrvexResponseDelegate OnComplete) {
    if (!m_Connection) return OnComplete.Execute(FOrvexResponse::Refusal());
    GetClient()->getAccountsService()->changePassword(Password, RespondTo(std::move(OnComplete)));
}

void UOrvexIntegration::LinkGamecenterAccount(const FGameCenterIdentityVerification& Verification,
                                              FOrvexLinkCompleteDelegate OnComplete) {
    constexpr auto Invalid = "UOrvexIntegration::LinkGamecenterAccount() called with an invalid signature.";
    // Turned down on the spot, with a message naming the call, before anything is sent.
    if (Verification.Signature.empty()) return OnComplete.Execute(FOrvexResponse::Refusal(Invalid), "");
    LinkIdentity(MakeAuth(Verification), std::move(OnComplete));
}

void UOrvexIntegration::LinkFacebookAccount(const FString& AccessToken, FOrvexLinkCompleteDelegate OnComplete) {
    constexpr auto Invalid = "UOrvexIntegration::LinkFacebookAccount() called with an invalid facebook auth token.";
    if (AccessToken.empty()) return OnComplete.Execute(FOrvexResponse::Refusal(Invalid), "");
    LinkIdentity(orvex::FacebookAuth(AccessToken), std::move(OnComplete));
}

// The completion gets the token of the reply along with the response, converted to the engine's
// text; a refusal passes an empty one.
void UOrvexIntegration::LinkIdentity(const orvex::Auth& Auth, FOrvexLinkCompleteDelegate OnComplete) {
    if (!m_Connection) return OnComplete.Execute(FOrvexResponse::Refusal(), "");
    GetClient()->getAccountsService()->link(Auth, [OnComplete](std::string_view Token, orvex::Request* Request) {
        const FOrvexResponse Response = FOrvexResponse::FromRequest(Request);
        // That another account has this identity is an answer for the player, not a fault.
        if (Response.Result != EOrvexResult::LinkAccountAlreadyExists) BuildErrorReport(Request);
        OnComplete.Execute(Response, FOrvexValueUtils::ToEngineText(Token));
    });
}

void UOrvexIntegration::LinkExternalAccount(const FString& EnvironmentSlug, const FString& Shortcode,
                                            FOrvexResponseDelegate OnComplete) {
    if (!m_Connection) return OnComplete.Execute(FOrvexResponse::Refusal());
    auto Proof = std::make_unique<orvex::ShortcodeAuth>(Shortcode);
    // The proof and the auth around it each have this setting, and both are turned off. The
    // proof's has to be set before it is moved into the auth.
    Proof->setCreateIfMissing(false);
    orvex::ExternalOrvexAuth Auth(EnvironmentSlug, std::move(Proof));
    Auth.setCreateIfMissing(false);
    GetClient()->getAccountsService()->link(Auth, RespondTo(std::move(OnComplete)));
}

void UOrvexIntegration::UnlinkAccount(const FString& ExternalAccountId, FOrvexResponseDelegate OnComplete) {
    // The calls on an existing account are not queued, so a missing connection is answered within
    // the call.
    if (!m_Connection) return OnComplete.Execute(FOrvexResponse::Refusal());
    GetClient()->getAccountsService()->unlink(orvex::AuthType::ExternalOrvex, ExternalAccountId,
                                              RespondTo(std::move(OnComplete)));
}

void UOrvexIntegration::GenerateShortcode(FOrvexShortcodeCompleteDelegate OnComplete) {
    if (!m_Connection) return OnComplete.Execute(FOrvexResponse::Refusal(), "");
    GetClient()->getAccountsService()->generateShortcode(
        [OnComplete](const orvex::ShortcodeResponse& Reply, orvex::Request* Request) {
            OnComplete.Execute(ReportedResponse(Request), FOrvexValueUtils::ToEngineText(Reply.shortcode));
        });
}
