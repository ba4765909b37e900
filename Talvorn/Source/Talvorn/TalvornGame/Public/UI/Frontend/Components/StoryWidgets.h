/*
 * Holds the building blocks of the story menus: chapters with their missions, map stops, tabs and
 * nodes. Missions and chapters report a tap by name, while map stops, tabs and nodes report it by
 * passing themselves. Chapters, missions and map stops are given their inner widgets through
 * SetReferences; tabs and nodes instead take a small data struct and fill themselves from it.
 */
#pragma once

#include "Core/Name.h"
#include "UI/UserWidget.h"

class UButton;
class UImage;
class UPanelWidget;
class UStoryMissionButton;
class UTextBlock;
class UUniformGridPanel;

// The pieces of the story menus. Each one's menu binds ClickDelegate.

/// A chapter, whose missions fold out under it.
class UChapterButton : public UUserWidget {
    DECLARE_CLASS(UChapterButton, UUserWidget)
public:
    void SetReferences(UButton* button, UTextBlock* title, UTextBlock* description, UPanelWidget* lockContainer,
                       UUniformGridPanel* missionContainer, UWidgetAnimation* missionContainerAnimation);
    /// Shown with blanks for underscores.
    void SetName(FName name);
    void SetLockedStatus(bool locked);
    /// For the mission buttons inside.
    void HandleMissionClick(FName missionName) { ClickDelegate.ExecuteIfBound(mName, missionName); }

    /// The chapter, then the mission.
    TDelegate<void(FName, FName)> ClickDelegate;
    // Limited to UStoryMissionButton and its subclasses, whose ClickDelegate has the signature
    // that HandleMissionClick takes.
    TSubclassOf<UStoryMissionButton> MissionButtonBlueprint;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UTextBlock> mTitle, mDescription;
    TObjectPtr<UPanelWidget> mLockContainer;
    TObjectPtr<UUniformGridPanel> mMissionContainer;
    TObjectPtr<UWidgetAnimation> mMissionContainerAnimation;
    bool missionsAreVisible = false;
    FName mName;
    bool mLocked = false;

private:
    void AnimateMissionContainer();
    // Flips the flag and nothing else; moving the container is a separate step, and the two must
    // stay in agreement.
    void ToggleMissionsAreVisible() { missionsAreVisible = !missionsAreVisible; }
};

class UStoryMissionButton : public UUserWidget {
    DECLARE_CLASS(UStoryMissionButton, UUserWidget)
public:
    void SetReferences(UButton* button, UTextBlock* title, UImage* lockIcon, const std::vector<UImage*>& ratingIcons);
    void SetName(FName name);
    void SetLockedStatus(bool locked);
    /// Shows that many of the rating icons.
    void SetRating(int32 Rating);

    // Carries the mission alone; the chapter puts its own name in front. Mission "B" in chapter
    // "A" leaves the chapter's delegate as ("A", "B").
    TDelegate<void(FName)> ClickDelegate;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UTextBlock> mTitle;
    TObjectPtr<UImage> mLockIcon;
    std::vector<TObjectPtr<UImage>> mRatingIcons;
    FName mName;
    bool mLocked = false;

private:
    // Sends the stored name, not the title on screen, and does not look at mLocked.
    void HandleClick() { ClickDelegate.ExecuteIfBound(mName); }
};

/// A numbered stop on the story map.
class UMapNode : public UUserWidget {
    DECLARE_CLASS(UMapNode, UUserWidget)
public:
    void SetReferences(UButton* button, UTextBlock* text);
    void FillOut(uint32 index);
    void SetLockedStatus(bool locked);

    // Passes the node itself, as no field keeps the index given to FillOut. An owner that needs
    // the number has to map the pointer back to it.
    TDelegate<void(UMapNode*)> ClickDelegate;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UTextBlock> mText;
    bool mLocked = false;

private:
    void HandleClick() { ClickDelegate.ExecuteIfBound(this); }
};

struct FStoryTabData {
    DECLARE_STRUCT(FStoryTabData)
    int32 chapterNumber = 0;
};

struct FStoryNodeData {
    DECLARE_STRUCT(FStoryNodeData)
    FName titleKey;
    /// Not 0 when the node can be played.
    uint32 bAvailable = 0;
};

class UStoryTab : public UUserWidget {
    DECLARE_CLASS(UStoryTab, UUserWidget)
public:
    /// Keeps a copy.
    void SetData(FStoryTabData InData);

    TDelegate<void(UStoryTab*)> ClickDelegate;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UTextBlock> mTitle;

protected:
    void NativeConstruct() override;

private:
    void FillOut();
    void HandleClick() { ClickDelegate.ExecuteIfBound(this); }

    // Empty until SetData is called, which keeps "no data yet" apart from a real chapterNumber of
    // 0.
    std::optional<FStoryTabData> m_Data;
};

class UStoryNode : public UUserWidget {
    DECLARE_CLASS(UStoryNode, UUserWidget)
public:
    /// Keeps a copy.
    void SetData(FStoryNodeData InData);

    // The data is private and has no getter, so the receiver must know by the pointer which node
    // was tapped.
    TDelegate<void(UStoryNode*)> ClickDelegate;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UImage> mBackground;
    TObjectPtr<UTextBlock> mTitle;
    TObjectPtr<UImage> mLockIcon;

protected:
    void NativeConstruct() override;

private:
    void FillOut();
    void HandleClick() { ClickDelegate.ExecuteIfBound(this); }

    // Empty until SetData is called. A plain struct would start with bAvailable at 0 and could not
    // be told from a node that is really unavailable.
    std::optional<FStoryNodeData> m_Data;
};
