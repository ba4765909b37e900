#pragma once

#include "OnlineData/StoryMenuData.h"
#include "UI/Framework/MenuBase.h"

class UPanelWidget;
class UStoryNode;
class UStoryTab;

/// The chapters of the story as tabs, and the chosen chapter's movies and battles. It runs on sample chapters of its
/// own, which the data service hands back as if they came from the back end.
class UStoryMenu : public UMenuBase {
    DECLARE_CLASS(UStoryMenu, UMenuBase)
public:
    void TabClicked(UStoryTab* Tab);
    /// Shows the nodes of that chapter, counted from 0.
    void UpdateNodes(int32 chapterNum);
    /// A movie shows that movies cannot be played; a battle opens the pre-fight menu, locked or not.
    void NodeClicked(UStoryNode* Node);

    TSubclassOf<UStoryTab> TabBlueprint;
    TSubclassOf<UStoryNode> NodeBlueprint;
    TObjectPtr<UPanelWidget> mTabList;
    TObjectPtr<UPanelWidget> mNodeList;
    int32 currentTabIndex = 0;

    /// Three chapters of eight nodes, movies and battles in turn; only the first two nodes of the first are open.
    static std::vector<FStoryChapter> MakeSampleChapters();

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void PostAddedToViewport() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;

private:
    const FStoryNode* FindNode(int32 Chapter, int32 Index) const;

    std::vector<FStoryChapter> mData;
};
