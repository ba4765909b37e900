/*
 * Drives the story screens' buttons: chapters that unfold their missions, missions with a lock and
 * a rating, map nodes, and tabs and nodes filled from small data structs. The chapter, mission and
 * map widgets get their parts through SetReferences, which also binds the clicks, so it must come
 * before the setters if these are to show anything. Tabs and nodes bind in NativeConstruct instead
 * and keep their data in m_Data, so data may arrive before or after construction.
 */
#include "UI/Frontend/Components/StoryWidgets.h"

#include "App/TalvornGameInstance.h"
#include "Core/Strings.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/TextBlock.h"
#include "UI/WidgetAnimation.h"

REFLECT(UChapterButton) {
    FIELDS(ClickDelegate, MissionButtonBlueprint, mButton, mTitle, mDescription, mLockContainer, mMissionContainer,
           mMissionContainerAnimation, missionsAreVisible, mName, mLocked);
    FUNCTIONS(SetReferences, SetName, SetLockedStatus, HandleMissionClick);
}

REFLECT(UStoryMissionButton) {
    FIELDS(ClickDelegate, mButton, mTitle, mLockIcon, mRatingIcons, mName, mLocked);
    FUNCTIONS(SetReferences, SetName, SetLockedStatus, SetRating);
}

REFLECT(UMapNode) {
    FIELDS(ClickDelegate, mButton, mText, mLocked);
    FUNCTIONS(SetReferences, FillOut, SetLockedStatus);
}

REFLECT(FStoryTabData) {
    FIELDS(chapterNumber);
}

REFLECT(FStoryNodeData) {
    FIELDS(titleKey, bAvailable);
}

REFLECT(UStoryTab) {
    FIELDS(ClickDelegate, mButton, mTitle);
    FUNCTIONS(SetData);
}

REFLECT(UStoryNode) {
    FIELDS(ClickDelegate, mButton, mBackground, mTitle, mLockIcon);
    FUNCTIONS(SetData);
}

namespace {

// Names double as display text: "Dark_Forest" is shown as "Dark Forest".
FText ShowName(FName Name) {
    return FText::FromString(Replace(Name.ToString(), "_", " "));
}

/// Shown but not in the way of touches, or collapsed.
void ShowMark(UWidget* Mark, bool bShown) {
    if (Mark) Mark->SetVisibility(bShown ? EVisibility::HitTestInvisible : EVisibility::Collapsed);
}

}  // namespace

// ---- Chapter button

void UChapterButton::SetReferences(UButton* button, UTextBlock* title, UTextBlock* description,
                                   UPanelWidget* lockContainer, UUniformGridPanel* missionContainer,
                                   UWidgetAnimation* missionContainerAnimation) {
    mButton = button;
    mTitle = title;
    mDescription = description;
    mLockContainer = lockContainer;
    mMissionContainer = missionContainer;
    mMissionContainerAnimation = missionContainerAnimation;
    // Handlers are added without removing earlier ones, so this is meant to be called once per set
    // of widgets.
    if (mButton) mButton->OnClicked.Add(this, &UChapterButton::AnimateMissionContainer);
    if (mMissionContainerAnimation) {
        // The visible state is updated when the animation has finished, not when it starts.
        mMissionContainerAnimation->OnAnimationFinished.Add(this, &UChapterButton::ToggleMissionsAreVisible);
    }
}

void UChapterButton::AnimateMissionContainer() {
    // Clicks during the animation are ignored: missionsAreVisible still holds the old state then,
    // so the same direction would be started over.
    if (!mMissionContainerAnimation || IsAnimationPlaying(mMissionContainerAnimation)) return;
    PlayAnimation(mMissionContainerAnimation, 0, 1, missionsAreVisible ? EPlayMode::Reverse : EPlayMode::Forward);
}

void UChapterButton::SetName(FName name) {
    mName = name;
    if (mTitle) mTitle->SetText(ShowName(name));
}

