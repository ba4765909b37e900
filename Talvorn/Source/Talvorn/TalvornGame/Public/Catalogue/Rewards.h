#pragma once

#include "GameEnums.h"
#include "Object/Object.h"

class UCharacterLibrary;
class UGearLibrary;
class ULootTableLibrary;
class UResolvedReward;

using FResolvedRewards = std::vector<TObjectPtr<UResolvedReward>>;

/// The amount or quantity of a previewed reward that is decided only when the reward is granted.
inline constexpr int32 UndecidedRewardAmount = -1;

struct FCurrencyReward {
    DECLARE_STRUCT(FCurrencyReward)
    ECurrencyType CurrencyType = ECurrencyType::Invalid;
    int32 Amount = 0;
};

/// One question put to a reward and to everything nested in it: what can it give, or what does it surely give?
struct FRewardQuery {
    const UCharacterLibrary* Characters = nullptr;
    const UGearLibrary* Gear = nullptr;
    const ULootTableLibrary* LootTables = nullptr;
    bool bGuaranteedOnly = false;

    FResolvedRewards Found;
    /// The loot tables being expanded, outermost first; downloaded tables may name each other in a circle.
    std::vector<FName> OpenLootTables;

    /// Whether something with this chance belongs in the answer.
    bool Admits(float Chance) const { return bGuaranteedOnly ? Chance >= 1.0f : Chance > 0.0f; }

    /// Whether a count drawn from this range belongs in the answer.
    bool AdmitsRange(int32 Min, int32 Max) const { return (bGuaranteedOnly ? Min : Max) > 0; }
};

/// What a battle, chest, offer or message gives. The back end rolls every chance; these objects only let the menus
/// show what a source can give and what it surely gives.
class UReward : public UObject {
    DECLARE_CLASS(UReward, UObject)
public:
    FResolvedRewards GetPossibleRewards(const UCharacterLibrary* Characters, const UGearLibrary* Gear,
                                        const ULootTableLibrary* LootTables);
    FResolvedRewards GetGuaranteedRewards(const UCharacterLibrary* Characters, const UGearLibrary* Gear,
                                          const ULootTableLibrary* LootTables);

    /// Adds this reward's answer to the query.
    virtual void Resolve(FRewardQuery&) {}

    /// A short text for developers; the class name unless the reward is a concrete one.
    virtual FString GetDescription() const;
};

/// A concrete reward, which a card can show.
class UResolvedReward : public UReward {
    DECLARE_CLASS(UResolvedReward, UReward)
public:
    void Resolve(FRewardQuery& Query) override;
};

class UReward_Character : public UResolvedReward {
    DECLARE_CLASS(UReward_Character, UResolvedReward)
public:
    FString GetDescription() const override;

    FName CharacterName;
};

class UReward_Gear : public UResolvedReward {
    DECLARE_CLASS(UReward_Gear, UResolvedReward)
public:
    FString GetDescription() const override;

    FName GearName;
};

class UReward_FixedCurrency : public UResolvedReward {
    DECLARE_CLASS(UReward_FixedCurrency, UResolvedReward)
public:
    FString GetDescription() const override;

    FCurrencyReward CurrencyReward;
};

class UReward_FixedShards : public UResolvedReward {
    DECLARE_CLASS(UReward_FixedShards, UResolvedReward)
public:
    FString GetDescription() const override;

    FName CharacterName;
    int32 Amount = 1;
};

class UReward_AccountXP : public UResolvedReward {
    DECLARE_CLASS(UReward_AccountXP, UResolvedReward)
public:
    FString GetDescription() const override;

    int32 Amount = 0;
};

/// An experience consumable. With a random class it can be one of any class, and surely is none in particular.
class UReward_CharacterXPConsumable : public UResolvedReward {
    DECLARE_CLASS(UReward_CharacterXPConsumable, UResolvedReward)
public:
    void Resolve(FRewardQuery& Query) override;
    FString GetDescription() const override;

    EXPCurrencyAmount Amount = EXPCurrencyAmount::ExtraSmall;
    ECharacterCardClasses Class = ECharacterCardClasses::Agility;
};

class UReward_MultipleCharacterXPConsumables : public UReward_CharacterXPConsumable {
    DECLARE_CLASS(UReward_MultipleCharacterXPConsumables, UReward_CharacterXPConsumable)
public:
    int32 Quantity = 1;
};
