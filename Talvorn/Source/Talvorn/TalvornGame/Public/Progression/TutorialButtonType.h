#pragma once

#include "Object/Object.h"

/// The buttons that a menu tutorial can light and wait for.
DECLARE_ENUM(ETutorialButtonType, None, Store_ChestTab, Store_GoldChest, Store_PurchaseChest,
             Store_ConfirmPurchaseChest, Store_RewardsMenu_Continue, Store_RewardsMenu_Finish,
             EditTeam_3rdCharacterSlot, EditTeam_NewCharacterCard, EditTeam_Close, PreFight_StartFight,
             Collection_CharacterCardFullShard, Upgrade_PromoteStarLevel, Upgrade_GearPiece, Upgrade_Abilities,
             Upgrade_Talents, DailyLogin_Claim);
