// Buying an item: the back end's permission, the platform's payment for real money, and the back end's goods.

#include "Core/Application.h"
#include "GameCore/TalvornGameInstance.h"
#include "Online/OnlineStore.h"
#include "OnlineData/OnlineGameData.h"
#include "OrvexIntegration.h"
#include "Store/StoreItemLibrary.h"
#include "Store/StoreReplies.h"

namespace {

/// What the back end checks every purchase against, whatever build is asking.
constexpr std::string_view BeginPlatform = "IOS";
/// Released builds are signed with an application identifier of this prefix; only their purchases count as real.
constexpr std::string_view ReleaseBundlePrefix = "com.talvorn.";

FString GetCompletePlatform() {
    const FString BundleId = GetPlatformServices().GetBundleIdentifier();
    return BundleId.starts_with(ReleaseBundlePrefix) ? FString(BeginPlatform) : FString("debug");
}

bool UseSandboxAnalytics() {
    // Without an analytics provider every purchase counts as a sandbox one.
    NOT_BUILT_YET("analytics");
    return true;
}

void ShowTransactionProblem() {
    GetPlatformServices().ShowAlert("Could Not Complete In-App Purchase", "There was a problem with the transaction.",
                                    "OK");
}

FStorePurchaseData Refused(EItemPurchaseResult Verdict = EItemPurchaseResult::Success) {
    return {.Result = Verdict};
}

}  // namespace

void UStoreItemLibrary::BeginItemPurchase(FName Key, EStoreType Store, bool bBulkPurchase,
                                          FOnItemPurchaseComplete OnComplete) {
    const TObjectPtr<UStoreItemData> Item = FindStoreItem(Key, Store);
    if (!Item) return OnComplete.Execute(false, Refused());
    if (Item->GetIAPPrice()) {
        // The platform holds one purchase and one answer to it at a time, and the transaction stays ours until the
        // back end has answered for it.
        if (bInAppPurchaseUnderWay) return OnComplete.Execute(false, Refused());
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
    if (!Response.IsSuccess()) {
        if (InAppPrice) bInAppPurchaseUnderWay = false;
        return OnComplete.Execute(false, Refused());
    }
    const EItemPurchaseResult Verdict = FromJson<FBeginItemPurchaseResponse>(Response.GetJsonValue()).CanPurchaseResult;
    if (Verdict != EItemPurchaseResult::Success) {
        if (InAppPrice) {
            bInAppPurchaseUnderWay = false;
            ShowTransactionProblem();
        }
        return OnComplete.Execute(false, Refused(Verdict));
    }
    if (!InAppPrice) return CompleteItemPurchase(Item.uniqueKey, bBulkPurchase, false, OnComplete);
    BeginPlatformPurchase(*InAppPrice, Item.uniqueKey, bBulkPurchase, OnComplete);
}

void UStoreItemLibrary::BeginPlatformPurchase(const UIAPPrice& Price, FName Key, bool bBulkPurchase,
                                              const FOnItemPurchaseComplete& OnComplete) {
    FOnlineStore& Store = GetOnlineStore();
    PurchaseCompleteDelegateHandle = Store.OnPurchaseComplete.Add(this, [=, this](EInAppPurchaseState State) {
        OnPlatformPurchaseComplete(State, Key, bBulkPurchase, OnComplete);
    });
    const FInAppPurchaseProductRequest Request{.ProductIdentifier = Price.IAPKey,
                                               .bIsConsumable = Price.Consumability == EConsumability::EC_Consumable};
    PendingTransaction = std::make_shared<FOnlineInAppPurchaseTransaction>();
    Store.BeginPurchase(Request, PendingTransaction);
}

void UStoreItemLibrary::OnPlatformPurchaseComplete(EInAppPurchaseState State, FName Key, bool bBulkPurchase,
                                                   const FOnItemPurchaseComplete& OnComplete) {
    GetOnlineStore().OnPurchaseComplete.Remove(std::exchange(PurchaseCompleteDelegateHandle, {}));
    if (State == EInAppPurchaseState::Success && PendingTransaction) {
        return CompleteItemPurchase(Key, bBulkPurchase, true, OnComplete);
    }
    bInAppPurchaseUnderWay = false;
    OnComplete.Execute(false, Refused());
}

void UStoreItemLibrary::CompleteItemPurchase(FName Key, bool bBulkPurchase, bool bHasTransaction,
                                             FOnItemPurchaseComplete OnComplete) {
    const FInAppPurchaseProductInfo Paid =
        bHasTransaction && PendingTransaction ? PendingTransaction->Product : FInAppPurchaseProductInfo();
    const FJsonObject Arguments{{"item_key", Key.ToString()},
                                {"platform", GetCompletePlatform()},
                                {"is_bulk_purchase", bBulkPurchase},
                                {"use_sandbox_analytics", UseSandboxAnalytics()},
                                {"transaction_id", bHasTransaction ? Paid.TransactionIdentifier : FString()},
                                {"cost", bHasTransaction ? Paid.RawPrice : 0.0f},
                                {"currency", bHasTransaction ? Paid.CurrencyCode : FString()}};
    UOrvexIntegration::Get().InvokeServerCodePut(
        "complete_item_purchase", Arguments, {this, [=, this](const FOrvexResponse& Response) {
                                                  OnCompleteItemPurchaseComplete(Response, bHasTransaction, OnComplete);
                                              }});
}

void UStoreItemLibrary::OnCompleteItemPurchaseComplete(const FOrvexResponse& Response, bool bHasTransaction,
                                                       const FOnItemPurchaseComplete& OnComplete) {
    if (bHasTransaction) bInAppPurchaseUnderWay = false;
    // A transaction that the back end has not answered for stays open, so that the platform offers it again.
    if (!AcceptReply(Response)) return OnComplete.Execute(false, Refused());

    const auto Reply = FromJson<FCompleteStoreItemPurchaseResponse>(Response.GetJsonValue());
    FStorePurchaseData Purchase{.Receipt = Reply.Receipt, .Result = Reply.Result};
    if (const UOnlineGameData* Service = GetGame().m_OnlineGameData) {
        for (const UReward* Reward : Reply.Receipt.rewards)
            Purchase.Rewards.push_back(Service->CreateRewardDataFromReceipt(Reward));
    }
    if (Reply.UpdatedStoreItem && ReplaceItem(*Reply.UpdatedStoreItem)) AnnounceStock(*Reply.UpdatedStoreItem);

    const bool bSuccess = Purchase.Result == EItemPurchaseResult::Success;
    if (bHasTransaction) {
        FinishTransaction(Purchase);
        if (!bSuccess) ShowTransactionProblem();
    }
    OnComplete.Execute(bSuccess, Purchase);
}

void UStoreItemLibrary::FinishTransaction(const FStorePurchaseData& Purchase) {
    const std::shared_ptr<FOnlineInAppPurchaseTransaction> Transaction = std::exchange(PendingTransaction, nullptr);
    if (!Transaction) return;
    if (Purchase.Result == EItemPurchaseResult::Success) NOT_BUILT_YET("analytics");
    GetOnlineStore().MarkTransactionComplete(Transaction->Product.TransactionIdentifier);
}
