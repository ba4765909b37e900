#pragma once

#include "Core/Delegate.h"
#include "Core/Service.h"

enum class EInAppPurchaseState : uint8 {
    Unknown,
    Success,
    Failed,
    Cancelled,
    Invalid,
    NotAllowed,
    AlreadyOwned,
    Restored
};

struct FInAppPurchaseProductInfo {
    /// May come back with the application's bundle identifier and a dot in front.
    FString Identifier{};
    /// In the player's currency, ready to be shown.
    FString DisplayPrice{};
    float RawPrice = 0;
    FString CurrencyCode{};
    /// Only of a product that was bought.
    FString TransactionIdentifier{};
};

struct FInAppPurchaseProductRequest {
    FString ProductIdentifier;
    bool bIsConsumable = false;
};

/// Filled by the store before it reports a query complete.
struct FOnlineProductInformationRead {
    std::vector<FInAppPurchaseProductInfo> Products;
};

/// Filled by the store before it reports a purchase's success.
struct FOnlineInAppPurchaseTransaction {
    FInAppPurchaseProductInfo Product;
};

/// The platform's store. Each query and purchase ends in one broadcast, on the game thread, in a later frame. The
/// bodies here are the desktop's, which sells nothing; install another with a `TServiceOverride<FOnlineStore>`.
class FOnlineStore {
public:
    virtual ~FOnlineStore() = default;

    virtual FString GetName() const { return "Desktop"; }
    /// Products that the store does not know are left out of the answer.
    virtual void QueryProducts(const std::vector<FString>& Identifiers,
                               std::shared_ptr<FOnlineProductInformationRead> Read);
    virtual void BeginPurchase(const FInAppPurchaseProductRequest& Request,
                               std::shared_ptr<FOnlineInAppPurchaseTransaction> Transaction);
    /// Tells the store that the goods were delivered.
    virtual void MarkTransactionComplete(const FString& /*TransactionIdentifier*/) {}
    /// The purchases that were paid for and not marked complete, also those of an earlier run.
    virtual std::vector<FInAppPurchaseProductInfo> GetUnfinishedTransactions() const { return {}; }

    TEvent<bool /*bWasSuccessful*/> OnQueryComplete;
    TEvent<EInAppPurchaseState> OnPurchaseComplete;

protected:
    // These broadcast in the next tick of the core ticker, unless the store is gone by then.
    void ReportQueryComplete(bool bWasSuccessful);
    void ReportPurchaseComplete(EInAppPurchaseState State);

private:
    struct FLifetime : FWeakTarget {};
    FLifetime m_Lifetime;
};

FOnlineStore& GetOnlineStore();
