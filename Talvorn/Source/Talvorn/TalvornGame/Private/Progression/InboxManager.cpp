#include "Progression/InboxManager.h"

REFLECT(UInboxManager) {}

void UInboxManager::Initialize() {
    NOT_BUILT_YET("UInboxManager");
}

void UInboxManager::Deinitialize() {
    NOT_BUILT_YET("UInboxManager");
}

int32 UInboxManager::GetNumNewMessages() const {
    NOT_BUILT_YET("UInboxManager");
    return 0;
}
