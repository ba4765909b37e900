#pragma once

#include "Object/Object.h"

class APlayerController;

/// The base of developer commands: the console reaches a subclass's reflected functions by name.
class UCheatManager : public UObject {
    DECLARE_CLASS(UCheatManager, UObject)
public:
    APlayerController* GetPlayerController() const;
    /// Sets the world's time dilation.
    void Slomo(float TimeDilation);
};
