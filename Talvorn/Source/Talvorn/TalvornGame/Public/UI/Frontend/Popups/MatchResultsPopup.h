#pragma once

#include "OnlineData/MatchResultsMenuData.h"
#include "UI/Framework/PopupBase.h"

class UAudioComponent;
class UItemBase;
class USoundBase;

/// What one fighter gained in a fight. Experience is counted from the start of its level.
class UCharacterXPSummaryData : public UObject {
    DECLARE_CLASS(UCharacterXPSummaryData, UObject)
public:
    FName CharacterName;
    ECharacterCardTiers Tier = ECharacterCardTiers::Silver;
    ECharacterMeshType MeshType = ECharacterMeshType::Basic;
    int32 PreMatchLevel = 0;
    int32 PostMatchLevel = 0;
    int32 PreMatchXP = 0;
    int32 PostMatchXP = 0;
    int32 EarnedXP = 0;
    int32 PreMatchLevelXPCap = 0;
    /// 0 for a fighter that was at the highest level already.
    int32 PostMatchLevelXPCap = 0;

    // Left to the script.
    TObjectPtr<UTexture2D> OptionalHeadTexture;
    bool AsynchLoad = false;
    float PercentXP = 0.0f;
};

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
