/*
 * Sells a fixed list of products for pretend money and keeps a JSON file of what was paid. The
 * constructor loads earlier records. BeginPurchase picks an outcome, and a paid one goes through
 * Pay, which records it, saves it and fills the caller's transaction before success is broadcast.
 * MarkTransactionComplete later sets the record's flag, which drops it from
 * GetUnfinishedTransactions but not from WasIssued.
 */
#include "Online/LocalStore.h"

#include <algorithm>

#include "Core/Files.h"
#include "Core/Guid.h"
#include "Core/Ini.h"
#include "Core/Json.h"
#include "Core/Log.h"
#include "Core/Strings.h"

namespace {

// A missing key gives one shared default value, so callers can chain AsString without a check.
// Otherwise the reference points into Section and lives no longer than it does.
const FJsonValue& Member(const FJsonValue& Section, std::string_view Key) {
    static const FJsonValue None;
    const FJsonValue* Found = Section.AsObject().FindIgnoreCase(Key);
    return Found ? *Found : None;
}

// Load reads these same keys back, so a key renamed here must be renamed there too, and files
// already written would lose that field.
FJsonObject ToRecord(const FInAppPurchaseProductInfo& Product, bool bFinished) {
    return {{"id", Product.TransactionIdentifier}, {"product", Product.Identifier},
            {"price", Product.DisplayPrice},       {"raw", Product.RawPrice},
            {"currency", Product.CurrencyCode},    {"finished", bFinished}};
}

}  // namespace

FLocalStore::FLocalStore(std::vector<FInAppPurchaseProductInfo> Products, std::filesystem::path Records)
    : m_Products(std::move(Products)), m_RecordsFile(std::move(Records)) {
    Load();
}

std::vector<FInAppPurchaseProductInfo> FLocalStore::ReadProducts(const std::filesystem::path& IniFile) {
    FString Error;
    // A file that cannot be read is parsed as empty text; only text that ParseIni rejects is
    // logged here.
    const std::optional<FJsonObject> Sections = ParseIni(ReadFile(IniFile).value_or(""), &Error, IniFile.string());
    if (!Sections) {
        LogError("{}", Error);
        return {};
    }
    std::vector<FInAppPurchaseProductInfo> Products;
    for (const auto& [Identifier, Section] : *Sections) {
        // The section's name becomes the identifier. A RawPrice that ParseFloat rejects becomes 0,
        // while DisplayPrice is kept as written.
        Products.push_back({.Identifier = Identifier,
                            .DisplayPrice = Member(Section, "DisplayPrice").AsString(),
                            .RawPrice = ParseFloat(Member(Section, "RawPrice").AsString()).value_or(0),
                            .CurrencyCode = Member(Section, "CurrencyCode").AsString()});
    }
    return Products;
}

// Takes no lock, because it runs only from the constructor, before another thread can know the
// store.
void FLocalStore::Load() {
    const std::optional<FString> Text = ReadFile(m_RecordsFile);
    if (!Text) return;
    const std::optional<FJsonValue> Records = ParseJson(*Text);
    if (!Records) return LogWarning("The local store's records cannot be read; it starts without them.");
    for (const FJsonValue& Record : (*Records)["transactions"].AsArray()) {
        m_Records.push_back({.Product = {.Identifier = Record["product"].AsString(),
                                         .DisplayPrice = Record["price"].AsString(),
                                         .RawPrice = static_cast<float>(Record["raw"].AsNumber()),
                                         .CurrencyCode = Record["currency"].AsString(),
                                         .TransactionIdentifier = Record["id"].AsString()},
                             .bFinished = Record["finished"].AsBool()});
    }
}

// Reads m_Records without the lock, so records must be changed only on the thread that saves them.
// WasIssued on another thread merely reads as well.
void FLocalStore::Save() const {
    FJsonArray Records;
    for (const FRecord& Record : m_Records) Records.push_back(ToRecord(Record.Product, Record.bFinished));
    WriteFileAtomically(m_RecordsFile, WriteJson(FJsonObject{{"transactions", std::move(Records)}}));
}

void FLocalStore::QueryProducts(const std::vector<FString>& Identifiers,
                                std::shared_ptr<FOnlineProductInformationRead> Read) {
    Read->Products.clear();
    // Walking the store's list gives its order, not the request's, and an identifier asked for
    // twice still yields one product.
    for (const FInAppPurchaseProductInfo& Product : m_Products) {
        if (std::ranges::find(Identifiers, Product.Identifier) != Identifiers.end()) Read->Products.push_back(Product);
    }
    ReportQueryComplete(true);
}

