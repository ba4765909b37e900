-- What a new player starts with. An older profile gains the keys of `server_data` that it lacks when it signs in.

local make = require "GameData.Make"
local avatars = require "Avatars"

local team = { "Amarael_A", "Pirouel_A", "Tarnex_A" }

local characters = {}
for _, id in ipairs(team) do
  characters[id] = {}
  for key, value in pairs(require "NewCharacter") do characters[id][key] = value end
  characters[id].ID, characters[id].starRating = id, 1
end

-- The starter kit: enough to unlock one character, promote another, and try every roster menu.
local function shardsOnly(id, shards)
  local record = {}
  for key, value in pairs(require "NewCharacter") do record[key] = value end
  record.ID, record.shards = id, shards
  return record
end
characters.Solenne_A = shardsOnly("Solenne_A", 45)
-- Amarael is the first chest's, in the first-time sequence.
characters.Amarael_A.starRating, characters.Amarael_A.shards = 0, 20

-- By size (extra small to extra extra large), then by class (Agility, Magic, Ultrakin, Might, Tech, None).
local capsules = make.List(6, function() return { 0, 0, 0, 0, 0, 0 } end)
capsules[1] = { 4, 0, 0, 3, 2, 0 }
capsules[2] = { 0, 2, 0, 2, 0, 0 }
capsules[3] = { 0, 0, 1, 1, 1, 0 }

local gear = {}
local function addGear(key, level, effects)
  gear[#gear + 1] = {
    GUID = ("starter%02d"):format(#gear + 1), ID = key, level = level, points = 0,
    randomEffectNames = effects or {}, New = true,
  }
end
for index, id in ipairs(team) do
  for slot, name in ipairs({ "Head", "Torso", "Legs", "Arms", "Equipment" }) do
    addGear(("%s_%s_Common"):format(id, name), 1 + (index + slot) % 5)
    addGear(("%s_%s_Rare"):format(id, name), 1 + (index + slot + 2) % 5)
  end
end
addGear("Amarael_A_Head_Epic", 20, { "EpicAttackBoost" })

return {
  -- The player's own settings, which the game writes.
  data = {
    displayName = "Challenger",
    masterVolumeValue = 1.0,
    musicVolumeValue = 1.0,
    shouldShowDamageText = true,
    shouldChatPreview = true,
  },

  -- Their progress, which only server functions write.
  server_data = {
    accountLevel = 1,
    accountXP = 0,
    avatar = avatars.Prefix .. "Amarael_A" .. avatars.Suffix,
    arenaSegmentID = "",
    leagueID = "",
    arenaOpponentsNeedRefresh = false,
    -- Every fighter's pips come back a day after this.
    lastPipResetTime = Today(0),
    collection = {
      characterArr = characters,
      gearArr = gear,
      currencies = { SoftCurrency = 15000, HardCurrency = 500, ArenaCurrency = 0, SimKey = 5, ModMaterial = 10 },
      xpConsumableTable = capsules,
    },
    -- The first-time sequence brings Amarael, and has her join the Singleplayer team in its third place.
    teamSets = { Singleplayer = { "Pirouel_A", "Tarnex_A" }, Multiplayer = { "Pirouel_A", "Tarnex_A" },
                 LeagueRaid = { "Pirouel_A", "Tarnex_A" } },
    pendingRerolledTalent = { talentID = "" },
    profileType = "Player",
    storeRestockRecords = {},
    chestStoreRecords = {},
    timedCurrencyPackRecords = {},
    dailyRecords = { records = { Map{}, Map{} } },
    loginCountForMonth = 0,
    remoteMissionData = { MissionSlots = {}, UpgradeLevel = 0 },
    playerFTUEProgress = { tutorialIndex = 0, bCompleted = false, completedTutorials = {} },
    dailyMissions = { Map{}, Map{} },
    achievements = {},
  },
}
