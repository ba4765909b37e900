#pragma once

#include "GameEnums.h"
#include "UI/Frontend/Components/ItemBase.h"

class UCharacterCardData;
class UCharacterHead;
class UImage;
class UMPPips;
class UNotificationIcon;
class UQuorlTextWidget;
class UStarRating;

struct FShardMeterData {
    int32 ShardCount = 0;
    int32 ShardRequirementForStarIncrease = 0;
};

/// A character's shards against those needed for the next star.
class UShardMeter : public UUserWidget {
    DECLARE_CLASS(UShardMeter, UUserWidget)
public:
    /// Shown at once when the meter has a place, else at its construction.
    void SetData(std::shared_ptr<FShardMeterData> Data);
    void FillOut();

    SCRIPT_EVENT(SetMeter, void(float inFillPercent));

protected:
    void NativeConstruct() override;

private:
    std::shared_ptr<FShardMeterData> m_Data;
    TObjectPtr<UQuorlTextWidget> ShardCountText, ShardRequirementCountText;
};

/// What both sizes of card show: level, class and arena pips. The pips follow the arena while the card is live.
class UCharacterCardBase : public UItemBase {
    DECLARE_CLASS(UCharacterCardBase, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;
    void OnPipsChanged(FName characterID, int32 numPips);
    void FillOutPips();

protected:
    void NativeDestruct() override;
    void FillOut() override;
    ECharacterMeshType GetMeshType() const;
    /// Shows the badge when it is wanted and the character has something new.
    void FillOutBadge(bool bWanted);

    TObjectPtr<UCharacterCardData> mData;
    TObjectPtr<UStarRating> mStarRating;

private:
    TObjectPtr<UQuorlTextWidget> mLevelTxt;
    TObjectPtr<UImage> mCharacterClassImage;
    TObjectPtr<UMPPips> mMPPips;
    TObjectPtr<UNotificationIcon> mNotificationIcon;
};

class UCharacterCard : public UCharacterCardBase {
    DECLARE_CLASS(UCharacterCard, UCharacterCardBase)
protected:
    void FillOut() override;

private:
    void FillOutAvailability();

    TObjectPtr<UImage> mCardImage;
    TObjectPtr<UQuorlTextWidget> mBaseNameTxt, mVariantNameTxt, mThreatValueTxt, mUnavailableTxt;
    TObjectPtr<UShardMeter> mShardMeter;
    TObjectPtr<UWidgetAnimation> mDefaultStateAnim, mUnavailableStateAnim;
    FText mOutOnRemoteMissionTxt, mCurrentlyOnTeamTxt;
};

class UCharacterCardGroupData;

/// Several copies of a character, shown as the first of them and a count.
class UCharacterCardGroup : public UComponentBase {
    DECLARE_CLASS(UCharacterCardGroup, UComponentBase)
public:
    void SetData(UCharacterCardGroupData* data);
    void FillOut();

    /// The first card is null for an empty group.
    SCRIPT_EVENT(SetCardData, void(int32 numCards, UCharacterCardData* data));

    TObjectPtr<UCharacterCardGroupData> Data;

protected:
    void NativeConstruct() override;
};

class UCharacterCardSmall : public UCharacterCardBase {
    DECLARE_CLASS(UCharacterCardSmall, UCharacterCardBase)
public:
    bool bShowNotifications = false;

protected:
    void FillOut() override;

private:
    TObjectPtr<UCharacterHead> mCharacterHead;
};
