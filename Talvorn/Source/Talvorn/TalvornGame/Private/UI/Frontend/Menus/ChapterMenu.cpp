/*
 * Lists the chapters and takes the player from a chosen mission to the map menu at the selected
 * difficulty. SetReferences supplies the list panel and the difficulty selector, and has to run
 * before PostAddedToViewport for the selector to get its options. Both widgets may be null. New
 * data from OnDataRefreshComplete replaces the stored chapters, and ListChapters then rebuilds the
 * list from them.
 */
#include "UI/Frontend/Menus/ChapterMenu.h"

#include "App/TalvornGameInstance.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Panels.h"

REFLECT(FChapterMenuData) {
    FIELDS(MissionCount, Chapters);
}

REFLECT(UChapterMenu) {
    FIELDS(ChapterButtonBlueprint, mChapterList, mChapterMenuData, mDifficultySelector);
    FUNCTIONS(SetReferences, OnDifficultyChanged, AddChapterButton, MissionButtonClicked, HelpClicked,
              OnPopupResponseOK, OnPopupYesClicked, UpdateDifficultyStates, OnDataRefreshComplete);
}

namespace {

constexpr int32 NumDifficulties = 3;
constexpr int32 NumHelpPopups = 3;

// Joins key and number into one text key: "Difficulty" and 2 look up "Difficulty2" in the given
// table.
FText Numbered(FName Table, std::string_view Key, int32 Number) {
    return GetGameText(Table, FName(fmt::format("{}{}", Key, Number)));
}

}  // namespace

void UChapterMenu::SetReferences(UPanelWidget* chapterList, UComboBoxString* difficultySelector) {
    mChapterList = chapterList;
    mDifficultySelector = difficultySelector;
    if (mDifficultySelector) mDifficultySelector->OnSelectionChanged.Add(this, &ThisClass::OnDifficultyChanged);
}

void UChapterMenu::OnDifficultyChanged(const FString&, ESelectInfo) {}

void UChapterMenu::PostAddedToViewport() {
    if (mDifficultySelector) {
        // The index is read before the options are cleared and set again once the new ones exist,
        // so rebuilding the texts keeps the player's choice.
        const int32 Selected = mDifficultySelector->GetSelectedIndex();
        mDifficultySelector->ClearOptions();
        for (int32 Difficulty = 0; Difficulty < NumDifficulties; ++Difficulty)
            mDifficultySelector->AddOption(Numbered("General", "Difficulty", Difficulty).ToString());
        mDifficultySelector->SetSelectedIndex(Selected);
    }
    ListChapters();
    Super::PostAddedToViewport();
}

void UChapterMenu::OnDataRefreshComplete(const FChapterMenuData& chapterMenuData, bool bSuccess) {
    // Only the chapters are taken over, not MissionCount. After a failed refresh the earlier
    // chapters stay and are listed again.
    if (bSuccess) mChapterMenuData.Chapters = chapterMenuData.Chapters;
    ListChapters();
}

void UChapterMenu::ListChapters() {
    if (mChapterList) mChapterList->ClearChildren();
    // Sorts the stored chapters in place, so mChapterMenuData keeps this order too. Names compare
    // as text, which puts "Chapter10" before "Chapter2".
    std::ranges::sort(mChapterMenuData.Chapters, {},
                      [](const FChapter& Chapter) { return Chapter.ChapterName.ToString(); });
    for (const FChapter& Chapter : mChapterMenuData.Chapters)
        AddChapterButton(Chapter.ChapterName, Chapter.BattleList, 0);
}

void UChapterMenu::AddChapterButton(FName, const std::vector<FBattleDefinition>&, int32) {}

void UChapterMenu::MissionButtonClicked(FName chapterName, FName missionName) {
    auto* State = NewObject<UMapMenuCachedState>();
    State->campaignName = chapterName;
    State->missionName = missionName;
    const int32 Selected = mDifficultySelector ? mDifficultySelector->GetSelectedIndex() : 0;
    // The selector reports -1 when nothing is selected, and a direct cast to uint8 would turn that
    // into 255. The clamp makes it difficulty 0, the same as with no selector.
    State->difficulty = static_cast<uint8>(std::max(Selected, 0));
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_MapMenu, State, true);
}

void UChapterMenu::HelpClicked() {
    UPopupManager& Popups = *GetPopupManager();
    const auto Title = [](int32 Number) { return Numbered("ErrorsAndWarnings", "PopupTestHeader", Number); };
    const auto Message = [](int32 Number) { return Numbered("ErrorsAndWarnings", "PopupTestMessage", Number); };
    Popups.ShowOKPopupWithCallback(Title(1), Message(1), {this, &ThisClass::OnPopupResponseOK});
    Popups.ShowYesNoPopup(Title(2), Message(2), {this, &ThisClass::OnPopupYesClicked});
    // These texts are numbered from 1, whereas the difficulties start at 0. The check stops the
    // build if NumHelpPopups changes without the calls around it being adapted.
    static_assert(NumHelpPopups == 3);
    Popups.ShowOKPopup(Title(3), Message(3));
    if (UPopupBase* Empty = Popups.CreatePopup(EPopupType::EPT_GenericOKPopup)) Popups.AddPopupToQueue(Empty);
}

void UChapterMenu::OnPopupResponseOK() {}

void UChapterMenu::OnPopupYesClicked() {}

void UChapterMenu::UpdateDifficultyStates() {}
