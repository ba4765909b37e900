// Profiles, accounts, and the notifications that bring news of them.

#include "OrvexCompletions.h"
#include "orvex/Client.h"
#include "orvex/models/Account.h"
#include "orvex/models/Notification.h"
#include "orvex/models/Profile.h"
#include "orvex/services/AccountsService.h"
#include "orvex/services/NotificationsService.h"
#include "orvex/services/ProfilesService.h"

namespace {

/// A completion of the client library that hands the game its record in a new wrapper.
template <class TWrapper>
auto WrapFor(TDelegate<void(const FOrvexResponse&, TWrapper*)> OnComplete, const UClass* Class,
             TWeakObjectPtr<UObject> Outer = {}) {
    return [=](const std::shared_ptr<typename TWrapper::FRecord>& Record, orvex::Request* Request) {
        TWrapper* Wrapper = Request->isFailure() ? nullptr : UOrvexModel::CreateWrapper<TWrapper>(Record, Class, Outer);
        OnComplete.Execute(ReportedResponse(Request, Wrapper != nullptr), Wrapper);
    };
}

/// Updates the shared record of the profile that the value holds, if it holds one.
void ResolveProfile(orvex::ObjectBuilder& Builder, const orvex::Value* Value) {
    const orvex::Map* Fields = orvex::valueAs<orvex::Map>(Value);
    if (Fields && Fields->has("server_data"))
        Builder.resolveProfile(orvex::Profile::accountIdFromValue(Fields), Fields);
}

std::string_view TokenTypeName(ERemoteNotificationType Type) {
    return Type == ERemoteNotificationType::APNS ? "apns" : Type == ERemoteNotificationType::GCM ? "gcm" : "";
}

}  // namespace

void UOrvexIntegration::GetProfile(TSubclassOf<UOrvexProfile> Class, const FString& AccountId, UObject* Outer,
                                   FOrvexProfileDelegate OnComplete) {
    GetProfile(Class, AccountId, {}, Outer, std::move(OnComplete));
}

void UOrvexIntegration::GetProfile(TSubclassOf<UOrvexProfile> Class, const FString& AccountId,
                                   const std::vector<FString>& Fields, UObject* Outer,
                                   FOrvexProfileDelegate OnComplete) {
    Queue([AccountId, Fields, Completion = WrapFor(std::move(OnComplete), Class, Outer)](orvex::Client& Client) {
        Client.getProfilesService()->getProfile(AccountId, ToStringList(Fields), Completion);
    });
}

void UOrvexIntegration::UpdateProfile(FOrvexResponseDelegate OnComplete) {
    Queue([OnComplete](orvex::Client& Client) {
        const std::shared_ptr<orvex::Profile> Profile = Client.getProfile();
        const orvex::Value* Data = Profile ? Profile->getValue("data") : nullptr;
        if (!Data) return OnComplete.Execute(FOrvexResponse::Refusal());
        auto Body = std::make_unique<orvex::Map>();
        Body->set("data", Data->clone());
        Client.getProfilesService()->updateProfile(Profile->getAccountId(), std::move(Body), RespondTo(OnComplete));
    });
}

void UOrvexIntegration::GetAccount(TSubclassOf<UOrvexAccount> Class, const FString& AccountId,
                                   FOrvexAccountDelegate OnComplete) {
    GetAccount(Class, AccountId, {}, std::move(OnComplete));
}

void UOrvexIntegration::GetAccount(TSubclassOf<UOrvexAccount> Class, const FString& AccountId,
                                   const std::vector<FString>& Fields, FOrvexAccountDelegate OnComplete) {
    Queue([AccountId, Fields, Completion = WrapFor(std::move(OnComplete), Class)](orvex::Client& Client) {
        Client.getAccountsService()->getAccount(AccountId, ToStringList(Fields), Completion);
    });
}

void UOrvexIntegration::RefreshAccount(FOrvexResponseDelegate OnComplete) {
    Queue([OnComplete](orvex::Client& Client) {
        if (!Client.getAccount()) {
            OnComplete.ExecuteIfBound(FOrvexResponse::Refusal());
            return;
        }
        Client.getAccountsService()->getAccount(Client.getAccount()->getId(), RespondTo(OnComplete));
    });
}

FString UOrvexIntegration::GetSignedInAccountId() const {
    const std::shared_ptr<orvex::Account> Account = m_Connection ? GetClient()->getAccount() : nullptr;
    return Account ? FString(Account->getId()) : FString();
}

void UOrvexIntegration::ProfileFromResponse(const FOrvexResponse& Response, std::string_view Path) {
    if (!Response.Request) return;
    ResolveProfile(Response.Request->getObjectBuilder(),
                   Path.empty() ? Response.GetValue() : Response.GetValueView().get(Path));
}

void UOrvexIntegration::ProfileFromNotification(const UOrvexNotification* Notification) {
    if (!Notification || !m_Connection) return;
    // Not the notification's own builder: the game may have kept the notification from before a restart.
    orvex::ObjectBuilder Builder(GetClient(), false);
    ResolveProfile(Builder, Notification->GetData().getValue());
}

void UOrvexIntegration::ApplyProfileResponse(UOrvexProfile* Target, const FOrvexResponse& Response,
                                             std::string_view Path) {
    if (!Target) return;
    ProfileFromResponse(Response, Path);
    Target->OnProfileDataUpdated();
}

void UOrvexIntegration::ApplyNotificationProfile(UOrvexProfile* Target, const UOrvexNotification* Notification) {
    if (!Target) return;
    Get().ProfileFromNotification(Notification);
    Target->OnProfileDataUpdated();
}

void UOrvexIntegration::OnNotificationsReceived(std::span<const std::shared_ptr<orvex::Notification>> Records) {
    NotificationsReceivedEvent.Broadcast(WrapAll<UOrvexNotification>(Records, UOrvexNotification::StaticClass()));
}

void UOrvexIntegration::ListNotifications() {
    Queue([this](orvex::Client& Client) {
        Client.getNotificationsService()->list([this](const auto& Records, orvex::Request* Request) {
            BuildErrorReport(Request);
            OnNotificationsReceived(Records);
        });
    });
}

void UOrvexIntegration::RegisterPushToken(ERemoteNotificationType Type, const FString& Token,
                                          FOrvexResponseDelegate OnComplete) {
    Queue([=](orvex::Client& Client) {
        Client.getNotificationsService()->registerToken(TokenTypeName(Type), Token, RespondTo(OnComplete));
    });
}
