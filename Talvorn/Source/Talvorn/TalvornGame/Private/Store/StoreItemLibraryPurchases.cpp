// Buying an item: the back end's permission, the platform's payment for real money, and the back end's goods.

#include "Analytics/Analytics.h"
#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Core/Application.h"
#include "Core/PlatformMisc.h"
#include "Online/OnlineStore.h"
#include "OnlineData/OnlineGameData.h"
#include "OrvexIntegration.h"
#include "Store/StoreItemLibrary.h"
#include "Store/StoreReplies.h"

#include <algorithm>

namespace {

/// What the back end checks every purchase against, whatever build is asking.
constexpr std::string_view BeginPlatform = "IOS";
FString GetCompletePlatform() {
    const FString BundleId = GetPlatformServices().GetBundleIdentifier();
    // Only the purchases of released builds count as real.
    const FString ReleaseBundlePrefix = FApp::GetReleaseBundlePrefix();
    // The empty check matters because every string starts with an empty prefix, which would make
    // any build count as real.
    return !ReleaseBundlePrefix.empty() && BundleId.starts_with(ReleaseBundlePrefix) ? FString(BeginPlatform)
                                                                                     : FString("debug");
}

bool UseSandboxAnalytics() {
    // Without an analytics provider every purchase counts as a sandbox one.
    const std::shared_ptr<IAnalyticsProvider> Provider = FAnalytics::Get().GetDefaultConfiguredProvider();
    return !Provider || Provider->UseSandbox();
}

/// A payment made earlier, which no menu waits for, is told here when the back end refuses it; a menu tells of its own
/// purchase itself, once, in the back end's words. A box that asks nothing never stops a run that nobody watches.
void ShowTransactionProblem(const FString& Reason) {
    FPlatformMisc::MessageBoxExt(EAppMsgType::Ok, Reason.empty() ? "There was a problem with the transaction." : Reason,
                                 "Could Not Complete In-App Purchase");
}

/// A success without the back end's verdict is a garbled answer, and buys nothing.
bool HasVerdict(const FOrvexResponse& Response, std::string_view Key) {
    return Response.IsSuccess() && !Response.GetJsonValue()[Key].IsNull();
}

// The default verdict is Success, which here means that the back end gave no verdict. The failure
// itself is told by the false that goes to the callback alongside this data, so a receiver has to
// look at that flag before Result.
FStorePurchaseData Refused(EItemPurchaseResult Verdict = EItemPurchaseResult::Success, FString Reason = {}) {
    return {.Result = Verdict, .Reason = std::move(Reason)};
}

/// The back end's words on a refusal: those of a verdict, or of a call that it turned down.
FString ReasonOf(const FOrvexResponse& Response) {
    // A call that was turned down has its words in the response itself, while one that went
    // through with a negative verdict has them in the reply's msg field. Other failures give an
    // empty text.
    if (Response.IsRefusal()) return Response.GetMessage();
    if (!Response.IsSuccess()) return {};
    const FJsonValue Reply = Response.GetJsonValue();
    return Reply["msg"].IsString() ? Reply["msg"].AsString() : FString();
}

}  // namespace

// Starts a purchase in up to three steps. The back end is asked for permission; an item with an
// in-app price is then paid for on the platform; complete_item_purchase finally asks for the
// goods. OnComplete must be bound here, since the early exits call Execute rather than
// ExecuteIfBound.
void UStoreItemLibrary::BeginItemPurchase(FName Key, EStoreType Store, bool bBulkPurchase,
                                          FOnItemPurchaseComplete OnComplete) {
    // The reply is handled with the item found here and not with a new lookup, as the lists may
    // have been replaced by then.
    const TObjectPtr<UStoreItemData> Item = FindStoreItem(Key, Store);
    if (!Item) return OnComplete.Execute(false, Refused());
    if (Item->GetIAPPrice()) {
        // The platform holds one purchase and one answer to it at a time, and the transaction stays ours until the
        // back end has answered for it.
        if (bInAppPurchaseUnderWay) return OnComplete.Execute(false, Refused());
        // Set before the call goes out, so a second attempt is refused while the first still waits
        // for permission. Each path that ends the purchase has to clear it, or no further in-app
        // purchase could start. Purchases without an in-app price neither check nor set it.
        bInAppPurchaseUnderWay = true;
    }

    const FJsonObject Arguments{
        {"item_key", Key.ToString()}, {"platform", FString(BeginPlatform)}, {"is_bulk_purchase", bBulkPurchase}};
    UOrvexIntegration::Get().InvokeServerCodePut(
        "begin_item_purchase", Arguments, {this, [=, this](const FOrvexResponse& Response) {
                                               OnBeginItemPurchaseComplete(Response, *Item, bBulkPurchase, OnComplete);
                                           }});
}

