#pragma once

#include <filesystem>
#include <mutex>

#include "Core/Ticker.h"
#include "Online/OnlineStore.h"

/// What the next purchase of a listed product comes to. `Held` waits until `ReleaseHeldPurchase`. `Unissued` reports a
/// success with a transaction that this store never wrote down, as a tampered device would, which a back end refuses.
enum class ELocalPurchaseOutcome : uint8 { Success, Failed, Cancelled, NotAllowed, Held, Unissued };

/// The store of a machine without a phone: it sells the products of a list for pretend money. Every purchase is
/// written down at once, so that a back end can check a transaction, and a transaction that nobody marked complete is
/// handed back, also after a restart. Products are not used up: what may be bought twice is the back end's affair.
class FLocalStore final : public FOnlineStore {
public:
    static constexpr float PurchaseSeconds = 0.5f;

    /// Records lives in a file that only its owner can read, made when the first purchase is paid.
    FLocalStore(std::vector<FInAppPurchaseProductInfo> Products, std::filesystem::path Records);
    /// The products of an ini file: a section for each, with DisplayPrice, RawPrice and CurrencyCode.
    static std::vector<FInAppPurchaseProductInfo> ReadProducts(const std::filesystem::path& IniFile);

    FString GetName() const override { return "Local"; }
    void QueryProducts(const std::vector<FString>& Identifiers,
                       std::shared_ptr<FOnlineProductInformationRead> Read) override;
    void BeginPurchase(const FInAppPurchaseProductRequest& Request,
                       std::shared_ptr<FOnlineInAppPurchaseTransaction> Transaction) override;
    void MarkTransactionComplete(const FString& TransactionIdentifier) override;
    std::vector<FInAppPurchaseProductInfo> GetUnfinishedTransactions() const override;

    /// Whether this store issued the transaction, for that product. Any thread may ask.
    bool WasIssued(const FString& TransactionIdentifier, const FString& ProductIdentifier) const;

    /// Applies to the next purchase only; the ones after it succeed again.
    void SetNextOutcome(ELocalPurchaseOutcome Outcome) { m_NextOutcome = Outcome; }
    /// Lets a held purchase succeed. False when none is held.
    bool ReleaseHeldPurchase();

private:
    struct FRecord {
        FInAppPurchaseProductInfo Product;
        bool bFinished = false;
    };
    struct FHeld {
        FInAppPurchaseProductInfo Product;
        std::shared_ptr<FOnlineInAppPurchaseTransaction> Transaction;
    };
    struct FLifetime : FWeakTarget {};

    void Load();
    void Save() const;
    void Pay(const FInAppPurchaseProductInfo& Product,
             const std::shared_ptr<FOnlineInAppPurchaseTransaction>& Transaction);
    void ReportLater(EInAppPurchaseState State, std::function<void()> BeforeReport = {});

    std::vector<FInAppPurchaseProductInfo> m_Products;
    std::filesystem::path m_RecordsFile;
    ELocalPurchaseOutcome m_NextOutcome = ELocalPurchaseOutcome::Success;
    std::optional<FHeld> m_Held;

    mutable std::mutex m_RecordsMutex;
    std::vector<FRecord> m_Records;
    FLifetime m_Lifetime;
};