void UChapterButton::SetLockedStatus(bool locked) {
    mLocked = locked;
    // Only the lock overlay changes; the chapter's button stays enabled, unlike that of a locked
    // mission.
    ShowMark(mLockContainer, locked);
}

// ---- Story mission button

void UStoryMissionButton::SetReferences(UButton* button, UTextBlock* title, UImage* lockIcon,
                                        const std::vector<UImage*>& ratingIcons) {
    mButton = button;
    mTitle = title;
    mLockIcon = lockIcon;
    mRatingIcons.assign(ratingIcons.begin(), ratingIcons.end());
    if (mButton) mButton->OnClicked.Add(this, &UStoryMissionButton::HandleClick);
}

void UStoryMissionButton::SetName(FName name) {
    mName = name;
    if (mTitle) mTitle->SetText(ShowName(name));
}

void UStoryMissionButton::SetLockedStatus(bool locked) {
    mLocked = locked;
    ShowMark(mLockIcon, locked);
    // A locked mission also stops taking clicks.
    if (mButton) mButton->SetIsEnabled(!locked);
}

void UStoryMissionButton::SetRating(int32 Rating) {
    for (int32 Index = 0; Index < static_cast<int32>(mRatingIcons.size()); ++Index) {
        // Shows the first Rating icons and collapses the rest: a rating of 2 with three icons
        // shows indexes 0 and 1. Zero or less shows none, and a rating above the icon count shows
        // them all.
        ShowMark(mRatingIcons[Index], Index < Rating);
    }
}

// ---- Map node

void UMapNode::SetReferences(UButton* button, UTextBlock* text) {
    mButton = button;
    mText = text;
    if (mButton) mButton->OnClicked.Add(this, &UMapNode::HandleClick);
}

void UMapNode::FillOut(uint32 index) {
    // The index is shown as given, with nothing added, so a count that should start at 1 must be
    // passed that way.
    if (mText) mText->SetText(FText::AsNumber(index));
}

void UMapNode::SetLockedStatus(bool locked) {
    mLocked = locked;
    if (mButton) mButton->SetIsEnabled(!locked);
}

// ---- Story tab and node

void UStoryTab::NativeConstruct() {
    Super::NativeConstruct();
    if (mButton) mButton->OnClicked.Add(this, &UStoryTab::HandleClick);
    // Picks up data that was set before the widget was constructed; FillOut reads m_Data and must
    // not run without it.
    if (m_Data) FillOut();
}

void UStoryTab::SetData(FStoryTabData InData) {
    m_Data = InData;
    // Before the widget is live the data is only stored, and NativeConstruct fills the tab later.
    if (IsLive()) FillOut();
}

void UStoryTab::FillOut() {
    if (!mTitle) return;
    mTitle->SetText(
        FText::Format(GetGameText("General", "Chapter"),
                      FFormatNamedArguments{{"number", FText::FromString(std::to_string(m_Data->chapterNumber))}}));
}

void UStoryNode::NativeConstruct() {
    Super::NativeConstruct();
    if (mButton) mButton->OnClicked.Add(this, &UStoryNode::HandleClick);
    if (m_Data) FillOut();
}

void UStoryNode::SetData(FStoryNodeData InData) {
    m_Data = InData;
    // Same arrangement as the tab: stored now, shown at once only if the widget is live.
    if (IsLive()) FillOut();
}

void UStoryNode::FillOut() {
    const bool bAvailable = m_Data->bAvailable != 0;
    if (mButton) mButton->SetIsEnabled(bAvailable);
    // Hidden rather than collapsed, so the layout does not shift between available and locked
    // nodes.
    if (mLockIcon) mLockIcon->SetVisibility(bAvailable ? EVisibility::Hidden : EVisibility::HitTestInvisible);
    const FText Title = GetGameText("General", m_Data->titleKey);
    // A key without a usable translation is shown itself, so the node is not left with a blank
    // title.
    if (mTitle) mTitle->SetText(Title.IsEmptyOrWhitespace() ? FText::FromString(m_Data->titleKey.ToString()) : Title);
}
