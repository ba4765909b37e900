#pragma once

#include <memory>
#include <variant>

#include "Profile/Records/BattleRecords.h"
#include "UI/Framework/MenuTypes.h"

/// A node of the story that plays a movie.
struct FStoryMovie {
    FString MovieName;
};

/// One step of a chapter: a movie or a battle.
struct FStoryNode {
    FName Name;
    bool bUnlocked = false;
    std::variant<FStoryMovie, FBattleData> Content;
};

struct FStoryChapter {
    bool bUnlocked = false;
    std::vector<std::shared_ptr<const FStoryNode>> Nodes;
};

class UStoryMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UStoryMenuCachedState, UMenuCachedState)
public:
    int32 selectedTabIndex = 0;
    int32 selectedNodeIndex = 0;
};
