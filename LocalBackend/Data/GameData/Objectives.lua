-- Daily missions, achievements and the rules of operations, which the game data's global block holds.

local make = require "GameData.Make"

local objectives = {}

local function xp(amount) return { __type = "Reward_AccountXP", Amount = amount } end

--- One for each daily mission, in the game's order: whether it is offered, the menu where it is done (whose GO the
--- objectives menu shows), its target and its rewards.
local function daily(enabled, menu, count, coins, gems, shown_when)
  local rewards = { make.Currency("SoftCurrency", coins), xp(20) }
  if gems then rewards[#rewards + 1] = make.Currency("HardCurrency", gems) end
  return { Enabled = enabled, FindMenuType = "EMT_" .. menu, Count = count, Rewards = rewards,
           ShowConditions = shown_when }
end

-- Heroic battles can only be won once Heroic is open, so until then their mission is not offered.
local once_heroic_is_open = { { __type = "ShowObjectiveIfHeroicCampaignUnlocked" } }

objectives.DailyMissionData = {
  DailyMissions = {
    daily(true, "None", 1, 200),                     -- Login: done by coming back, with nowhere to go
    daily(true, "CampaignMenu", 3, 500),             -- WinCampaignBattles
    daily(true, "CampaignMenu", 2, 600, 5, once_heroic_is_open), -- WinHeroicCampaignBattles
    daily(true, "RemoteMissionsMenu", 2, 400),       -- CompleteRemoteMissions
    daily(true, "ResourceMissionsMenu", 2, 400),     -- WinResourceMissions
    daily(true, "MPHubMenu", 3, 500, 5),             -- PlayArenaBattles
    daily(true, "CollectionMenu", 1, 300),           -- UpgradeSkill
    daily(true, "CollectionMenu", 2, 300),           -- UpgradeGear
    daily(true, "MainStoreMenu", 1, 300),            -- OpenChest
    daily(true, "CollectionMenu", 1, 300),           -- RerollTalent
    daily(false, "None", 1, 100),                    -- PlayConsoleGame
  },
}

--- An achievement with two tiers: the targets, and what each pays.
local function achievement(kind, first, second, gems, id)
  return {
    Achievement = kind,
    Enabled = true,
    Objectives = {
      { Count = first, Rewards = { make.Currency("HardCurrency", gems) }, AchievementID = id .. "_1" },
      { Count = second, Rewards = { make.Currency("HardCurrency", 2 * gems), xp(100) }, AchievementID = id .. "_2" },
    },
  }
end

objectives.AchievementData = {
  AchievementArr = {
    achievement("CompleteArenaBattle", 5, 25, 20, "arena_battles"),
    achievement("CompleteChallengeBattle", 3, 15, 20, "challenge_battles"),
    achievement("CompleteRemoteMissions", 1, 10, 15, "operations"),
    achievement("CompleteDailyMissions", 1, 20, 10, "daily_missions"),
    achievement("LevelUpPlayerAccount", 5, 10, 25, "account_level"),
    achievement("OwnCharacters", 3, 6, 25, "own_characters"),
  },
}

--- Twenty upgrades, the kinds in turn, each dearer than the one before.
local upgradeKinds = { "CompletionSpeed", "XPAmount", "GearChance", "SoftCurrencyAmount", "HardCurrencyChance" }
local upgradeBonus = { CompletionSpeed = 0.1, XPAmount = 0.1, GearChance = 0.02, SoftCurrencyAmount = 0.1,
                       HardCurrencyChance = 0.01 }

objectives.RemoteMissionData = {
  MaxSlots = 3,
  -- The account level at which each slot opens.
  SlotUnlockLevels = { 1, 1, 5 },
  EndEarlyPricePerMinute = { CurrencyType = "HardCurrency", Amount = 1 },
  Upgrades = make.List(20, function(level)
    local kind = upgradeKinds[(level - 1) % #upgradeKinds + 1]
    return { Type = kind, Bonus = upgradeBonus[kind], Price = make.Price("SoftCurrency", 500 * level) }
  end),
  GearRewards = { __type = "Reward_RandomGear", ChanceTable = { PossibleGear = {
    { GearName = "Tarnex_A_Head_Common", Chance = 0.4 },
    { GearName = "Solenne_A_Torso_Common", Chance = 0.4 },
    { GearName = "Amarael_A_Arms_Rare", Chance = 0.2 },
  } } },
  ShardRewards = { __type = "Reward_RandomShards", PossibleShardRewards = { PossibleShardRewards = {
    { CharacterName = "Solenne_A", Chance = 0.5, MinShardAmount = 3, MaxShardAmount = 8 },
    { CharacterName = "Tarnex_A", Chance = 0.5, MinShardAmount = 3, MaxShardAmount = 8 },
  } } },
  HardCurrencyAmounts = { PossibleAmounts = {
    { Amount = 5, Chance = 0.7 }, { Amount = 15, Chance = 0.25 }, { Amount = 50, Chance = 0.05 },
  } },
}

return objectives
