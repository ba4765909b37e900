#include "OnlineData/LobbyManager.h"

REFLECT(ULobbyManager) {
    FIELDS(OnLobbyReady);
}

void ULobbyManager::Initialize() {
    NOT_BUILT_YET("ULobbyManager");
}

void ULobbyManager::LeaveAllLobbies() {
    NOT_BUILT_YET("ULobbyManager");
}

void ULobbyManager::LeaveAllLobbySessions() {
    NOT_BUILT_YET("ULobbyManager");
}

void ULobbyManager::Reset() {
    NOT_BUILT_YET("ULobbyManager");
}
