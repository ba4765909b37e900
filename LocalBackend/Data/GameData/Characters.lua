-- Base stats. A hit deals 1 to 10 hundredths of the attack, so an average fighter stands about thirty blows, and a fight of
-- three against three lasts a minute or two.

local make = require "GameData.Make"

local averageAttack, averageHealth = 1000, 800
local growthPerLevel = 0.05
local tiers = {
  Silver = { Stars = 1, ShardGrowth = "Fast" },
  Gold = { Stars = 2, ShardGrowth = "Normal" },
  Legendary = { Stars = 3, ShardGrowth = "Slow" },
}

local characters = {}
for index, entry in ipairs(require "GameData.Roster") do
  local key = entry.Type .. "_A"
  local attack, health = averageAttack * entry.Attack, averageHealth * entry.Health
  characters[index] = {
    uniqueKey = key,
    BaseCharacterType = entry.Type,
    Class = entry.Class,
    CharacterTier = entry.Tier,
    StartingStarLevel = tiers[entry.Tier].Stars,
    ShardGrowth = tiers[entry.Tier].ShardGrowth,
    Attack = math.floor(attack + 0.5),
    Health = math.floor(health + 0.5),
    AttackScalar = attack * growthPerLevel,
    HealthScalar = health * growthPerLevel,
    CriticalHitPct = 0.05,
    CritMultiplier = 1.5,
    NormalAttackBlockReduction = 0.7,
    NormalAttackPerfectBlockReduction = 0.9,
    SkillNames = { key .. "_Special1", key .. "_Special2", key .. "_Special3", key .. "_Passive", key .. "_Super" },
    AIDefNames = { "VeryEasy", "Easy", "Medium", "Hard", "VeryHard", "Expert" },
    GearSet = {
      TwoPieceEffect = make.Boost("Health", 0.05),
      ThreePieceEffect = make.Boost("Attack", 0.05),
      FivePieceEffect = make.Boost("CriticalHitChance", 0.1),
    },
  }
end
return characters