void FLocalStore::BeginPurchase(const FInAppPurchaseProductRequest& Request,
                                std::shared_ptr<FOnlineInAppPurchaseTransaction> Transaction) {
    const auto Product =
        std::ranges::find(m_Products, Request.ProductIdentifier, &FInAppPurchaseProductInfo::Identifier);
    if (Product == m_Products.end()) return ReportPurchaseComplete(EInAppPurchaseState::Invalid);

    // Taking the outcome also resets it to Success. An unknown product has returned above, so it
    // leaves the chosen outcome for the next purchase.
    switch (std::exchange(m_NextOutcome, ELocalPurchaseOutcome::Success)) {
        case ELocalPurchaseOutcome::Success:
            // The lambda copies an iterator into m_Products, which stays valid because that list
            // never changes after construction.
            return ReportLater(EInAppPurchaseState::Success, [=, this] { Pay(*Product, Transaction); });
        case ELocalPurchaseOutcome::Failed: return ReportLater(EInAppPurchaseState::Failed);
        case ELocalPurchaseOutcome::Cancelled: return ReportLater(EInAppPurchaseState::Cancelled);
        case ELocalPurchaseOutcome::NotAllowed: return ReportLater(EInAppPurchaseState::NotAllowed);
        case ELocalPurchaseOutcome::Held: m_Held = FHeld{*Product, Transaction}; return;
        case ELocalPurchaseOutcome::Unissued:
            // Skips Pay, so the new identifier reaches the caller but not m_Records, and WasIssued
            // denies it.
            return ReportLater(EInAppPurchaseState::Success, [=, Unrecorded = *Product] {
                Transaction->Product = Unrecorded;
                Transaction->Product.TransactionIdentifier = "local-" + ToLower(NewGuid());
            });
    }
}

bool FLocalStore::ReleaseHeldPurchase() {
    if (!m_Held) return false;
    // Emptying m_Held first means that a second call finds nothing and cannot pay twice.
    const FHeld Held = *std::exchange(m_Held, std::nullopt);
    Pay(Held.Product, Held.Transaction);
    ReportPurchaseComplete(EInAppPurchaseState::Success);
    return true;
}

void FLocalStore::Pay(const FInAppPurchaseProductInfo& Product,
                      const std::shared_ptr<FOnlineInAppPurchaseTransaction>& Transaction) {
    FInAppPurchaseProductInfo Paid = Product;
    // The identifier goes on a copy, so the listed product stays without one and each purchase
    // gets its own.
    Paid.TransactionIdentifier = "local-" + ToLower(NewGuid());
    {
        const std::lock_guard Lock(m_RecordsMutex);
        m_Records.push_back({.Product = Paid});
    }
    // Saved after the lock is released, so WasIssued need not wait for the disk, and before the
    // caller's transaction shows the identifier.
    Save();
    Transaction->Product = Paid;
}

void FLocalStore::ReportLater(EInAppPurchaseState State, std::function<void()> BeforeReport) {
    // Bound to m_Lifetime because the callback uses this store up to half a second later.
    // BeforeReport runs first, so listeners find the transaction filled; returning false ends the
    // ticker after one call.
    GetCoreTicker().AddTicker({&m_Lifetime,
                               [=, this](float) {
                                   if (BeforeReport) BeforeReport();
                                   OnPurchaseComplete.Broadcast(State);
                                   return false;
                               }},
                              PurchaseSeconds);
}

void FLocalStore::MarkTransactionComplete(const FString& TransactionIdentifier) {
    {
        const std::lock_guard Lock(m_RecordsMutex);
        const auto Record = std::ranges::find(m_Records, TransactionIdentifier,
                                              [](const FRecord& Each) { return Each.Product.TransactionIdentifier; });
        // An unknown or already finished transaction changes nothing, so the file is not written
        // again.
        if (Record == m_Records.end() || Record->bFinished) return;
        Record->bFinished = true;
    }
    Save();
}

std::vector<FInAppPurchaseProductInfo> FLocalStore::GetUnfinishedTransactions() const {
    const std::lock_guard Lock(m_RecordsMutex);
    std::vector<FInAppPurchaseProductInfo> Unfinished;
    for (const FRecord& Record : m_Records) {
        if (!Record.bFinished) Unfinished.push_back(Record.Product);
    }
    return Unfinished;
}

bool FLocalStore::WasIssued(const FString& TransactionIdentifier, const FString& ProductIdentifier) const {
    const std::lock_guard Lock(m_RecordsMutex);
    return std::ranges::any_of(m_Records, [&](const FRecord& Record) {
        // Both must match, so a transaction for one product cannot vouch for another. Finished
        // records count too.
        return !TransactionIdentifier.empty() && Record.Product.TransactionIdentifier == TransactionIdentifier &&
               Record.Product.Identifier == ProductIdentifier;
    });
}
