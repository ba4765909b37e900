#pragma once

#include "OnlineData/UpgradeEntryData.h"
#include "UI/Frontend/Components/ItemData.h"

class UGearRosterMenuData : public UObject {
    DECLARE_CLASS(UGearRosterMenuData, UObject)
public:
    std::vector<TObjectPtr<UGearRosterContainerData>> GearCollection;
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
