#include "Profile/PlayerAccountManager.h"

REFLECT(UPlayerAccountManager) {}

void UPlayerAccountManager::Initialize() {
    NOT_BUILT_YET("UPlayerAccountManager");
}

void UPlayerAccountManager::Logout() {
    NOT_BUILT_YET("UPlayerAccountManager");
}

void UPlayerAccountManager::UnbindProfileManagers() {
    NOT_BUILT_YET("UPlayerAccountManager");
}

UPlayerProfile* UPlayerAccountManager::GetPlayerProfile() const {
    NOT_BUILT_YET("UPlayerAccountManager");
    return {};
}
