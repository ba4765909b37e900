-- Base stats. A hit deals 1 to 10 hundredths of the attack, so an average fighter stands about thirty blows, and a fight of
-- three against three lasts a minute or two.

local make = require "GameData.Make"

local averageAttack, averageHealth = 1000, 800
local growthPerLevel = 0.05
-- A higher tier starts with more stars, grows them more slowly, and is stronger at every star.
local tiers = {
  Silver = { Stars = 1, ShardGrowth = "Fast", Strength = 1.0 },
  Gold = { Stars = 2, ShardGrowth = "Normal", Strength = 1.1 },
  Legendary = { Stars = 3, ShardGrowth = "Slow", Strength = 1.2 },
  Platinum = { Stars = 3, ShardGrowth = "Slow", Strength = 1.3 },
  Diamond = { Stars = 4, ShardGrowth = "VerySlow", Strength = 1.4 },
  Unobtainium = { Stars = 4, ShardGrowth = "Extreme", Strength = 1.5 },
  Boss = { Stars = 5, ShardGrowth = "Extreme", Strength = 1.6 },
}

local characters = {}
for index, entry in ipairs(require "GameData.Roster") do
  local key = ("%s_%s"):format(entry.Type, entry.Variant or "A")
  local tier = tiers[entry.Tier]
  local attack, health = averageAttack * tier.Strength * entry.Attack, averageHealth * tier.Strength * entry.Health
  characters[index] = {
    uniqueKey = key,
    BaseCharacterType = entry.Type,
    Class = entry.Class,
    CharacterTier = entry.Tier,
    StartingStarLevel = tier.Stars,
    ShardGrowth = tier.ShardGrowth,
    Attack = math.floor(attack + 0.5),
    Health = math.floor(health + 0.5),
    AttackScalar = attack * growthPerLevel,
    HealthScalar = health * growthPerLevel,
    CriticalHitPct = 0.05,
    CritMultiplier = 1.5,
    NormalAttackBlockReduction = 0.7,
    NormalAttackPerfectBlockReduction = 0.9,
    SkillNames = { key .. "_Special1", key .. "_Special2", key .. "_Special3", key .. "_Passive", key .. "_Super" },
    CharacterTags = entry.Tier == "Boss" and { "Boss" } or nil,
    AIDefNames = { "VeryEasy", "Easy", "Medium", "Hard", "VeryHard", "Expert" },
    GearSet = {
      TwoPieceEffect = make.Boost("Health", 0.05),
      ThreePieceEffect = make.Boost("Attack", 0.05),
      FivePieceEffect = make.Boost("CriticalHitChance", 0.1),
    },
  }
end
return characters
