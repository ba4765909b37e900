/*
 * Runs a map screen whose nodes are added one at a time and whose info panel opens when a node is
 * clicked. A click copies the battle name out of mMapMenuData, and the continue button later packs
 * that name with the cached campaign and difficulty into the state for the pre-fight menu.
 * SetReferences has to run before PostAddedToViewport, which binds the button and resets the panel
 * and list only if those widgets are already set.
 */
#include "UI/Frontend/Menus/MapMenu.h"

#include "App/TalvornGameInstance.h"
#include "OnlineData/PreFightMenuData.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/StoryWidgets.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/TextBlock.h"

REFLECT(FMapMenuData) {
    FIELDS(selectedBattle);
}

REFLECT(UMapMenuCachedState) {
    FIELDS(campaignName, missionName, difficulty);
}

REFLECT(UMapMenu) {
    FIELDS(MapNodeBlueprint, selectedBattleName, mContinueButton, mInfoPanel, mNodeList, mOpponentNames,
           mOpponentPictures, mMapMenuData);
    FUNCTIONS(SetReferences, AddNode, NodeClicked, UpdateInfo, GetCharacterImage, ContinueBtnClicked);
}

void UMapMenu::SetReferences(UButton* continueButton, UHorizontalBox* nodeList, UWidget* infoPanel,
                             const std::vector<UTextBlock*>& opponentNames,
                             const std::vector<UImage*>& opponentPictures) {
    mContinueButton = continueButton;
    mNodeList = nodeList;
    mInfoPanel = infoPanel;
    mOpponentNames.assign(opponentNames.begin(), opponentNames.end());
    mOpponentPictures.assign(opponentPictures.begin(), opponentPictures.end());
}

void UMapMenu::PostAddedToViewport() {
    // A continue button handed over after this point would get no click handler from here.
    if (mContinueButton) mContinueButton->OnClicked.Add(this, &ThisClass::ContinueBtnClicked);
    if (mInfoPanel) mInfoPanel->SetVisibility(EVisibility::Hidden);
    // Nodes added before this call are dropped, so AddNode belongs after it.
    if (mNodeList) mNodeList->ClearChildren();
    Super::PostAddedToViewport();
}

void UMapMenu::AddNode(int32 progressionState) {
    if (!mNodeList) return;
    auto* Node = CreateWidget<UMapNode>(GetTalvornGameInstance(), MapNodeBlueprint.Get());
    if (!Node) return;
    mNodeList->AddChild(Node);
    // The node is already in the list, so its zero-based index is the count less one: the third
    // node gets 2.
    Node->FillOut(static_cast<uint32>(mNodeList->GetChildrenCount() - 1));
    Node->ClickDelegate = {this, &ThisClass::NodeClicked};
    if (progressionState == 0) Node->SetLockedStatus(true);
}

void UMapMenu::NodeClicked(UMapNode*) {
    if (mInfoPanel) mInfoPanel->SetVisibility(EVisibility::SelfHitTestInvisible);
    selectedBattleName = mMapMenuData.selectedBattle.BattleName;
    std::vector<FName> Names;
    for (const FBattleAIDefinition& Opponent : mMapMenuData.selectedBattle.AI) Names.push_back(Opponent.AICharacterID);
    UpdateInfo(Names);
}

void UMapMenu::UpdateInfo(const std::vector<FName>& opponentNames) {
    // The shorter list sets the limit: three opponents with two text blocks fill two blocks.
    for (size_t Index = 0; Index < std::min(opponentNames.size(), mOpponentNames.size()); ++Index) {
        if (mOpponentNames[Index]) mOpponentNames[Index]->SetText(FText::FromString(opponentNames[Index].ToString()));
    }
    for (size_t Index = 0; Index < std::min(opponentNames.size(), mOpponentPictures.size()); ++Index) {
        GetCharacterImage(opponentNames[Index]);
        if (mOpponentPictures[Index]) mOpponentPictures[Index]->SetBrushFromMaterial(nullptr);
    }
}

UTexture2D* UMapMenu::GetCharacterImage(FName characterName) {
    if (!characterName.IsNone()) GetUIAssetManager()->GetCharacterAssetLegend(characterName);
    return nullptr;
}

void UMapMenu::ContinueBtnClicked() {
    // The cast gives null for a missing state or one of another type, and the click then does
    // nothing.
    const auto* Map = Cast<UMapMenuCachedState>(mMenuCachedState.Get());
    if (!Map) return;
    auto* State = NewObject<UPreFightMenuCachedState_Campaign>();
    State->CampaignName = Map->campaignName;
    State->BattleName = selectedBattleName;
    State->Difficulty = static_cast<EDifficulty>(Map->difficulty);
    State->bRepeatable = false;
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_PreFightMenu, State, true);
}
