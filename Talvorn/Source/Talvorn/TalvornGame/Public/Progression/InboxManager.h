#pragma once

#include "Object/Object.h"

/// The player's messages.
class UInboxManager : public UObject {
    DECLARE_CLASS(UInboxManager, UObject)
public:
    void Initialize();
    void Deinitialize();
    int32 GetNumNewMessages() const;
};
