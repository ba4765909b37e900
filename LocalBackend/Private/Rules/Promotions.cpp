/*
 * Keeps promotions as records in a shared document and works their changes into the store items
 * when these are read. Starting a promotion adds a record with a start and an end, and listing the
 * records drops those that have ended. The changes go into a copy of the catalogue made for each
 * call, so nothing has to be undone when a promotion ends.
 */
#include "Rules/Promotions.h"

#include "Backend/Refusal.h"
#include "Rules/Player.h"

namespace {

FDocument Promotions(FCall& Call) {
    return Call.SharedDocument("promotions")["records"];
}

// The start counts and the end does not, which agrees with PromotionRecords: at the very second of
// its end a promotion neither runs nor is kept. One whose start or end cannot be parsed does not
// run.
bool IsRunning(FCall& Call, const FJsonValue& Promotion) {
    const auto Start = FDateTime::ParseIso8601(Promotion["server_data"]["StartTime"].AsString());
    const auto End = FDateTime::ParseIso8601(Promotion["server_data"]["EndTime"].AsString());
    return Start && End && *Start <= Call.Now && Call.Now < *End;
}

/// The store changes of every running promotion, in the order the promotions began.
std::vector<FJsonValue> RunningChanges(FCall& Call) {
    std::vector<FJsonValue> Changes;
    for (const FDocument& Promotion : Promotions(Call).Children()) {
        if (!IsRunning(Call, Promotion.Get())) continue;
        const FJsonValue& Template = FindRecord(Call.Data("GameData.PromotionTemplates"), "uniqueKey",
                                                Promotion["server_data"]["PromotionTemplateKey"].Text());
        for (const FJsonValue& Change : Template["StoreChanges"].AsArray()) Changes.push_back(Change);
    }
    return Changes;
}

/// A pack pays its amount and the change on top; the part that the change adds is the pack's promoted amount.
void Promote(FJsonObject& Item, const FJsonValue& Change) {
    Item.Set("IsEnabled", Change["IsEnabled"].AsBool(true));
    FJsonValue* Rewards = Item.Find("Rewards");
    if (!Rewards) return;
    for (FJsonValue& Reward : Rewards->EditArray()) {
        const int64 Amount = Reward["Amount"].AsInteger();
        const double Percent = Change["AmountChangePercent"].AsNumber();
        // The percentage is cut toward zero before the fixed part is added: 255 with 10 percent
        // and 5 fixed gives 25 + 5 = 30, so the pack pays 285.
        const int64 Added =
            static_cast<int64>(static_cast<double>(Amount) * Percent / 100.0) + Change["AmountChangeFixed"].AsInteger();
        // Builds on what earlier changes left, so two changes to one item stack: 100 raised twice
        // by 50 percent becomes 150, then 225, with 125 of it promoted.
        const int64 Promoted = std::max<int64>(Reward["SpecialPromotionAmount"].AsInteger() + Added, 0);
        FJsonObject& Pays = Reward.EditObject();
        Pays.Set("Amount", std::max<int64>(Amount + Added, 0));
        Pays.Set("SpecialPromotionAmount", Promoted);
        Pays.Set("bUseSpecialPromotionAmount", Promoted > 0);
    }
}

}  // namespace

FJsonObject StartPromotion(FCall& Call, const FString& TemplateKey, int64 Minutes) {
    const FJsonValue& Template = FindRecord(Call.Data("GameData.PromotionTemplates"), "uniqueKey", TemplateKey);
    RequireFound(!Template.IsNull(), "There is no such promotion template.");
    const FString Key = fmt::format("{}-{}", Template["uniqueKey"].AsString(), Call.Now.ToUnixTimestamp());
    FJsonObject Promotion{
        {"unique_key", Key},
        {"server_data",
         FJsonObject{{"PromotionTemplateKey", Template["uniqueKey"]},
                     {"StartTime", Call.Now.ToIso8601()},
                     {"EndTime", (Call.Now + FTimespan::FromMinutes(static_cast<double>(Minutes))).ToIso8601()}}}};
    // Two starts of one template within the same second share a key, so the later record replaces
    // the earlier one.
    Promotions(Call).RemoveIf([&](const FJsonValue& Other) { return Other["unique_key"].AsString() == Key; });
    Promotions(Call).Add(Promotion);
    return Promotion;
}

FJsonArray PromotionRecords(FCall& Call) {
    // An ended promotion is forgotten, so that the game drops it at its next download.
    Promotions(Call).RemoveIf([&](const FJsonValue& Promotion) {
        const auto End = FDateTime::ParseIso8601(Promotion["server_data"]["EndTime"].AsString());
        // A record whose end cannot be parsed goes too, since it could never run.
        return !End || *End <= Call.Now;
    });
    return Promotions(Call).Get().AsArray();
}

FJsonValue StoreCatalogue(FCall& Call) {
    FJsonValue Catalogue = Call.Data("GameData.StoreItems");
    const std::vector<FJsonValue> Changes = RunningChanges(Call);
    if (Changes.empty()) return Catalogue;
    for (FJsonValue& Item : Catalogue.EditArray()) {
        for (const FJsonValue& Change : Changes) {
            if (EqualsIgnoreCase(Change["StoreItemName"].AsString(), Item["uniqueKey"].AsString()))
                Promote(Item.EditObject(), Change);
        }
    }
    return Catalogue;
}

std::vector<FString> PromotedItemNames(FCall& Call) {
    std::vector<FString> Names;
    for (const FJsonValue& Change : RunningChanges(Call)) Names.push_back(Change["StoreItemName"].AsString());
    return Names;
}
