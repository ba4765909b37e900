#include "Progression/ArenaManager.h"

REFLECT(UArenaManager) {}

int32 UArenaManager::GetCharacterPipCount(const FCharacterRecord&) const {
    NOT_BUILT_YET("UArenaManager");
    return {};
}
