#pragma once

#include "OnlineData/StoryMenuData.h"
#include "UI/ComboBox.h"
#include "UI/Framework/MenuBase.h"

class UPanelWidget;

/// The story's chapters with a choice of difficulty; a mission of a chapter opens the map menu. It asks for no data
/// of its own: its script, or a refresh, hands it the chapters. No button leads to it.
class UChapterMenu : public UMenuBase {
    DECLARE_CLASS(UChapterMenu, UMenuBase)
public:
    void SetReferences(UPanelWidget* chapterList, UComboBoxString* difficultySelector);
    void OnDifficultyChanged(const FString& SelectedItem, ESelectInfo SelectionType);
    /// Makes no widget: the script's own chapter buttons stand for the chapters.
    void AddChapterButton(FName chapterName, const std::vector<FBattleDefinition>& battles, int32 progressionState);
    /// Opens the map of that mission at the selected difficulty.
    void MissionButtonClicked(FName chapterName, FName missionName);
    /// Three help popups in turn, and an empty one.
    void HelpClicked();
    void OnPopupResponseOK();
    void OnPopupYesClicked();
    void UpdateDifficultyStates();
    void OnDataRefreshComplete(const FChapterMenuData& chapterMenuData, bool bSuccess);

    /// For the script; the menu itself never raises it.
    SCRIPT_EVENT(CreateChapterButtonBP, void(FName chapterName, std::vector<FName> missionNames));

    TSubclassOf<UUserWidget> ChapterButtonBlueprint;
    TObjectPtr<UPanelWidget> mChapterList;
    FChapterMenuData mChapterMenuData;
    TObjectPtr<UComboBoxString> mDifficultySelector;

    void PostAddedToViewport() override;

protected:
    void LoadMenuData() override {}

private:
    /// The chapters by name, each handed to AddChapterButton.
    void ListChapters();
};
