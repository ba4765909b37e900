// The stores: their contents, a purchase in two steps, and restocks. A purchase that the player may not make is
// answered with its verdict, and changes nothing.

#include "Rules/Store.h"
#include "Rules/Days.h"
#include "Rules/Loot.h"
#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "Rules/Promotions.h"
#include "ServerFunction.h"

namespace {

/// The numbers of the game's verdicts on a purchase.
enum class EVerdict : int64 {
    Success = 0,
    InsufficientCurrency = 1,
    Disabled = 2,
    OnCooldown = 4,
    Killswitch = 6,
};

constexpr int64 MaxKeyLength = 128;

/// The item that a request names, and how many units of it.
class FPurchase {
public:
    explicit FPurchase(FCall& Call)
        : m_Call(Call),
          m_Item(FindRecord(StoreCatalogue(Call), "uniqueKey", Call.Args["item_key"].Text(1, MaxKeyLength))),
          m_bBulk(Call.Args["is_bulk_purchase"].BoolOr(false)) {
        RequireFound(!m_Item.IsNull(), "There is no such item.");
        Require(!m_bBulk || m_Item["AllowBulkPurchasing"].AsBool(), "That item is not sold in bulk.");
    }

    const FJsonValue& GetItem() const { return m_Item; }
    FString GetKey() const { return fmt::format("{}/{}", m_Item["uniqueKey"].AsString(), m_bBulk ? "bulk" : "one"); }
    bool IsForMoney() const { return m_Item["Price"]["__type"].AsString() == "IAPPrice"; }
    const FString& GetProduct() const { return m_Item["Price"]["IAPKey"].AsString(); }

    /// The verdict, and for a refusal the words that tell the player why.
    std::pair<EVerdict, const char*> Judge() const {
        if (m_Call.Data("Environment")["DisableAllStores"].AsBool())
            return {EVerdict::Killswitch, "The store is closed."};
        if (!m_Item["IsEnabled"].AsBool(true) || !IsOnSale()) return {EVerdict::Disabled, "That is not on sale now."};
        if (StockOf(m_Call, m_Item).Int() < GetUnits()) return {EVerdict::Disabled, "That is sold out."};
        if (m_Call.Now < Cooldown()["nextAvailabilityTime"].Date()) {
            return {EVerdict::OnCooldown, "That cannot be bought again yet."};
        }
        const auto [Currency, Amount] = GetCost();
        if (Amount > 0 && GetBalance(m_Call, Currency) < static_cast<double>(Amount)) {
            return {EVerdict::InsufficientCurrency, "You cannot afford that."};
        }
        return {EVerdict::Success, ""};
    }

    /// Charges the player and gives them what they bought.
    void Make(FLoot& Loot) const {
        const auto [Currency, Amount] = GetCost();
        if (Amount > 0) Spend(m_Call, Currency, Amount);
        // What was paid for in real money is granted even when the stock ran out meanwhile.
        FDocument Stock = StockOf(m_Call, m_Item);
        Stock = std::max<int64>(Stock.Int() - GetUnits(), 0);
        if (m_Item["HasPurchaseCooldown"].AsBool()) {
            Cooldown() = FJsonObject{
                {"itemID", m_Item["uniqueKey"]},
                {"nextAvailabilityTime",
                 (m_Call.Now + FTimespan::FromMinutes(m_Item["PurchaseCooldownMinutes"].AsNumber())).ToIso8601()}};
        }
        for (int64 Unit = 0; Unit < GetUnits(); ++Unit) GrantUnit(Loot, Unit);
        if (m_Item["__type"].AsString() == "StoreMonthlyCardData") StartPaying();
        if (m_Item["__type"].AsString() == "StoreChestData") CountDeed(m_Call, EDeed::ChestOpened, GetUnits());
    }

private:
    int64 GetUnits() const { return m_bBulk ? m_Item["BulkQuantity"].AsInteger(10) : 1; }

    bool IsOnSale() const {
        if (!m_Item["EnabledEndTime"].IsString()) return true;
        const auto Start = FDateTime::ParseIso8601(m_Item["EnabledStartTime"].AsString());
        const auto End = FDateTime::ParseIso8601(m_Item["EnabledEndTime"].AsString());
        return Start && End && *Start < m_Call.Now && m_Call.Now < *End;
    }

    /// In a game currency, for all the units; nothing for an item sold for real money.
    std::pair<FString, int64> GetCost() const {
        const FJsonValue& Price = m_Item["Price"];
        if (Price["__type"].AsString() != "CurrencyPrice") return {};
        const int64 Each = Price[Price["bUseDiscountedAmount"].AsBool() ? "DiscountedAmount" : "Amount"].AsInteger();
        const int64 Charged = m_bBulk ? GetUnits() - m_Item["AmountFreeWhenBulkPurchasing"].AsInteger(1) : 1;
        return {Price["CurrencyType"].AsString(), Each * std::max<int64>(Charged, 0)};
    }

