/*
 * Plain records nest story progress by value, from the mode to its chapters to each chapter's
 * repeatable battles, and the manager only holds them, with no methods of its own to fill or check
 * them.
 */
#pragma once

#include "Profile/Records/ModeRecords.h"

struct FStoryRepeatableBattleProgression {
    DECLARE_STRUCT(FStoryRepeatableBattleProgression)
    FName battleName;
    int32 completionCount = 0;
    FDateTime lastCompletionTime;
};

struct FStoryChapterProgressionData {
    DECLARE_STRUCT(FStoryChapterProgressionData)
    FName chapterName;
    int32 currentBattleIndex = 0;
    bool completed = false;
    FDateTime completionTime;
    std::vector<FStoryRepeatableBattleProgression> repeatableBattleProgressionDatas;
};

struct FStoryModeProgressionData {
    DECLARE_STRUCT(FStoryModeProgressionData)
    FDateTime lastRetryUpdateTime;
    // Nothing here keeps the entries unique or sorted, so a search by chapterName must allow for a
    // missing or repeated chapter.
    std::vector<FStoryChapterProgressionData> chapterProgressionDatas;
};

struct FStoryBattleInfo {
    DECLARE_STRUCT(FStoryBattleInfo)
    FName ChapterName;
    FName BattleName;
    // Zero is also the default, so the index alone can't tell a first battle from an unset record.
    int32 BattleIdx = 0;
};

/// The shape of the story mode's data. The back end keeps no story progression, so no profile makes one.
class UStoryManager : public UObject {
    DECLARE_CLASS(UStoryManager, UObject)
public:
    FStoryModeData StoryModeData;
    bool CachedProgressionData = false;
    FStoryModeProgressionData StoryModeProgressionData;
    FStoryBattleInfo CachedCurrentStoryBattleInfo;
};
