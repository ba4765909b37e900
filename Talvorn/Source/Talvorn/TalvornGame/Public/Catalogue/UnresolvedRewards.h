#pragma once

#include "Catalogue/Rewards.h"
#include "Profile/Records/ChanceTables.h"

/// A reward that stands for a random pick, a chance, a list or a loot table.
class UUnResolvedReward : public UReward {
    DECLARE_CLASS(UUnResolvedReward, UReward)
};

/// One character drawn from a table.
class UReward_RandomCharacter : public UUnResolvedReward {
    DECLARE_CLASS(UReward_RandomCharacter, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    /// For content tools, before they save the reward: offers to balance chances that do not add up to one.
    void PreSave(const std::function<bool(const FString& Title, const FString& Question)>& AskYesNo);

    FCharacterChanceTable PossibleCharacters;
};

/// Any collectable character of a tier.
class UReward_RandomCharacterTier : public UUnResolvedReward {
    DECLARE_CLASS(UReward_RandomCharacterTier, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    ECharacterCardTiers Tier = ECharacterCardTiers::Silver;
};

/// Every collectable character of a list.
class UReward_CharacterList : public UUnResolvedReward {
    DECLARE_CLASS(UReward_CharacterList, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    std::vector<FName> CharacterNames;
};

/// Any piece of one character's gear.
class UReward_GearForCharacter : public UUnResolvedReward {
    DECLARE_CLASS(UReward_GearForCharacter, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    FName CharacterName;
};

/// One piece of gear drawn from a table.
class UReward_RandomGear : public UUnResolvedReward {
    DECLARE_CLASS(UReward_RandomGear, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    FGearChanceTable ChanceTable;
};

/// Any piece of gear of a drawn rarity.
class UReward_RandomGearRarity : public UUnResolvedReward {
    DECLARE_CLASS(UReward_RandomGearRarity, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    /// By EGearRarity.
    std::array<float, 4> ChanceToPick{};
};

/// Pieces of gear that each have a chance of their own.
class UReward_ChanceGearList : public UUnResolvedReward {
    DECLARE_CLASS(UReward_ChanceGearList, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    std::vector<FLootTableGearEntry> Gear;
};

/// Shards of one character drawn from a table.
class UReward_RandomShards : public UUnResolvedReward {
    DECLARE_CLASS(UReward_RandomShards, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    FShardChanceTable PossibleShardRewards;
};

/// An amount of currency drawn from a table.
class UReward_RandomCurrency : public UUnResolvedReward {
    DECLARE_CLASS(UReward_RandomCurrency, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    ECurrencyType Type = ECurrencyType::Invalid;
    FAmountChanceTable PossibleAmounts;
};

/// An amount of currency drawn from a range.
class UReward_RandomCurrencyRange : public UUnResolvedReward {
    DECLARE_CLASS(UReward_RandomCurrencyRange, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    ECurrencyType Type = ECurrencyType::Invalid;
    int32 MinAmount = 0;
    int32 MaxAmount = 0;
};

/// A number of experience consumables drawn from a range.
class UReward_MultipleCharacterXPConsumablesRandomRange : public UUnResolvedReward {
    DECLARE_CLASS(UReward_MultipleCharacterXPConsumablesRandomRange, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    EXPCurrencyAmount Amount = EXPCurrencyAmount::ExtraSmall;
    ECharacterCardClasses Class = ECharacterCardClasses::Agility;
    int32 MinQuantity = 0;
    int32 MaxQuantity = 3;
};

/// Every reward of a list.
class UReward_RewardList : public UUnResolvedReward {
    DECLARE_CLASS(UReward_RewardList, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    std::vector<TObjectPtr<UReward>> Rewards;
};

/// Whatever a loot table gives.
class UReward_LootTable : public UUnResolvedReward {
    DECLARE_CLASS(UReward_LootTable, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    FName LootTableName;
};

/// A drawn number of draws from a table of rewards.
class UReward_RandomRewardList : public UUnResolvedReward {
    DECLARE_CLASS(UReward_RandomRewardList, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    FAmountChanceTable NumItemsToDraw;
    FLootTableRewardChanceTable PossibleRewards;
};

/// One reward, a drawn number of times.
class UReward_RandomQuantityReward : public UUnResolvedReward {
    DECLARE_CLASS(UReward_RandomQuantityReward, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    TObjectPtr<UReward> Reward;
    int32 MinQuantity = 0;
    int32 MaxQuantity = 1;
};

/// One reward, or nothing.
class UReward_ChanceReward : public UUnResolvedReward {
    DECLARE_CLASS(UReward_ChanceReward, UUnResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;

    float Chance = 0.5f;
    TObjectPtr<UReward> Reward;
};
