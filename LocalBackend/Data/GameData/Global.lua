-- The tuning that holds for the whole game.

local make = require "GameData.Make"
local objectives = require "GameData.Objectives"

local maxLevel = 60

-- Each class hits the one that it names harder, and is hit by it more softly.
local classes = { "Agility", "Magic", "Ultrakin", "Might", "Tech", "None", "Random", "RandomSameType" }
local beats = { Might = "Agility", Agility = "Tech", Tech = "Ultrakin", Ultrakin = "Magic", Magic = "Might" }

local function classBonuses(row)
  local attacker = classes[row]
  return {
    BonusesAndPenalties = make.List(#classes, function(column)
      local victim = classes[column]
      return beats[attacker] == victim and 0.25 or beats[victim] == attacker and -0.15 or 0.0
    end),
  }
end

local function starScalars(stars)
  local scale = 1.0 + 0.2 * (stars - 1)
  return {
    baseAttackScalar = scale, attackScalarScalar = scale,
    baseHealthScalar = scale, healthScalarScalar = scale,
    critScalar = scale, lethalScalar = scale, defenseScalar = 1.0,
  }
end

local function skillLevels(count, coinsPerLevel)
  return make.List(count, function(level)
    return { UpgradePrice = make.Price("SoftCurrency", coinsPerLevel * level), DamageScale = 0.02 * (level - 1) }
  end)
end

local function shards(first)
  return { first, 2 * first, 4 * first, 7 * first, 12 * first }
end

--- By the star that is reached, from 0.
local function promotionPrices(coins)
  return make.Prices("SoftCurrency", { 0, coins, 2 * coins, 5 * coins, 10 * coins, 20 * coins })
end

