/*
 * Registers the fields of the gear breakdown response and of the gear, XP consumable and upgrade
 * menu data for reflection, and holds no logic.
 */
#include "OnlineData/RosterMenuData.h"

#include "Catalogue/Rewards.h"
#include "Store/Price.h"

REFLECT(FBreakdownGearResponse) {
    FIELDS(currencyReward, targetGearLevel, targetGearPoints);
}

REFLECT(UGearRosterMenuData) {
    FIELDS(GearCollection);
}

REFLECT(UXPConsumableMenuData) {
    FIELDS(XPConsumableCollection);
}

REFLECT(UUpgradeMenuData) {
    FIELDS(AvailableGear, TalentData0, TalentData1, TalentData2, TalentData3, TalentData4, SkillData0, SkillData1,
           SkillData2, SuperData, PassiveData, PromotePrice);
}
