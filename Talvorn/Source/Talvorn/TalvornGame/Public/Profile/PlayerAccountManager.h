#pragma once

#include "Object/Object.h"

class UPlayerProfile;
struct FOnLoginResponse;

/// The login state and the signed-in account.
class UPlayerAccountManager : public UObject {
    DECLARE_CLASS(UPlayerAccountManager, UObject)
public:
    void Initialize();
    /// With the stored device id, or else this device's.
    void LoginWithThisDevice();
    void Logout();
    void UnbindProfileManagers();
    UPlayerProfile* GetPlayerProfile() const;

    TEvent<const FOnLoginResponse&> OnLoginSucceeded;
    TEvent<UPlayerProfile*> OnProfileUpdated;
};
