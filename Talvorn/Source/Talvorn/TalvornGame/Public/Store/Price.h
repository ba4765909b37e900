#pragma once

#include "GameEnums.h"
#include "Object/Object.h"

DECLARE_ENUM(EConsumability, EC_Consumable, EC_NonConsumable);

/// The base of every price in the game.
class UPrice : public UObject {
    DECLARE_CLASS(UPrice, UObject)
public:
    /// What a price tag shows.
    virtual FText GetPriceText() const;
};

/// A price in one of the game's currencies.
class UCurrencyPrice : public UPrice {
    DECLARE_CLASS(UCurrencyPrice, UPrice)
public:
    static UCurrencyPrice* Create(ECurrencyType CurrencyType, int32 Amount);

    /// The full amount; a discount is not shown.
    FText GetPriceText() const override;

    /// What the player pays.
    int32 GetEffectiveAmount() const { return bUseDiscountedAmount ? DiscountedAmount : Amount; }

    ECurrencyType CurrencyType = ECurrencyType::Invalid;
    int32 Amount = 0;
    bool bUseDiscountedAmount = false;
    int32 DiscountedAmount = 0;
};

/// A price in real money, paid through the platform's store.
class UIAPPrice : public UPrice {
    DECLARE_CLASS(UIAPPrice, UPrice)
public:
    FText GetPriceText() const override;

    /// The platform's product identifier, or its last part.
    FString IAPKey;
    EConsumability Consumability = EConsumability::EC_NonConsumable;
    /// Filled by the store's product query.
    FText DisplayPriceText;
};
