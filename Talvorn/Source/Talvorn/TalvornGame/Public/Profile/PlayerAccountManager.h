#pragma once

#include "Object/Object.h"

class UPlayerProfile;
struct FOnLoginResponse;

/// The login state and the signed-in account.
class UPlayerAccountManager : public UObject {
    DECLARE_CLASS(UPlayerAccountManager, UObject)
public:
    void Initialize();
    void Logout();
    void UnbindProfileManagers();
    UPlayerProfile* GetPlayerProfile() const;

    TEvent<const FOnLoginResponse&> OnLoginSucceeded;
    TEvent<UPlayerProfile*> OnProfileUpdated;
};
