#pragma once

#include "Object/Object.h"

/// The chat lobbies.
class ULobbyManager : public UObject {
    DECLARE_CLASS(ULobbyManager, UObject)
public:
    void Initialize();
    void LeaveAllLobbies();
    void LeaveAllLobbySessions();
    void Reset();

    TEvent<> OnLobbyReady;
};
