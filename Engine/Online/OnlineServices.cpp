/*
 * Hands out the current online services and supplies the plain store's behaviour. Each getter asks
 * for an installed override and falls back to a desktop instance, while the store's two report
 * helpers, which derived stores share, put their broadcasts off to the core ticker.
 */
#include "Core/Immortal.h"
#include "Core/Ticker.h"
#include "Online/Facebook.h"
#include "Online/GameCenter.h"
#include "Online/OnlineStore.h"
#include "Online/PushNotifications.h"

namespace {

template <class TService>
TService& CurrentOrDesktop() {
    // Each service type gets its own instance, built on the first call even if an override is
    // installed.
    static TImmortal<TService> Desktop;
    return TServiceOverride<TService>::CurrentOr(*Desktop);
}

}  // namespace

FGameCenter& GetGameCenter() {
    return CurrentOrDesktop<FGameCenter>();
}

FFacebook& GetFacebook() {
    return CurrentOrDesktop<FFacebook>();
}

FOnlineStore& GetOnlineStore() {
    return CurrentOrDesktop<FOnlineStore>();
}

TEvent<const std::vector<uint8>&>& GetRemoteNotificationTokenEvent() {
    static TImmortal<TEvent<const std::vector<uint8>&>> Event;
    return *Event;
}

void FOnlineStore::QueryProducts(const std::vector<FString>&, std::shared_ptr<FOnlineProductInformationRead>) {
    ReportQueryComplete(true);
}

void FOnlineStore::BeginPurchase(const FInAppPurchaseProductRequest&,
                                 std::shared_ptr<FOnlineInAppPurchaseTransaction>) {
    ReportPurchaseComplete(EInAppPurchaseState::NotAllowed);
}

void FOnlineStore::ReportQueryComplete(bool bWasSuccessful) {
    // Posting lets the caller return from its request before listeners run; m_Lifetime guards the
    // captured store.
    GetCoreTicker().Post({&m_Lifetime, [=, this] { OnQueryComplete.Broadcast(bWasSuccessful); }});
}

void FOnlineStore::ReportPurchaseComplete(EInAppPurchaseState State) {
    GetCoreTicker().Post({&m_Lifetime, [=, this] { OnPurchaseComplete.Broadcast(State); }});
}