    FDocument Cooldown() const { return m_Call.Profile()["chestStoreRecords"].FindBy("itemID", m_Item["uniqueKey"]); }

    void GrantUnit(FLoot& Loot, int64 Unit) const {
        const FString& Kind = m_Item["__type"].AsString();
        if (Kind == "StoreChestData") {
            // A bulk purchase holds one unit from the rare table.
            const FString& Rare = m_Item["RareLootTableName"].AsString();
            Loot.GrantTable(m_bBulk && Unit == 0 && !Rare.empty() ? Rare : m_Item["LootTableName"].AsString());
        } else if (Kind == "StoreSpecialOfferData") {
            Loot.GrantTable(m_Item["LootTableName"].AsString());
        } else if (Kind == "StoreCurrencyPackData" || Kind == "StoreMonthlyCardData") {
            for (const FJsonValue& Reward : m_Item["Rewards"].AsArray()) Loot.GrantCurrencyPackReward(Reward);
        } else if (Kind == "StoreCharacterShardData") {
            Loot.Grant(FJsonObject{{"__type", "Reward_FixedShards"},
                                   {"CharacterName", m_Item["CharacterName"]},
                                   {"Amount", m_Item["ShardQuantity"]}});
        } else if (Kind == "StoreGearData") {
            Loot.Grant(FJsonObject{{"__type", "Reward_Gear"}, {"GearName", m_Item["GearName"]}});
        } else {
            throw std::runtime_error("The store sells an item of the unknown kind " + Kind);
        }
    }

    /// A pack that pays every day pays its first day with the purchase and the others from the day after; a second
    /// purchase, whose first day it pays as well, makes it last the rest of its days longer. Its days are the player's,
    /// as are those of its claims.
    void StartPaying() const {
        FDocument Record = m_Call.Profile()["timedCurrencyPackRecords"].FindBy("itemID", m_Item["uniqueKey"]);
        const FTimespan Days = FTimespan::FromDays(m_Item["NumDaysActive"].AsNumber());
        const FDateTime Today = PlayersToday(m_Call);
        if (Record.Exists() && Record["expirationDate"].Date() > Today) {
            Record["expirationDate"] = Record["expirationDate"].Date() + Days - FTimespan::FromDays(1);
            return;
        }
        Record = FJsonObject{{"itemID", m_Item["uniqueKey"]},
                             {"startDate", Today.ToIso8601()},
                             {"expirationDate", (Today + Days).ToIso8601()}};
    }

    FCall& m_Call;
    /// A copy, as the promotions running now make it.
    const FJsonValue m_Item;
    bool m_bBulk;
};

FJsonObject WithStore(FCall& Call, FJsonObject Reply) {
    Reply.Set("PlayerProfile", Call.ProfileRecord());
    return Reply;
}

/// A refusal that changes nothing, and says why.
FJsonObject Refusal(FCall& Call, const FPurchase& Purchase, EVerdict Verdict, const char* Reason) {
    return WithStore(Call, {{"Result", static_cast<int64>(Verdict)},
                            {"msg", Reason},
                            {"Receipt", FJsonObject{{"rewards", FJsonArray()}}},
                            {"UpdatedStoreItem", ShowItem(Call, Purchase.GetItem())}});
}

FJsonObject Receipt(FCall& Call, const FPurchase& Purchase, const FJsonValue& Rewards) {
    return WithStore(Call, {{"Result", static_cast<int64>(EVerdict::Success)},
                            {"Receipt", Rewards},
                            {"UpdatedStoreItem", ShowItem(Call, Purchase.GetItem())}});
}

/// A game-currency purchase, which must have been begun. It is kept as the player's last purchase, so that a
/// completion sent again is answered as before.
FJsonObject CompleteForCurrency(FCall& Call, const FPurchase& Purchase) {
    const FDocument Done = Call.Document("store")["purchase"];
    Require(Done["key"].Text() == Purchase.GetKey(), "That purchase was not begun.");
    if (!Done["result"].Exists()) {
        if (const auto [Verdict, Reason] = Purchase.Judge(); Verdict != EVerdict::Success) {
            return Refusal(Call, Purchase, Verdict, Reason);
        }
        FLoot Loot(Call);
        Purchase.Make(Loot);
        Done["result"] = Loot.GetReceipt();
    }
    return Receipt(Call, Purchase, Done["result"].Get());
}

/// A purchase paid on the platform. It needs no beginning, since a restart may have come in between, and the
/// money is taken whatever the item's stock or window is now. A transaction pays once, whoever sends it: the
/// account that used it gets its first receipt again, and anyone else nothing.
FJsonObject CompleteForMoney(FCall& Call, const FPurchase& Purchase) {
    const FString& Transaction = Call.Args["transaction_id"].Text(0, MaxKeyLength);
    FDocument Used = Call.SharedDocument("receipts")[Transaction];
    if (Used.Exists()) {
        if (Used["account"].Text() != Call.GetAccountId() || Used["key"].Text() != Purchase.GetKey()) {
            return Refusal(Call, Purchase, EVerdict::Disabled, "That purchase was paid for by someone else.");
        }
        return Receipt(Call, Purchase, Used["result"].Get());
    }
    if (!Call.WasReceiptIssued(Transaction, Purchase.GetProduct())) {
        return Refusal(Call, Purchase, EVerdict::Disabled, "The store has no record of that payment.");
    }

    FLoot Loot(Call);
    Purchase.Make(Loot);
    Used = FJsonObject{{"account", Call.GetAccountId()}, {"key", Purchase.GetKey()}, {"result", Loot.GetReceipt()}};
    return Receipt(Call, Purchase, Used["result"].Get());
}

/// The shards and gear that a restock brings back.
bool IsRestocked(const FJsonValue& Item, int64 Store) {
    const FString& Kind = Item["__type"].AsString();
    return GetStoreIndex(Item) == Store && (Kind == "StoreCharacterShardData" || Kind == "StoreGearData");
}

}  // namespace

