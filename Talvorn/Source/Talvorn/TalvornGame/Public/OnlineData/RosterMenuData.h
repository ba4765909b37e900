#pragma once

#include "Catalogue/ItemData.h"
#include "OnlineData/UpgradeEntryData.h"
#include "OrvexResponse.h"

class UReward;

class UGearRosterMenuData : public UObject {
    DECLARE_CLASS(UGearRosterMenuData, UObject)
public:
    std::vector<TObjectPtr<UGearRosterContainerData>> GearCollection;
};

/// The reply to feeding gear to a piece. The result is the call's, not part of the reply.
struct FBreakdownGearResponse {
    DECLARE_STRUCT(FBreakdownGearResponse)
    EOrvexResult Result = EOrvexResult::Unspecified;
    /// What the feeding gave besides the points: the ModMaterial of the fed pieces and of the points beyond the top.
    std::vector<TObjectPtr<UReward>> currencyReward;
    int32 targetGearLevel = 0;
    int32 targetGearPoints = 0;
};

class UXPConsumableMenuData : public UObject {
    DECLARE_CLASS(UXPConsumableMenuData, UObject)
public:
    /// An entry for each single consumable, by class and then by size.
    std::vector<TObjectPtr<UXPConsumableContainerData>> XPConsumableCollection;
};

/// What can be done for one character.
class UUpgradeMenuData : public UObject {
    DECLARE_CLASS(UUpgradeMenuData, UObject)
public:
    std::vector<TObjectPtr<UGearCardData>> AvailableGear;
    TObjectPtr<UTalentEntryData> TalentData0;
    TObjectPtr<UTalentEntryData> TalentData1;
    TObjectPtr<UTalentEntryData> TalentData2;
    TObjectPtr<UTalentEntryData> TalentData3;
    TObjectPtr<UTalentEntryData> TalentData4;
    TObjectPtr<USkillEntryData> SkillData0;
    TObjectPtr<USkillEntryData> SkillData1;
    TObjectPtr<USkillEntryData> SkillData2;
    TObjectPtr<USkillEntryData> SuperData;
    TObjectPtr<USkillEntryData> PassiveData;
    /// Null when there is no next star to pay for.
    TObjectPtr<UPrice> PromotePrice;
    bool bHasXPConsumables = false;
};
