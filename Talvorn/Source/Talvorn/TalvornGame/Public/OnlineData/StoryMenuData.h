#pragma once

#include <memory>
#include <variant>

#include "Profile/Records/BattleRecords.h"
#include "Profile/Records/ModeRecords.h"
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

/// The chapters that the chapter menu lists, as its script or a refresh hands them over.
struct FChapterMenuData {
    DECLARE_STRUCT(FChapterMenuData)
    int32 MissionCount = 0;
    std::vector<FChapter> Chapters;
};

/// The battle whose opponents the map menu's info panel lists.
struct FMapMenuData {
    DECLARE_STRUCT(FMapMenuData)
    FBattleDefinition selectedBattle;
};

class UMapMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UMapMenuCachedState, UMenuCachedState)
public:
    FName campaignName;
    FName missionName;
    uint8 difficulty = 0;
};