SERVER_FUNCTION(refresh_stores) {
    return WithStore(Call, {{"UpdatedStoreItems", ListStores(Call)}});
}

SERVER_FUNCTION(begin_item_purchase) {
    const FPurchase Purchase(Call);
    const auto [Verdict, Reason] = Purchase.Judge();
    // Only a purchase that was begun, and allowed, can be completed.
    Call.Document("store")["purchase"] =
        Verdict == EVerdict::Success ? FJsonObject{{"key", Purchase.GetKey()}} : FJsonObject();
    if (Verdict == EVerdict::Success) return {{"CanPurchaseResult", static_cast<int64>(Verdict)}};
    return {{"CanPurchaseResult", static_cast<int64>(Verdict)}, {"msg", Reason}};
}

SERVER_FUNCTION(complete_item_purchase) {
    const FPurchase Purchase(Call);
    return Purchase.IsForMoney() ? CompleteForMoney(Call, Purchase) : CompleteForCurrency(Call, Purchase);
}

SERVER_FUNCTION(restock_store) {
    const FString Store = Call.Args["store_type"].Enum({"League", "Main", "MP", "Tutorial"});
    const char* Settings = Store == "Main" ? "MainStore" : Store == "MP" ? "ArenaStore" : nullptr;
    Require(Settings != nullptr, "That store is never restocked.");
    const int64 StoreIndex = Store == "Main" ? 1 : 2;

    // A restock brings back the shards and gear that have sold. When nothing has, it shows them as they are and
    // costs nothing, which is also the answer to a restock sent again.
    FJsonArray Restocked;
    const FJsonValue Catalogue = StoreCatalogue(Call);
    for (const FJsonValue& Item : Catalogue.AsArray()) {
        if (!IsRestocked(Item, StoreIndex)) continue;
        const int64 Full = Item["MaxStoreInventoryNum"].AsInteger(1);
        if (StockOf(Call, Item).Int() >= Full) continue;
        StockOf(Call, Item) = Full;
        Restocked.push_back(ShowItem(Call, Item));
    }
    if (Restocked.empty()) {
        for (const FJsonValue& Item : Catalogue.AsArray()) {
            if (IsRestocked(Item, StoreIndex)) Restocked.push_back(ShowItem(Call, Item));
        }
        return WithStore(Call, {{"UpdatedStoreItems", Restocked}, {"HardCurrencyCost", 0}});
    }

    const FDocument Record = TodaysRestocks(Call, StoreIndex);
    const FJsonValue& Costs = Call.Data("GameData.Global")["StoreData"][Settings]["Shards"]["RestockCosts"];
    const FJsonValue& Price = ElementAt(Costs, Record["numTimesRestockedInPeriod"].Int());
    Require(!Price.IsNull(), "The store cannot be restocked again today.");
    Spend(Call, Price["CurrencyType"].AsString(), Price["Amount"].AsInteger());
    Record["numTimesRestockedInPeriod"] += 1;
    Record["lastRestockTime"] = Call.Now;
    return WithStore(Call, {{"UpdatedStoreItems", Restocked}, {"HardCurrencyCost", Price["Amount"]}});
}