void UStoreItemLibrary::OnBeginItemPurchaseComplete(const FOrvexResponse& Response, const UStoreItemData& Item,
                                                    bool bBulkPurchase, const FOnItemPurchaseComplete& OnComplete) {
    const UIAPPrice* InAppPrice = Item.GetIAPPrice();
    // Covers a failed call as well as a reply without the field. No payment has been started at
    // this point, so clearing the flag is all there is to undo.
    if (!HasVerdict(Response, "CanPurchaseResult")) {
        if (InAppPrice) bInAppPurchaseUnderWay = false;
        return OnComplete.Execute(false, Refused(EItemPurchaseResult::Success, ReasonOf(Response)));
    }
    const EItemPurchaseResult Verdict = FromJson<FBeginItemPurchaseResponse>(Response.GetJsonValue()).CanPurchaseResult;
    if (Verdict != EItemPurchaseResult::Success) {
        if (InAppPrice) bInAppPurchaseUnderWay = false;
        return OnComplete.Execute(false, Refused(Verdict, ReasonOf(Response)));
    }
    // An item without an in-app price skips the platform and goes straight to completion, with no
    // transaction.
    if (!InAppPrice) return CompleteItemPurchase(Item.uniqueKey, bBulkPurchase, nullptr, OnComplete);
    BeginPlatformPurchase(*InAppPrice, Item.uniqueKey, bBulkPurchase, OnComplete);
}

void UStoreItemLibrary::BeginPlatformPurchase(const UIAPPrice& Price, FName Key, bool bBulkPurchase,
                                              const FOnItemPurchaseComplete& OnComplete) {
    FOnlineStore& Store = GetOnlineStore();
    // The listener is added before BeginPurchase so that even an immediate answer finds it. Key
    // and the bulk choice are captured by value because the answer comes after this call's
    // arguments may be gone.
    PurchaseCompleteDelegateHandle = Store.OnPurchaseComplete.Add(this, [=, this](EInAppPurchaseState State) {
        OnPlatformPurchaseComplete(State, Key, bBulkPurchase, OnComplete);
    });
    const FInAppPurchaseProductRequest Request{.ProductIdentifier = Price.IAPKey,
                                               .bIsConsumable = Price.Consumability == EConsumability::EC_Consumable};
    // Shared with the platform's store, which gets it in BeginPurchase; its product details are
    // read when the purchase is completed.
    PendingTransaction = std::make_shared<FOnlineInAppPurchaseTransaction>();
    Store.BeginPurchase(Request, PendingTransaction);
}

void UStoreItemLibrary::OnPlatformPurchaseComplete(EInAppPurchaseState State, FName Key, bool bBulkPurchase,
                                                   const FOnItemPurchaseComplete& OnComplete) {
    // The listener serves one purchase. Left in place, it would answer the next one as well, with
    // this one's key and callback.
    GetOnlineStore().OnPurchaseComplete.Remove(std::exchange(PurchaseCompleteDelegateHandle, {}));
    if (State == EInAppPurchaseState::Success && PendingTransaction) {
        return CompleteItemPurchase(Key, bBulkPurchase, PendingTransaction, OnComplete);
    }
    // Nothing was paid, so the back end is not called and the next in-app purchase may start at
    // once.
    bInAppPurchaseUnderWay = false;
    OnComplete.Execute(false, Refused());
}

// Asks the back end for the goods, on behalf of three callers: a purchase without in-app price
// passes no transaction, a fresh platform payment passes PendingTransaction, and a recovered
// payment passes a transaction of its own with no callback.
void UStoreItemLibrary::CompleteItemPurchase(FName Key, bool bBulkPurchase, FPaidTransaction Transaction,
                                             FOnItemPurchaseComplete OnComplete) {
    const bool bHasTransaction = Transaction != nullptr;
    // Without a transaction these stay at their defaults, and the call below sends an empty
    // identifier, a cost of 0 and an empty currency.
    const FInAppPurchaseProductInfo Paid = bHasTransaction ? Transaction->Product : FInAppPurchaseProductInfo();
    const FJsonObject Arguments{{"item_key", Key.ToString()},
                                {"platform", GetCompletePlatform()},
                                {"is_bulk_purchase", bBulkPurchase},
                                {"use_sandbox_analytics", UseSandboxAnalytics()},
                                {"transaction_id", bHasTransaction ? Paid.TransactionIdentifier : FString()},
                                {"cost", bHasTransaction ? Paid.RawPrice : 0.0f},
                                {"currency", bHasTransaction ? Paid.CurrencyCode : FString()}};
    UOrvexIntegration::Get().InvokeServerCodePut("complete_item_purchase", Arguments,
                                                 {this, [=, this](const FOrvexResponse& Response) {
                                                      // The lambda holds its own reference to the
                                                      // transaction. For a recovered payment it is the
                                                      // only one left once this method returns.
                                                      OnCompleteItemPurchaseComplete(Response, Transaction, OnComplete);
                                                  }});
}

