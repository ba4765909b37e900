/*
 * Turns rewards that depend on chance, a list or another table into concrete ones. Each Resolve
 * either adds new reward objects to the shared query or passes the query on to nested rewards. A
 * query asks for what is possible or, with bGuaranteedOnly, for what is certain, and many of the
 * classes answer the two differently. Nothing is drawn here: where the amount depends on the draw,
 * the result carries UndecidedRewardAmount. The lookups need the character, gear and loot table
 * libraries that the query points to.
 */
#include "Catalogue/UnresolvedRewards.h"

#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Catalogue/LootTableLibrary.h"
#include "Core/Containers.h"
#include "Profile/Records/GearData.h"

REFLECT(UUnResolvedReward) {
    ABSTRACT();
}

REFLECT(UReward_RandomCharacter) {
    FIELDS(PossibleCharacters);
}

REFLECT(UReward_RandomCharacterTier) {
    FIELDS(Tier);
}

REFLECT(UReward_CharacterList) {
    FIELDS(CharacterNames);
}

REFLECT(UReward_GearForCharacter) {
    FIELDS(CharacterName);
}

REFLECT(UReward_RandomGear) {
    FIELDS(ChanceTable);
}

REFLECT(UReward_RandomGearRarity) {
    FIELDS(ChanceToPick);
}

REFLECT(UReward_ChanceGearList) {
    FIELDS(Gear);
}

REFLECT(UReward_RandomShards) {
    FIELDS(PossibleShardRewards);
}

REFLECT(UReward_RandomCurrency) {
    FIELDS(Type, PossibleAmounts);
}

REFLECT(UReward_RandomCurrencyRange) {
    FIELDS(Type, MinAmount, MaxAmount);
}

REFLECT(UReward_MultipleCharacterXPConsumablesRandomRange) {
    FIELDS(Amount, Class, MinQuantity, MaxQuantity);
}

REFLECT(UReward_RewardList) {
    FIELDS(Rewards);
}

REFLECT(UReward_LootTable) {
    FIELDS(LootTableName);
}

REFLECT(UReward_RandomRewardList) {
    FIELDS(NumItemsToDraw, PossibleRewards);
}

REFLECT(UReward_RandomQuantityReward) {
    FIELDS(Reward, MinQuantity, MaxQuantity);
}

REFLECT(UReward_ChanceReward) {
    FIELDS(Chance, Reward);
}

namespace {

// The new reward is in Found before its fields are set; callers fill it in through the returned
// reference.
template <class TReward>
TReward& Add(FRewardQuery& Query) {
    TReward* Reward = NewObject<TReward>();
    Query.Found.push_back(Reward);
    return *Reward;
}

void AddCharacter(FRewardQuery& Query, FName CharacterName) {
    Add<UReward_Character>(Query).CharacterName = CharacterName;
}

void AddGear(FRewardQuery& Query, FName GearName) {
    Add<UReward_Gear>(Query).GearName = GearName;
}

void AddCurrency(FRewardQuery& Query, ECurrencyType Type) {
    // Only the currency type is settled at this point, so the amount is marked as undecided.
    Add<UReward_FixedCurrency>(Query).CurrencyReward = {Type, UndecidedRewardAmount};
}

// Empty slots in the data are passed over, so callers needn't check for null.
void ResolveNested(UReward* Reward, FRewardQuery& Query) {
    if (Reward) Reward->Resolve(Query);
}

bool IsCollectable(const FRewardQuery& Query, FName CharacterName) {
    return Query.Characters->GetCharacterBaseStats(CharacterName).IsCollectable();
}

/// For the entries of character and shard tables.
template <class TEntry>
bool AdmitsCharacterEntry(const FRewardQuery& Query, const TEntry& Entry) {
    // The name is tested before the lookup, so an entry without a character never reaches the
    // library.
    return Query.Admits(Entry.Chance) && !Entry.CharacterName.IsNone() &&
           Query.Characters->GetCharacterBaseStats(Entry.CharacterName).Enabled;
}

/// The character that the gear belongs to; null for gear without a definition.
const FCharacterBaseStats* FindOwner(const FRewardQuery& Query, FName GearName) {
    const UGearBaseStats* Gear = Query.Gear->FindGearBaseStats(GearName);
    return Gear ? &Query.Characters->GetCharacterBaseStats(Gear->characterName) : nullptr;
}

// An empty table doesn't qualify, since nothing could be drawn from it. Amounts of 2 and 0 at a
// chance of 0.5 each fail because of the 0; if the 0 has no chance at all, it is ignored.
bool NeverDrawsNothing(const FAmountChanceTable& Table) {
    return !Table.PossibleAmounts.empty() &&
           std::ranges::none_of(Table.PossibleAmounts,
                                [](const FAmountChance& Entry) { return Entry.Chance > 0.0f && Entry.Amount <= 0; });
}

}  // namespace

