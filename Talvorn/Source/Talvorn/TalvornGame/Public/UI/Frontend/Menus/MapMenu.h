#pragma once

#include "OnlineData/StoryMenuData.h"
#include "UI/Framework/MenuBase.h"

class UButton;
class UHorizontalBox;
class UImage;
class UMapNode;
class UTextBlock;
class UTexture2D;

/// A mission's battles as a row of nodes; a node shows its opponents, and Continue opens the pre-fight menu. It asks
/// for no data of its own: its script adds the nodes. The chapter menu opens it, always with its cached state.
class UMapMenu : public UMenuBase {
    DECLARE_CLASS(UMapMenu, UMenuBase)
public:
    void SetReferences(UButton* continueButton, UHorizontalBox* nodeList, UWidget* infoPanel,
                       const std::vector<UTextBlock*>& opponentNames, const std::vector<UImage*>& opponentPictures);
    /// A progression state of 0 is a locked node.
    void AddNode(int32 progressionState);
    void NodeClicked(UMapNode* clickedNode);
    /// Writes the names into as many name blocks as there are of both, and clears as many pictures.
    void UpdateInfo(const std::vector<FName>& opponentNames);
    /// No portraits are drawn here: always null.
    UTexture2D* GetCharacterImage(FName characterName);
    void ContinueBtnClicked();

    TSubclassOf<UMapNode> MapNodeBlueprint;
    FName selectedBattleName;
    TObjectPtr<UButton> mContinueButton;
    TObjectPtr<UWidget> mInfoPanel;
    TObjectPtr<UHorizontalBox> mNodeList;
    std::vector<TObjectPtr<UTextBlock>> mOpponentNames;
    std::vector<TObjectPtr<UImage>> mOpponentPictures;
    FMapMenuData mMapMenuData;

    void PostAddedToViewport() override;

protected:
    void LoadMenuData() override {}
};
