/*
 * Shows the story's chapters as tabs and the chosen chapter's nodes as a list, and opens the
 * pre-fight menu for a battle node. LoadMenuData fills mData, PostAddedToViewport builds the tabs
 * and picks the starting chapter, and UpdateNodes rebuilds the list when the tab changes. A
 * widget's position among its siblings doubles as its index into mData, so the children must stay
 * in the order of the data.
 */
#include "UI/Frontend/Menus/StoryMenu.h"

#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/PreFightMenuData.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/StoryWidgets.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Panels.h"

REFLECT(UStoryMenuCachedState) {
    FIELDS(selectedTabIndex, selectedNodeIndex);
}

REFLECT(UStoryMenu) {
    FIELDS(TabBlueprint, NodeBlueprint, mTabList, mNodeList, currentTabIndex);
    FUNCTIONS(TabClicked, UpdateNodes, NodeClicked);
}

namespace {

constexpr int32 NumChapters = 3;
constexpr int32 NodesPerChapter = 8;
/// The story's chapters all stand on the first campaign's chapter and its first battle.
constexpr const char* StoryChapter = "Chapter_1";
constexpr const char* StoryBattle = "C1_B1";

}  // namespace

std::vector<FStoryChapter> UStoryMenu::MakeSampleChapters() {
    std::vector<FStoryChapter> Chapters(NumChapters);
    for (int32 Chapter = 0; Chapter < NumChapters; ++Chapter) {
        Chapters[Chapter].bUnlocked = Chapter == 0;
        for (int32 Index = 0; Index < NodesPerChapter; ++Index) {
            auto Node = std::make_shared<FStoryNode>();
            // Of the 24 sample nodes, just the first two of the first chapter are open: index 0, a
            // movie, and index 1, a battle.
            Node->bUnlocked = Chapter == 0 && Index < 2;
            if (Index % 2 == 0) {
                Node->Name = "Test Movie";
                Node->Content = FStoryMovie{"LoadingScreen"};
            } else {
                Node->Name = "Test Battle";
                FBattleData Battle;
                Battle.BattleName = StoryBattle;
                Node->Content = std::move(Battle);
            }
            Chapters[Chapter].Nodes.push_back(std::move(Node));
        }
    }
    return Chapters;
}

void UStoryMenu::NativeConstruct() {
    Super::NativeConstruct();
    PostAddedToViewport();
}

void UStoryMenu::LoadMenuData() {
    GetOnlineGameData()->GetStoryMenuData(MakeSampleChapters(),
                                          {this, [this](bool bSuccess, const std::vector<FStoryChapter>& Chapters) {
                                               // A failed load keeps the chapters already held, and
                                               // the failure is still reported through
                                               // OnMenuDataReady.
                                               if (bSuccess) mData = Chapters;
                                               OnMenuDataReady(bSuccess);
                                           }});
}

void UStoryMenu::PostAddedToViewport() {
    if (mTabList) {
        // Without this, a second run of the method would add the tabs again beside the old ones
        // and shift the indices that TabClicked relies on.
        mTabList->ClearChildren();
        // Chapter numbers on the tabs start at 1 while child indices start at 0: the tab for
        // chapter 2 is child 1 and opens mData[1].
        for (int32 Chapter = 1; Chapter <= NumChapters; ++Chapter) {
            auto* Tab = CreateWidget<UStoryTab>(GetTalvornGameInstance(), TabBlueprint.Get());
            if (!Tab) continue;
            Tab->SetData({.chapterNumber = Chapter});
            Tab->ClickDelegate = {this, &ThisClass::TabClicked};
            Tab->Fill = 1;
            Tab->HAlign = EHorizontalAlignment::Center;
            Tab->VAlign = EVerticalAlignment::Center;
            mTabList->AddChild(Tab);
        }
    }
    // A cached state of this menu's own type brings back its tab; anything else starts at the
    // first chapter.
    const auto* State = Cast<UStoryMenuCachedState>(mMenuCachedState.Get());
    currentTabIndex = State ? State->selectedTabIndex : 0;
    UpdateNodes(currentTabIndex);
    Super::PostAddedToViewport();
}

void UStoryMenu::TabClicked(UStoryTab* Tab) {
    if (!mTabList || !Tab) return;
    currentTabIndex = mTabList->GetChildIndex(Tab);
    UpdateNodes(currentTabIndex);
}

// Takes a zero-based index, not the number shown on the tab. The chosen tab's button is disabled,
// which marks it and also keeps it from being tapped again.
void UStoryMenu::UpdateNodes(int32 chapterNum) {
    // The chosen chapter's tab looks chosen, as a tab bar's does, so that the tabs read as the panel's.
    for (int32 Index = 0; mTabList && Index < mTabList->GetChildrenCount(); ++Index) {
        const auto* Tab = Cast<UStoryTab>(mTabList->GetChildAt(Index));
        if (Tab && Tab->mButton) Tab->mButton->SetIsEnabled(Index != chapterNum);
    }
    if (!mNodeList) return;
    mNodeList->ClearChildren();
    const FStoryChapter* Chapter = FindAt(mData, chapterNum);
    // An index with no chapter behind it leaves the list empty, as it has been cleared by now.
    if (!Chapter) return;
    for (const auto& Node : Chapter->Nodes) {
        auto* Widget = CreateWidget<UStoryNode>(GetTalvornGameInstance(), NodeBlueprint.Get());
        if (!Widget) continue;
        Widget->SetData({.titleKey = Node->Name, .bAvailable = Node->bUnlocked ? 1u : 0u});
        Widget->ClickDelegate = {this, &ThisClass::NodeClicked};
        mNodeList->AddChild(Widget);
    }
}

// Returns a pointer borrowed from the shared pointer in mData, so it must not be kept once mData
// is loaded again. Null stands for a missing chapter or node.
const FStoryNode* UStoryMenu::FindNode(int32 Chapter, int32 Index) const {
    const FStoryChapter* Found = FindAt(mData, Chapter);
    const auto* Node = Found ? FindAt(Found->Nodes, Index) : nullptr;
    return Node ? Node->get() : nullptr;
}

void UStoryMenu::NodeClicked(UStoryNode* Node) {
    const FStoryNode* Clicked = Node && mNodeList ? FindNode(currentTabIndex, mNodeList->GetChildIndex(Node)) : nullptr;
    if (!Clicked) return;
    if (std::holds_alternative<FStoryMovie>(Clicked->Content)) {
        GetPopupManager()->ShowOKPopup(FText::FromString("INFO"),
                                       FText::FromString("Movies are not currently supported."),
                                       FText::FromString("OK"));
        return;
    }
    auto* State = NewObject<UPreFightMenuCachedState_Story>();
    State->Type = EPrefightMenuCachedStateType::Story;
    State->ChapterName = StoryChapter;
    // Movies have returned above. std::get throws if the content holds another type, so a new kind
    // of node needs its own branch before this line.
    State->BattleName = std::get<FBattleData>(Clicked->Content).BattleName;
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_PreFightMenu, State, true);
}

void UStoryMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    // Home is lit just when the tutorial wants some other menu; EMT_None and this menu both turn
    // it off.
    const bool bElsewhere = TargetMenu != EMenuType::EMT_None && TargetMenu != EMenuType::EMT_StoryMenu;
    if (UPersistentMenu* TopBar = GetMenuManager()->GetPersistentMenu())
        TopBar->SetHomeButtonTutorialCTAState(bElsewhere);
}