void UReward_RandomCharacter::Resolve(FRewardQuery& Query) {
    for (const FLootTableCharacterEntry& Entry : PossibleCharacters.PossibleCharacters) {
        if (AdmitsCharacterEntry(Query, Entry)) AddCharacter(Query, Entry.CharacterName);
    }
}

// Asks only if the chances miss 1.0 by more than the tolerance. On a no the table keeps its
// chances, and the function doesn't report that to the caller.
void UReward_RandomCharacter::PreSave(const std::function<bool(const FString&, const FString&)>& AskYesNo) {
    constexpr float Tolerance = 1e-8f;
    if (std::abs(1.0f - PossibleCharacters.SumChances()) <= Tolerance) return;
    if (AskYesNo("Chances don't add up to 1.0",
                 "Random character chances don't add up to one. Do you want to automatically balance them?\n")) {
        PossibleCharacters.Balance();
    }
}

void UReward_RandomCharacterTier::Resolve(FRewardQuery& Query) {
    // The character is picked at random from the tier, so none is certain, not even if the tier
    // holds just one.
    if (Query.bGuaranteedOnly) return;
    for (const FCharacterBaseStats& Character : Query.Characters->GetAllCharacterBaseStats()) {
        if (Character.CharacterTier == Tier && Character.IsCollectable()) AddCharacter(Query, Character.uniqueKey);
    }
}

// Doesn't look at bGuaranteedOnly: every collectable character in the list counts as certain.
void UReward_CharacterList::Resolve(FRewardQuery& Query) {
    for (const FName CharacterName : CharacterNames) {
        if (IsCollectable(Query, CharacterName)) AddCharacter(Query, CharacterName);
    }
}

void UReward_GearForCharacter::Resolve(FRewardQuery& Query) {
    // Which piece the character gets is open, so the guaranteed query stays empty. The same goes
    // for a character who can't be collected.
    if (Query.bGuaranteedOnly || !IsCollectable(Query, CharacterName)) return;
    for (const UGearBaseStats* Gear : Query.Gear->GetAllGearBaseStats()) {
        if (Gear && Gear->characterName == CharacterName) AddGear(Query, Gear->uniqueKey);
    }
}

void UReward_RandomGear::Resolve(FRewardQuery& Query) {
    for (const FLootTableGearEntry& Entry : ChanceTable.PossibleGear) {
        if (!Query.Admits(Entry.Chance) || Entry.GearName.IsNone()) continue;
        // The owner matters only for the guaranteed query; the possible rewards list the gear
        // without looking up its definition.
        if (Query.bGuaranteedOnly) {
            const FCharacterBaseStats* Owner = FindOwner(Query, Entry.GearName);
            if (!Owner || !Owner->IsCollectable()) continue;
        }
        AddGear(Query, Entry.GearName);
    }
}

void UReward_RandomGearRarity::Resolve(FRewardQuery& Query) {
    if (Query.bGuaranteedOnly) return;
    for (const UGearBaseStats* Gear : Query.Gear->GetAllGearBaseStats()) {
        // ChanceToPick is read by rarity, so a rarity without a chance above zero removes all of
        // its gear from the result.
        if (Gear && ValueAt(ChanceToPick, Gear->rarity) > 0.0f && IsCollectable(Query, Gear->characterName)) {
            AddGear(Query, Gear->uniqueKey);
        }
    }
}

void UReward_ChanceGearList::Resolve(FRewardQuery& Query) {
    for (const FLootTableGearEntry& Entry : Gear) {
        if (!Query.Admits(Entry.Chance) || Entry.GearName.IsNone()) continue;
        const FCharacterBaseStats* Owner = FindOwner(Query, Entry.GearName);
        // Here the owner must be enabled in both kinds of query, whereas UReward_RandomGear asks
        // for a collectable owner and only for guaranteed rewards.
        if (Owner && Owner->Enabled) AddGear(Query, Entry.GearName);
    }
}

