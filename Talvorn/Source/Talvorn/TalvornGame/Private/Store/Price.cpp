/*
 * Prices as text for the store: the base gives none, a currency price gives its plain Amount, and
 * a real-money price gives the display text it already carries.
 */
#include "Store/Price.h"

REFLECT(UPrice) {
    FUNCTIONS(GetPriceText);
}

REFLECT(UCurrencyPrice) {
    FIELDS(CurrencyType, Amount, bUseDiscountedAmount, DiscountedAmount);
}

REFLECT(UIAPPrice) {
    FIELDS(IAPKey, Consumability, DisplayPriceText);
}

FText UPrice::GetPriceText() const {
    return {};
}

// Sets only currency and amount; the discount fields keep their defaults.
UCurrencyPrice* UCurrencyPrice::Create(ECurrencyType CurrencyType, int32 Amount) {
    UCurrencyPrice* Price = NewObject<UCurrencyPrice>();
    Price->CurrencyType = CurrencyType;
    Price->Amount = Amount;
    return Price;
}

FText UCurrencyPrice::GetPriceText() const {
    return FText::AsNumber(Amount);
}

FText UIAPPrice::GetPriceText() const {
    return DisplayPriceText;
}
