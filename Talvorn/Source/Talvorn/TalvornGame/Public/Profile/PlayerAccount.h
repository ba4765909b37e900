#pragma once

#include "OrvexModels.h"

class UBaseProfile;

/// The signed-in account. Its outer is the account manager.
class UPlayerAccount : public UOrvexAccount {
    DECLARE_CLASS(UPlayerAccount, UOrvexAccount)
public:
    /// For the player's own eyes. It shows the device id, which signs in to the account, so it must not be logged.
    FString GetAccountInfoText() const;
    /// The device UUID alone signs in to the account, so screens show only its end.
    static constexpr size_t ShownUUIDLength = 4;
    FString GetShownUUID() const;
    UBaseProfile* GetBaseProfile() const;
    /// Empty when no account of another environment is linked.
    FString GetFirstExternalAccountId() const;
};

/// The device id that this installation signs in with; empty when none is stored.
FString GetStoredDeviceUUID();
void SetStoredDeviceUUID(const FString& UUID);
