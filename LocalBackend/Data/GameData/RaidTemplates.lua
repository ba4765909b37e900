-- The raids that a league's officers choose from: four sub-bosses, then the final boss, each at three difficulties.
local modes = require "GameData.Modes"

local function battle(type, name, foe, level, kind)
  return {
    RaidBattleName = name,
    BattleType = type,
    Definition = modes.Battle { name = name, map = "Sunspire", foes = { foe }, level = level, difficulties = 3, step = 5, type = kind },
  }
end

return {
  {
    uniqueKey = "TestRaidTemplate_01",
    DataAssetRef = "",
    MinimumAccountLevel = 1,
    BattleList = {
      battle("RaidSubBoss_01", "RaidMorvath", "Morvath_A", 5),
      battle("RaidSubBoss_02", "RaidDrummok", "Drummok_A", 8),
      battle("RaidSubBoss_03", "RaidSolenne", "Solenne_A", 11),
      battle("RaidSubBoss_04", "RaidTarnex", "Tarnex_B", 14),
      battle("RaidFinalBoss", "RaidZelkor", "Zelkor_A", 18, "RaidBoss"),
    },
  },
}