// Settles a purchase once the back end has replied. Without a verdict, nothing is finished and the
// transaction can be tried again; with one, good or bad, the stock is updated and the transaction
// is closed.
void UStoreItemLibrary::OnCompleteItemPurchaseComplete(const FOrvexResponse& Response,
                                                       const FPaidTransaction& Transaction,
                                                       const FOnItemPurchaseComplete& OnComplete) {
    const bool bHasTransaction = Transaction != nullptr;
    // Compares the objects, not their identifiers. A recovered payment has its own object, so its
    // answer cannot release the flag of a purchase that is still under way.
    if (bHasTransaction && Transaction == PendingTransaction) bInAppPurchaseUnderWay = false;
    // A transaction that the back end has not answered for stays open, so that the platform offers it again, and the
    // next price query sends it once more.
    if (!HasVerdict(Response, "Result") || !AcceptReply(Response)) {
        // While the identifier is listed, CompleteUnfinishedTransactions skips it, so it must come
        // off the list for another try.
        if (bHasTransaction) std::erase(TransactionsBeingRecovered, Transaction->Product.TransactionIdentifier);
        OnComplete.ExecuteIfBound(false, Refused(EItemPurchaseResult::Success, ReasonOf(Response)));
        return;
    }

    const auto Reply = FromJson<FCompleteStoreItemPurchaseResponse>(Response.GetJsonValue());
    FStorePurchaseData Purchase{.Receipt = Reply.Receipt, .Result = Reply.Result};
    // The reason is filled in for refusals only.
    if (Purchase.Result != EItemPurchaseResult::Success) Purchase.Reason = ReasonOf(Response);
    if (const UOnlineGameData* Service = GetGame().m_OnlineGameData) {
        for (const UReward* Reward : Reply.Receipt.rewards)
            Purchase.Rewards.push_back(Service->CreateRewardDataFromReceipt(Reward));
    }
    // Done whatever the verdict, as a refusal may carry new stock too.
    if (Reply.UpdatedStoreItem && ReplaceItem(*Reply.UpdatedStoreItem)) AnnounceStock(*Reply.UpdatedStoreItem);

    const bool bSuccess = Purchase.Result == EItemPurchaseResult::Success;
    if (bHasTransaction) {
        // A refusal also finishes the transaction: the verdict is final, and an open transaction
        // would be sent again after each price query.
        FinishTransaction(*Transaction, Purchase);
        if (!bSuccess && !OnComplete.IsBound()) ShowTransactionProblem(Purchase.Reason);
    }
    // A recovered payment has no callback, hence ExecuteIfBound.
    OnComplete.ExecuteIfBound(bSuccess, Purchase);
}

void UStoreItemLibrary::FinishTransaction(const FOnlineInAppPurchaseTransaction& Transaction,
                                          const FStorePurchaseData& Purchase) {
    // Matched by identifier here, so a recovered copy also clears the pending transaction it
    // stands for.
    if (PendingTransaction &&
        PendingTransaction->Product.TransactionIdentifier == Transaction.Product.TransactionIdentifier)
        PendingTransaction.reset();
    std::erase(TransactionsBeingRecovered, Transaction.Product.TransactionIdentifier);
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    // Only purchases that were granted are recorded as revenue.
    if (Purchase.Result == EItemPurchaseResult::Success && Game && Game->m_AnalyticsManager) {
        const FInAppPurchaseProductInfo& Product = Transaction.Product;
        Game->m_AnalyticsManager->RecordRealMoneyPurchase(Product.Identifier, Product.CurrencyCode,
                                                          GetOnlineStore().GetName(), Product.RawPrice);
    }
    GetOnlineStore().MarkTransactionComplete(Transaction.Product.TransactionIdentifier);
}

// Sends payments that the platform still holds open to the back end again. It runs at the end of a
// price query because FindInAppItem searches the store lists, which take in-app items back only
// when their prices have arrived.
void UStoreItemLibrary::CompleteUnfinishedTransactions() {
    for (const FInAppPurchaseProductInfo& Paid : GetOnlineStore().GetUnfinishedTransactions()) {
        const FString& Id = Paid.TransactionIdentifier;
        // A payment already on its way is skipped; otherwise two price queries in a row would send
        // it twice.
        if (Id.empty() || std::ranges::find(TransactionsBeingRecovered, Id) != TransactionsBeingRecovered.end())
            continue;
        // The purchase under way completes it by itself.
        if (bInAppPurchaseUnderWay && PendingTransaction && PendingTransaction->Product.TransactionIdentifier == Id)
            continue;
        const UStoreItemData* Item = FindInAppItem(Paid.Identifier);
        // A product that no store lists at the moment stays open and is looked up again after a
        // later query.
        if (!Item) continue;

        LogInfo("Completing the purchase of {} that was paid for earlier", Item->uniqueKey.ToString());
        // Listed before the call, so that the reply, however soon it comes, finds the identifier
        // and can remove it.
        TransactionsBeingRecovered.push_back(Id);
        // Recovered payments go out as single purchases, and without a callback a refusal is shown
        // in a message box.
        CompleteItemPurchase(Item->uniqueKey, false, std::make_shared<FOnlineInAppPurchaseTransaction>(Paid), {});
    }
}
