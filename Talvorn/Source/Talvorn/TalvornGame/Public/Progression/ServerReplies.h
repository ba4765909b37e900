#pragma once

#include "Catalogue/Rewards.h"
#include "OrvexResponse.h"

// What the managers of every game mode hand to their callers.

/// The rewards that the back end has granted.
struct FRewardsReceipt {
    DECLARE_STRUCT(FRewardsReceipt)
    FResolvedRewards rewards;
};

using FOnOrvexResponse = FOrvexResponseDelegate;
using FOnServerCallComplete = TDelegate<void(bool bSuccess, const FOrvexResponse& Response)>;
/// On success the fight is set up, and the caller opens the map. The response is null when no call could be made.
using FOnBattleStarted = TDelegate<void(bool bSuccess, const FOrvexResponse* Response, const FString& MapName)>;

/// How the back end and the text tables name an enumeration value: "Invalid" for a number that is no value.
template <CNamedEnum E>
FString GetEnumValueName(E Value) {
    const FString& Name = EnumName(Value);
    return Name.empty() ? FString("Invalid") : Name;
}

/// The back end knows no name as the empty text.
inline FString ToWireText(FName Name) {
    return Name.IsNone() ? FString() : Name.ToString();
}