return {
  MaxAccountLevel = maxLevel,
  AccountLevelStats = make.List(maxLevel, function(level)
    return { XPToNextLevel = 20 + 20 * level, EnergyAwardedWhenReached = 20 }
  end),
  EnergyManagerData = {
    AccountChargeRate = 20, -- an hour
    MaxEnergyPerAccountLevel = make.List(maxLevel, function(level) return 59 + level end),
    RefillCosts = make.Prices("HardCurrency", { 25, 50, 100 }),
  },

  CharacterData = {
    MaxCharacterCardLevel = maxLevel,
    MaxCharacterCardStarRating = 5,
    -- By skill: the three specials, the passive and the super.
    MaxSkillLevel = { 60, 60, 60, 5, 1 },
    -- By size; a capsule of the character's own class gives twice as much.
    XPConsumableAmounts = make.List(6, function(size)
      local amount = ({ 100, 300, 750, 1500, 4000, 10000 })[size]
      return { NormalAmount = amount, AmountWhenClassMatches = 2 * amount }
    end),
    BlockReductionMinCap = 0.0,
    BlockReductionMaxCap = 0.9,
    ClassesBonusesAndPenalties = make.List(#classes, classBonuses),
    RequiredXpToNextCharacterLevel = make.List(maxLevel, function(level) return 50 + 45 * level + 5 * level * level end),
    StarRatingStatTable = make.List(5, starScalars),
    ShardGrowthTables = {
      Fast = shards(10), Normal = shards(15), Slow = shards(20), VerySlow = shards(30), Extreme = shards(40),
    },
    PromotionPriceTables = {
      SilverPromotionPrices = promotionPrices(1000),
      GoldPromotionPrices = promotionPrices(2000),
      LegendaryPromotionPrices = promotionPrices(4000),
    },
    ThreatCalculation = {
      AttackWeight = 0.25, HealthWeight = 0.25,
      Special1Weight = 0.01, Special2Weight = 0.01, Special3Weight = 0.01, SuperMoveWeight = 0.1, PassiveWeight = 0.05,
      -- Every fighter of a team counts alike, so that a team's threat is what the cards shown beside it add up to.
      TwoPersonTeamHighThreatWeight = 1.0, TwoPersonTeamLowThreatWeight = 1.0,
      TeamHighestThreatWeight = 1.0, TeamSecondHighestThreatWeight = 1.0, TeamThirdAndLowerThreatWeight = 1.0,
    },
    -- Power comes faster as a fight drags on.
    PowerEscalations = {
      { PhaseDuration = 45.0, PlayerPowerGenScale = 1.0, AIPowerGenScale = 1.0 },
      { PhaseDuration = 45.0, PlayerPowerGenScale = 1.25, AIPowerGenScale = 1.25 },
      { PhaseDuration = 45.0, PlayerPowerGenScale = 1.5, AIPowerGenScale = 1.5 },
    },
  },

  Skills = {
    SkillUnlockLevels = { 1, 1, 3, 2, 1 }, -- In stars.
    Special1UpgradeData = skillLevels(maxLevel, 100),
    Special2UpgradeData = skillLevels(maxLevel, 150),
    Special3UpgradeData = skillLevels(maxLevel, 200),
    PassiveUpgradeData = skillLevels(5, 2500),
    SuperUpgradeData = skillLevels(1, 0),
  },

  -- By card tier, from Silver to Boss: a tier's talents cost twice those of the tier below.
  Talents = {
    Rarity = { 0.6, 0.25, 0.11, 0.04 },
    PurchasePrice = make.Prices("SoftCurrency", { 2000, 4000, 8000, 16000, 32000, 64000, 128000 }),
    RerollPrice = make.Prices("HardCurrency", { 10, 20, 40, 80, 160, 320, 640 }),
  },

  Gear = {
    MaxGearLevel = maxLevel,
    -- Feeding a piece its own kind counts double. Each level of a fed piece costs this many coins.
    IdenticalGearFeedMultiplier = 2.0,
    GearBreakdownCostBaseline = 100.0,
    -- Points fed beyond the top level become one ModMaterial for each this many.
    ExcessGearPointConversionFactor = 10.0,
    LevelsWhereRandomEffectsAreAdded = { 20, 40, 50 },
    GearPointsNeededToLevelUp = make.ByRarity(function(rank)
      return make.List(maxLevel, function(level) return 10 * rank * level end)
    end),
    ChanceForModMaterial = make.ByRarity(function(rank)
      return make.List(maxLevel, function(level) return 0.1 * rank + 0.01 * level end)
    end),
    RerollCost = { 1, 2, 4, 8 },
    -- A piece keeps only an effect's name, so each name is unique across the rarities.
    RandomGearEffects = make.ByRarity(function(rank)
      local function effect(stat, amount)
        local boost = make.Boost(stat, amount)
        boost.EffectName = ("%s%sBoost"):format(make.Rarities[rank], stat)
        return boost
      end
      return { effect("Attack", 0.01 * rank), effect("Health", 0.01 * rank), effect("Defense", 0.005 * rank) }
    end),
  },

  PlayerAutoPlayBehaviorDefinition = (require "GameData.AIBehaviors")[4],
  TutorialData = require "GameData.Tutorials",

  -- Completions renew on the player's day; a reset bought once they are used up gives them back.
  ChallengeData = {
    NumberOfDifficulties = 3,
    CompletionsPerDay = 2,
    CompletionResetsPerDay = 3,
    CompletionResetCosts = {
      { CurrencyType = "HardCurrency", Amount = 20 },
      { CurrencyType = "HardCurrency", Amount = 40 },
      { CurrencyType = "HardCurrency", Amount = 80 },
    },
  },

  ArenaData = {
    MatchTimeInSeconds = 180,
    MaxPips = 5,
    PipRechargeCostPerCharacter = make.Price("HardCurrency", 10),
    AllowedPipRechargesPerDay = 3,
    RefreshOpponentsCooldown = 60,
    PossibleMaps = { "Sunspire", "Moonwell", "Frostpeak", "Emberforge", "Thornwood" },
    -- By the opponent's threat: how well its team fights, and what beating it is worth.
    ThreatLevelBuckets = {
      { minBound = 0, maxBound = 1499, lowerSearchDifference = 500, upperSearchDifference = 500,
        ArenaRatingAward = 20, XPAward = 30, AIDifficulty = "Easy" },
      { minBound = 1500, maxBound = 2999, lowerSearchDifference = 750, upperSearchDifference = 750,
        ArenaRatingAward = 30, XPAward = 50, AIDifficulty = "Medium" },
      { minBound = 3000, maxBound = 999999, lowerSearchDifference = 1000, upperSearchDifference = 1000,
        ArenaRatingAward = 40, XPAward = 80, AIDifficulty = "Hard" },
    },
  },

  RemoteMissionData = objectives.RemoteMissionData,
  AchievementData = objectives.AchievementData,
  DailyMissionData = objectives.DailyMissionData,

  -- A restock brings back the stock of a store's shards and gear; each costs more than the one before that day.
  StoreData = {
    MainStore = { Shards = { RestockCosts = make.Prices("HardCurrency", { 20, 40, 80 }) } },
    ArenaStore = { Shards = { RestockCosts = make.Prices("ArenaCurrency", { 100, 200 }) } },
  },

  -- One check-in's coins buy the first upgrade of each kind.
  LeagueData = {
    LeagueCreationCostSoftCurrency = 1000,
    LeagueCreationCostHardCurrency = 50,
    PerkResetCost = 25,
    PerkResetCostMax = 250,
    NormalPerkMaxUpgradeLevel = 5,
    FinalPerkMaxUpgradeLevel = 1,
    PerkUpgrades = {
      { LeaguePointCost = 0, PerkPointsTotal = 3 },
      { LeaguePointCost = 150, PerkPointsTotal = 6 },
      { LeaguePointCost = 400, PerkPointsTotal = 9 },
    },
    ArmoryUpgrades = { { LeaguePointCost = 0 }, { LeaguePointCost = 150 }, { LeaguePointCost = 400 } },
    MercenaryUpgrades = {
      { LeaguePointCost = 0, TotalMercenarySlots = 1, MercenaryCurrencyPerHour = 10 },
      { LeaguePointCost = 150, TotalMercenarySlots = 2, MercenaryCurrencyPerHour = 20 },
      { LeaguePointCost = 400, TotalMercenarySlots = 3, MercenaryCurrencyPerHour = 30 },
    },
  },
}
