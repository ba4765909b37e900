#pragma once

#include "Object/Object.h"

/// An object whose reflected fields can be kept in a save slot.
class USaveGame : public UObject {
    DECLARE_CLASS(USaveGame, UObject)
public:
    bool SaveToSlot(std::string_view Slot) const;
    /// Writes the slot on a thread of its own; loading a slot waits for it.
    void SaveToSlotInBackground(std::string_view Slot) const;
    /// Null for a slot that is missing or damaged.
    static USaveGame* LoadFromSlot(std::string_view Slot);
};
