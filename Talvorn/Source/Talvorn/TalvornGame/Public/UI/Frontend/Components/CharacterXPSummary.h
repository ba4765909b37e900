#pragma once

#include "GameEnums.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UCharacterCardData;
class UMatchResultsCharacterWidgetData;
class UTexture2D;

/// What one fighter gained in a fight. Experience is counted from the start of its level.
class UCharacterXPSummaryData : public UObject {
    DECLARE_CLASS(UCharacterXPSummaryData, UObject)
public:
    FName CharacterName;
    ECharacterCardTiers Tier = ECharacterCardTiers::Silver;
    ECharacterMeshType MeshType = ECharacterMeshType::Basic;
    TObjectPtr<UTexture2D> OptionalHeadTexture;
    bool AsynchLoad = false;
    int32 PreMatchLevel = 0;
    int32 PostMatchLevel = 0;
    int32 PreMatchXP = 0;
    int32 PostMatchXP = 0;
    int32 EarnedXP = 0;
    int32 PreMatchLevelXPCap = 0;
    /// 0 for a fighter that was at the highest level already.
    int32 PostMatchLevelXPCap = 0;
    float PercentXP = 0;
};

/// A character's experience bar filling up after a fight, a level at a time. The script starts each level's fill and
/// plays what happens between them.
class UCharacterXPSummary : public UComponentBase {
    DECLARE_CLASS(UCharacterXPSummary, UComponentBase)
public:
    void SetData(UCharacterXPSummaryData* data);
    void StartXPFill(float fillRate);
    void UpdateXPFill(float InDeltaTime);
    void UpdateLevelUpInfo();
    bool GetIsCharacterAtMaxLevel() const;

    SCRIPT_EVENT(SetCharacterImage, void(FName characterName, ECharacterCardTiers tier, ECharacterMeshType meshType,
                                         UTexture2D* OptionalHeadTexture, bool AsynchLoad));
    SCRIPT_EVENT(SetCurrentXPCap, void(int32 xpCap));
    SCRIPT_EVENT(SetEarnedXP, void(int32 earnedXP));
    SCRIPT_EVENT(SetInitialXPPercent, void(float initialXPPercent));
    SCRIPT_EVENT(SetEarnedXPPercent, void(float earnedXPPercent));
    SCRIPT_EVENT(SetLevel, void(int32 level));
    SCRIPT_EVENT(StartAnimationSequence, void());
    SCRIPT_EVENT(PlayLevelUpAnimation, void());
    SCRIPT_EVENT(PlayFadeOffAnimation, void());

    TObjectPtr<UCharacterXPSummaryData> Data;
    int32 CurrentLevel = 0;
    float CurrentPercent = 0;
    bool DoTick = false;
    float XPFillRate = 0;

protected:
    void NativeConstruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }

private:
    void FillOut();
    /// The share of the level that the XP makes; 0 for a level that needs none.
    float ShareOfLevel(int32 XP, int32 Level) const;
};

/// The older form of a fighter's line in the results: it hands everything to its script at once.
class UDEPRECATED_MatchResultsCharacterWidget : public UComponentBase {
    DECLARE_CLASS(UDEPRECATED_MatchResultsCharacterWidget, UComponentBase)
public:
    void SetData(UMatchResultsCharacterWidgetData* data);
    void FillOut();

    SCRIPT_EVENT(SetCharacterCardData, void(UCharacterCardData* cardData));
    SCRIPT_EVENT(SetLevelAndXPData, void(int32 PreMatchLevel, int32 PostMatchLevel, int32 PreMatchXP, int32 PostMatchXP,
                                         int32 EarnedXP, int32 PreMatchLevelXPCap, int32 PostMatchLevelXPCap));

    TObjectPtr<UMatchResultsCharacterWidgetData> Data;

protected:
    void NativeConstruct() override;
};
