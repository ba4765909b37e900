#pragma once

#include "Object/Object.h"

struct FCharacterRecord;

/// The arena: its seasons, opponents and pips.
class UArenaManager : public UObject {
    DECLARE_CLASS(UArenaManager, UObject)
public:
    int32 GetCharacterPipCount(const FCharacterRecord& Record) const;
};
