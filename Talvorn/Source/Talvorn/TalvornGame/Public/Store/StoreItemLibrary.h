#pragma once

#include "Core/TimerManager.h"
#include "Store/StoreItemData.h"

#include <memory>

class UItemData;
class UTalvornGameInstance;
struct FOnLoginResponse;
struct FOnlineInAppPurchaseTransaction;
struct FOnlineProductInformationRead;
struct FOrvexResponse;
struct FStoreItemsUpdate;
struct FStorePurchaseData;
enum class EInAppPurchaseState : uint8;

using FOnRefreshStoresComplete = TDelegate<void(bool bSuccess)>;
using FOnRestockStoreComplete = TDelegate<void(bool bSuccess, UPrice* NextPrice, int32 RestocksRemaining)>;
/// Runs once for each purchase. Without success, Result may still say Success: read the flag first.
using FOnItemPurchaseComplete = TDelegate<void(bool bSuccess, const FStorePurchaseData& Purchase)>;

/// What the four stores hold now. The back end decides that; the library asks, orders the items, and hides those
/// sold for real money until the platform has priced them. Its outer is the game instance.
class UStoreItemLibrary : public UObject {
    DECLARE_CLASS(UStoreItemLibrary, UObject)
public:
    void Initialize();
    /// The next login fills the stores again.
    void ClearStoreItems();

    /// By SortOrder, without null entries.
    const FStoreItems& GetStoreItems(EStoreType Store) const;
    UStoreItemData* FindStoreItem(FName Key, EStoreType Store) const;
    /// At most one: each call gives the next running offer of the main store in turn.
    FStoreItems GetSpecialOffersToDisplay();

    void RefreshStores(bool bForceRefresh, FOnRefreshStoresComplete OnComplete);
    /// The server's next midnight.
    static FDateTime GetNextDailyRefreshTime();

    void RestockStore(EStoreType Store, FOnRestockStoreComplete OnComplete);
    /// Null when today's restocks are used up, or the store has none.
    UPrice* GetRestockPrice(EStoreType Store) const;
    int32 GetRestocksRemaining(EStoreType Store) const;

    /// The back end decides whether the player may buy, and grants the goods. An item sold for real money is paid on
    /// the platform in between; only one such purchase can be under way at a time.
    void BeginItemPurchase(FName Key, EStoreType Store, bool bBulkPurchase, FOnItemPurchaseComplete OnComplete);

    /// After a refresh, a restock, or the platform's prices.
    TEvent<> OnStoresUpdated;
    /// With the new card of a store item whose stock has changed: after a purchase or a restock.
    TEvent<UItemData*> OnStoreInventoryNumChanged;

    /// What was paid on the platform and never answered for, because the game ended first or the answer failed, is
    /// completed now, for the item whose product it is.
    void CompleteUnfinishedTransactions();

private:
    UTalvornGameInstance& GetGame() const;
    FStoreItems& GetList(EStoreType Store);
    void AddItemToStoreList(UStoreItemData* Item);
    void SortStoreItems(EStoreType Store);
    void ReplaceStores(FStoreItemsUpdate Stores);
    /// False when its store holds no item of that key.
    bool ReplaceItem(UStoreItemData& Item);
    void AnnounceStock(UStoreItemData& Item);
    /// False when the call has failed, or nobody is logged in any more.
    bool AcceptReply(const FOrvexResponse& Response) const;
    std::span<const TObjectPtr<UPrice>> GetRestockCosts(EStoreType Store) const;
    int32 GetTimesRestocked(EStoreType Store) const;

    void OnLoginSucceeded(const FOnLoginResponse& Response);
    void OnOnlineReady();
    void OnDailyRefreshTimer();

    void OnBeginItemPurchaseComplete(const FOrvexResponse& Response, const UStoreItemData& Item, bool bBulkPurchase,
                                     const FOnItemPurchaseComplete& OnComplete);
    void BeginPlatformPurchase(const UIAPPrice& Price, FName Key, bool bBulkPurchase,
                               const FOnItemPurchaseComplete& OnComplete);
    void OnPlatformPurchaseComplete(EInAppPurchaseState State, FName Key, bool bBulkPurchase,
                                    const FOnItemPurchaseComplete& OnComplete);
    using FPaidTransaction = std::shared_ptr<FOnlineInAppPurchaseTransaction>;
    /// Without a transaction for an item priced in a game currency.
    void CompleteItemPurchase(FName Key, bool bBulkPurchase, FPaidTransaction Transaction,
                              FOnItemPurchaseComplete OnComplete);
    void OnCompleteItemPurchaseComplete(const FOrvexResponse& Response, const FPaidTransaction& Transaction,
                                        const FOnItemPurchaseComplete& OnComplete);
    /// Tells the platform that the goods were delivered, or refused for good.
    void FinishTransaction(const FOnlineInAppPurchaseTransaction& Transaction, const FStorePurchaseData& Purchase);
    /// Of any store, among those that the platform has priced.
    const UStoreItemData* FindInAppItem(const FString& ProductIdentifier) const;

    void QueryIAPProductInfo();
    void MoveIAPItemsToPending(FStoreItems& Items);
    void OnQueryIAPProductInfoComplete(bool bWasSuccessful);
    void ClearProductQueryDelegate();

    FStoreItems MainStoreItems;
    FStoreItems ArenaStoreItems;
    FStoreItems LeagueStoreItems;
    FStoreItems TutorialStoreItems;
    /// These wait for their price, and are in no store meanwhile.
    FStoreItems PendingIAPStoreItems;
    FStoreGlobalData GlobalData;

    FTimerHandle DailyRefreshTimerHandle;
    FDelegateHandle ProductQueryDelegateHandle;
    FDelegateHandle PurchaseCompleteDelegateHandle;
    /// The purchase paid on the platform. It stays until the back end has answered for it.
    std::shared_ptr<FOnlineInAppPurchaseTransaction> PendingTransaction;
    /// From the request for an in-app item until the back end has answered for its transaction, or it failed before.
    bool bInAppPurchaseUnderWay = false;
    std::vector<FString> TransactionsBeingRecovered;
    /// Of the latest query.
    std::shared_ptr<FOnlineProductInformationRead> ProductInformationRead;
    int32 NumUnansweredQueries = 0;
    int32 PromotionIndexToDisplay = 0;
    bool bInitialized = false;
};
