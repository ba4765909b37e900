#pragma once

#include "OnlineData/MatchResultsMenuData.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Frontend/Components/CharacterXPSummary.h"

class UAudioComponent;
class UItemBase;
class USoundBase;

/// The outcome of a fight or of a simulated battle: rewards, and each fighter's experience.
class UMatchResultsPopup : public UPopupBase {
    DECLARE_CLASS(UMatchResultsPopup, UPopupBase)
public:
    void SetData(UMatchResultsMenuData* data);
    void OnContinue() { CloseMenu(); }
    /// -1 without data.
    int32 GetPostMatchArenaRating() const;
    EGameModeType GetGameMode() const { return Data ? Data->mode : EGameModeType::Debug; }
    UAudioComponent* PlayLoadingScreenMusic(USoundBase* Music, float VolumeMultiplier, float PitchMultiplier);

    /// One for each fighter that has both of its cards.
    std::vector<TObjectPtr<UCharacterXPSummaryData>> SummarizeExperience();

    SCRIPT_EVENT(SetGameMode, void(EGameModeType mode, bool playerWon, bool wasSimluated));
    SCRIPT_EVENT(SetBattleRating, void(int32 rating));
    SCRIPT_EVENT(SetPlayerProfileAvatar, void(TAssetPtr<UTexture2D> textureAssetRef));
    SCRIPT_EVENT(SetRewards, void(std::vector<TObjectPtr<UItemBase>> rewards));
    SCRIPT_EVENT(SetCharacterXPAndLevelData, void(std::vector<TObjectPtr<UCharacterXPSummaryData>> data));

protected:
    void NativeConstruct() override;

private:
    void FillOut();
    std::vector<TObjectPtr<UItemBase>> CreateRewardWidgets();

    TObjectPtr<UMatchResultsMenuData> Data;
    /// The script shows one of them after a loss.
    std::vector<FText> DefeatMessages;
};