// Each admitted entry gives one shard reward that names the character; the number of shards is
// left undecided.
void UReward_RandomShards::Resolve(FRewardQuery& Query) {
    for (const FShardChanceEntry& Entry : PossibleShardRewards.PossibleShardRewards) {
        if (!AdmitsCharacterEntry(Query, Entry)) continue;
        UReward_FixedShards& Shards = Add<UReward_FixedShards>(Query);
        Shards.CharacterName = Entry.CharacterName;
        Shards.Amount = UndecidedRewardAmount;
    }
}

void UReward_RandomCurrency::Resolve(FRewardQuery& Query) {
    const auto CanPay = [](const FAmountChance& Entry) { return Entry.Chance > 0.0f && Entry.Amount > 0; };
    // One paying entry makes the currency possible, but a single entry that can pay nothing makes
    // it uncertain. With 100 at a chance of 0.7 and 0 at 0.3, it is listed as possible and not as
    // guaranteed.
    if (Query.bGuaranteedOnly ? NeverDrawsNothing(PossibleAmounts)
                              : std::ranges::any_of(PossibleAmounts.PossibleAmounts, CanPay)) {
        AddCurrency(Query, Type);
    }
}

void UReward_RandomCurrencyRange::Resolve(FRewardQuery& Query) {
    if (Type != ECurrencyType::Invalid && Query.AdmitsRange(MinAmount, MaxAmount)) AddCurrency(Query, Type);
}

// Gives one reward for the whole stack. It goes straight into Found without a call to its own
// Resolve, so a random Class stays as it is and isn't spread over the classes.
void UReward_MultipleCharacterXPConsumablesRandomRange::Resolve(FRewardQuery& Query) {
    if (!Query.AdmitsRange(MinQuantity, MaxQuantity)) return;
    auto& Consumables = Add<UReward_MultipleCharacterXPConsumables>(Query);
    Consumables.Amount = Amount;
    Consumables.Class = Class;
    Consumables.Quantity = UndecidedRewardAmount;
}

// Every reward in the list is given, so the query passes on unchanged and each entry decides for
// itself what is possible or certain.
void UReward_RewardList::Resolve(FRewardQuery& Query) {
    for (UReward* Reward : Rewards) ResolveNested(Reward, Query);
}

void UReward_LootTable::Resolve(FRewardQuery& Query) {
    // An unknown table name adds nothing. Tables that refer to each other in a circle are stopped
    // by the list of open tables in ULootTableLibrary::Resolve.
    if (const FLootTable* Table = Query.LootTables->FindLootTable(LootTableName))
        ULootTableLibrary::Resolve(*Table, Query);
}

void UReward_RandomRewardList::Resolve(FRewardQuery& Query) {
    const auto CanDraw = [](const FAmountChance& Entry) { return Entry.Chance >= 0.0f && Entry.Amount > 0; };
    const bool bDraws = Query.bGuaranteedOnly ? NeverDrawsNothing(NumItemsToDraw)
                                              : std::ranges::any_of(NumItemsToDraw.PossibleAmounts, CanDraw);
    // NumItemsToDraw decides only whether anything is drawn at all. The number itself doesn't
    // limit the result: if two of five rewards are drawn, all five may still be listed as
    // possible.
    if (!bDraws) return;
    for (const FLootTableRewardChanceEntry& Entry : PossibleRewards.PossibleRewards) {
        if (Query.Admits(Entry.Chance)) ResolveNested(Entry.Reward, Query);
    }
}

// The nested reward is resolved once, whatever the range, so the result doesn't show how many
// times it may be given.
void UReward_RandomQuantityReward::Resolve(FRewardQuery& Query) {
    if (Query.AdmitsRange(MinQuantity, MaxQuantity)) ResolveNested(Reward, Query);
}

// Only this reward's own chance is tested here. Nested rewards test theirs separately, and the
// chances aren't multiplied along the way.
void UReward_ChanceReward::Resolve(FRewardQuery& Query) {
    if (Query.Admits(Chance)) ResolveNested(Reward, Query);
}
