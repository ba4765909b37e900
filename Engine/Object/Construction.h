#pragma once

#include "Core/Name.h"

class UClass;
class UObject;

/// Hands an object's identity to the `UObject` constructor, so that no subclass has to pass it along.
class FConstruction {
public:
    struct FIdentity {
        UClass* Class = nullptr;
        UObject* Outer = nullptr;
        FName Name;
        bool bDefaultObject = false;
    };

    explicit FConstruction(const FIdentity& Identity) { Pending() = Identity; }
    ~FConstruction() { Pending() = {}; }

    static FIdentity Take() { return std::exchange(Pending(), {}); }

private:
    static FIdentity& Pending() {
        static FIdentity Identity;
        return Identity;
    }
};
