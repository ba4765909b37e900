#pragma once

#include "OnlineData/CampaignMenuData.h"
#include "OnlineData/ChallengeMenuData.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UButton;
class UImage;
class UPanelWidget;
class UTextBlock;
class UUniformGridPanel;

/// One difficulty of a challenge, with what is left to play in it.
class UChallengeDifficulty : public UComponentBase {
    DECLARE_CLASS(UChallengeDifficulty, UComponentBase)
public:
    void SetData(UChallengeDifficultyData* InData);
    /// MAX without data.
    EDifficulty GetDifficulty() const;
    int32 GetNumCompletionsAvailable() const;
    int32 GetNumRefillsPurchased() const;

    SCRIPT_EVENT(SetTitle, void(FText title));
    SCRIPT_EVENT(SetNumCompletionsAvailable, void(int32 numCompletionsAvailable));
    SCRIPT_EVENT(SetNumBattlesCompleted, void(int32 completed));
    SCRIPT_EVENT(SetProgressionState, void(EChallengeDifficultyProgressionState state));

    TObjectPtr<UChallengeDifficultyData> Data;

protected:
    void NativeConstruct() override;

private:
    void FillOut();
};

struct FCampaignDifficultyData {
    DECLARE_STRUCT(FCampaignDifficultyData)
    EDifficulty difficulty = EDifficulty::Normal;
};

// The campaign's older pieces. Each keeps a copy of what its menu gives it, and tells the menu of a tap through
// ClickDelegate.

/// A difficulty's tab.
class UCampaignDifficulty : public UUserWidget {
    DECLARE_CLASS(UCampaignDifficulty, UUserWidget)
public:
    /// Keeps a copy.
    void SetData(FCampaignDifficultyData InData);

    TDelegate<void(UCampaignDifficulty*)> ClickDelegate;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UTextBlock> mTitle;

protected:
    void NativeConstruct() override;

private:
    void FillOut();
    void HandleClick() { ClickDelegate.ExecuteIfBound(this); }

    std::optional<FCampaignDifficultyData> m_Data;
};

/// A battle of the campaign. Only a battle that can be played now takes a tap.
class UCampaignNode : public UUserWidget {
    DECLARE_CLASS(UCampaignNode, UUserWidget)
public:
    /// Keeps a copy.
    void SetData(FCampaignNodeData InData);

    TDelegate<void(UCampaignNode*)> ClickDelegate;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UTextBlock> mTitle;

protected:
    void NativeConstruct() override;

private:
    void FillOut();
    void HandleClick() { ClickDelegate.ExecuteIfBound(this); }

    std::optional<FCampaignNodeData> m_Data;
};

/// A chapter's tab.
class UCampaignTab : public UUserWidget {
    DECLARE_CLASS(UCampaignTab, UUserWidget)
public:
    /// Keeps a copy.
    void SetData(FCampaignTabData InData);

    TDelegate<void(UCampaignTab*)> ClickDelegate;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UTextBlock> mTitle;

protected:
    void NativeConstruct() override;

private:
    void FillOut();
    void HandleClick() { ClickDelegate.ExecuteIfBound(this); }

    std::optional<FCampaignTabData> m_Data;
};
