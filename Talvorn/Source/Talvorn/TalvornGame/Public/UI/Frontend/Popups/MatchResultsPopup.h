#pragma once

#include "OnlineData/MatchResultsMenuData.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Frontend/Components/CharacterXPSummary.h"

class UAudioComponent;
class UItemBase;
class USoundBase;

/// What a fighter gained between its two cards, made with Outer.
UCharacterXPSummaryData* SummarizeCharacterExperience(const UCharacterCardData& Before, const UCharacterCardData& After,
                                                      UObject* Outer, bool bFullBarAtCap = true);
/// One summary for each fighter that has both of its cards, made with Outer. At the highest level a fighter shows a
/// full bar, or with bFullBarAtCap false an empty one.
std::vector<TObjectPtr<UCharacterXPSummaryData>> SummarizeExperience(const UMatchResultsMenuData& Results,
                                                                     UObject* Outer, bool bFullBarAtCap = true);
/// Shard rewards are to show how many shards the player holds now.
void ShowShardInventory(const UMatchResultsMenuData& Results);

/// The outcome of a fight or of a simulated battle: rewards, and each fighter's experience.
class UMatchResultsPopup : public UPopupBase {
    DECLARE_CLASS(UMatchResultsPopup, UPopupBase)
public:
    void SetData(UMatchResultsMenuData* data);
    void OnContinue() { CloseMenu(); }
    void CancelPopup() override { OnContinue(); }
    /// -1 without data.
    int32 GetPostMatchArenaRating() const;
    EGameModeType GetGameMode() const { return Data ? Data->mode : EGameModeType::Debug; }
    UAudioComponent* PlayLoadingScreenMusic(USoundBase* Music, float VolumeMultiplier, float PitchMultiplier);

    std::vector<TObjectPtr<UCharacterXPSummaryData>> SummarizeExperience() {
        return Data ? ::SummarizeExperience(*Data, this) : std::vector<TObjectPtr<UCharacterXPSummaryData>>{};
    }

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
