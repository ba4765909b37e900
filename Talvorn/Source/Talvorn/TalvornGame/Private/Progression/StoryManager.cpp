/*
 * Registers the story mode records and the story manager's own fields for reflection, down to the
 * chapter and battle progress nested in them, and ties the manager to the "Engine" config.
 */
#include "Progression/StoryManager.h"

REFLECT(FStoryRepeatableBattleProgression) {
    FIELDS(battleName, completionCount, lastCompletionTime);
}
REFLECT(FStoryChapterProgressionData) {
    FIELDS(chapterName, currentBattleIndex, completed, completionTime, repeatableBattleProgressionDatas);
}
REFLECT(FStoryModeProgressionData) {
    FIELDS(lastRetryUpdateTime, chapterProgressionDatas);
}
REFLECT(FStoryBattleInfo) {
    FIELDS(ChapterName, BattleName, BattleIdx);
}

REFLECT(UStoryManager) {
    CONFIG("Engine");
    FIELDS(StoryModeData, CachedProgressionData, StoryModeProgressionData, CachedCurrentStoryBattleInfo);
}
