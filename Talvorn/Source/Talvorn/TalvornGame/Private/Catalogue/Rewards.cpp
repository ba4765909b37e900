/*
 * Registers the concrete rewards, describes them as text and starts the queries that turn a reward
 * into a list of results. Both queries call the virtual Resolve, which adds to Query.Found. A
 * resolved reward adds itself, except that an XP consumable of a random class is spread over the
 * classes it may turn out to be.
 */
#include "Catalogue/Rewards.h"

REFLECT(FCurrencyReward) {
    FIELDS(CurrencyType, Amount);
}

REFLECT(UReward) {
    ABSTRACT();
}

REFLECT(UResolvedReward) {
    ABSTRACT();
}

REFLECT(UReward_Character) {
    FIELDS(CharacterName);
}

REFLECT(UReward_Gear) {
    FIELDS(GearName);
}

REFLECT(UReward_FixedCurrency) {
    FIELDS(CurrencyReward);
}

REFLECT(UReward_FixedShards) {
    FIELDS(CharacterName, Amount);
}

REFLECT(UReward_AccountXP) {
    FIELDS(Amount);
}

REFLECT(UReward_CharacterXPConsumable) {
    FIELDS(Amount, Class);
}

REFLECT(UReward_MultipleCharacterXPConsumables) {
    FIELDS(Quantity);
}

FResolvedRewards UReward::GetPossibleRewards(const UCharacterLibrary* Characters, const UGearLibrary* Gear,
                                             const ULootTableLibrary* LootTables) {
    FRewardQuery Query{Characters, Gear, LootTables};
    Resolve(Query);
    return Query.Found;
}

FResolvedRewards UReward::GetGuaranteedRewards(const UCharacterLibrary* Characters, const UGearLibrary* Gear,
                                               const ULootTableLibrary* LootTables) {
    FRewardQuery Query{.Characters = Characters, .Gear = Gear, .LootTables = LootTables, .bGuaranteedOnly = true};
    Resolve(Query);
    return Query.Found;
}

// The class name stands in for rewards that don't override this.
FString UReward::GetDescription() const {
    return GetClass()->GetName();
}

// Adds the reward itself and not a copy, so whoever changes an entry of the result changes the
// source as well.
void UResolvedReward::Resolve(FRewardQuery& Query) {
    Query.Found.push_back(this);
}

FString UReward_Character::GetDescription() const {
    return fmt::format("Character: {}", CharacterName);
}

FString UReward_Gear::GetDescription() const {
    return fmt::format("Gear: {}", GearName);
}

FString UReward_FixedCurrency::GetDescription() const {
    return fmt::format("{}: {}", EnumName(CurrencyReward.CurrencyType), CurrencyReward.Amount);
}

FString UReward_FixedShards::GetDescription() const {
    return fmt::format("{} {} shards", Amount, CharacterName);
}

FString UReward_AccountXP::GetDescription() const {
    return fmt::format("Account XP: {}", Amount);
}

FString UReward_CharacterXPConsumable::GetDescription() const {
    return fmt::format("XP Consumable: {} - {}", EnumName(Amount), EnumName(Class));
}

void UReward_CharacterXPConsumable::Resolve(FRewardQuery& Query) {
    using enum ECharacterCardClasses;
    if (Class != Random && Class != RandomSameType) return Super::Resolve(Query);
    // No single class is certain, so a random one contributes nothing to the guaranteed rewards.
    if (Query.bGuaranteedOnly) return;

    // The classes are listed by hand: a new one appears among the possible rewards only after it
    // is added here.
    for (const ECharacterCardClasses Candidate : {Agility, Magic, Ultrakin, Might, Tech, None}) {
        // Setting Class on this object would turn the random reward into a fixed one for later
        // queries, so each candidate gets its own copy.
        UReward_CharacterXPConsumable* Copy = DuplicateObject(this, nullptr);
        Copy->Class = Candidate;
        Query.Found.push_back(Copy);
    }
}
