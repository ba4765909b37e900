#pragma once

#include "Object/Object.h"

/// MAX also stands for no tutorial.
DECLARE_ENUM(ETutorialType, FirstFight, SecondFight, UnlockCharacterFromChest, ViewStore, SlotThirdCharacter,
             StartCheckListFight, ViewObjectivesMenu, UnlockCharacterFromShards, PromoteCharacterStarRating, EquipGear,
             ViewUpgradeMenu, ViewDailyLoginMenu, MAX);
