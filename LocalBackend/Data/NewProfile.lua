-- What a new player starts with. An older profile gains the keys of `server_data` that it lacks when it signs in.

local make = require "GameData.Make"

local team = { "Amarael_A", "Pirouel_A", "Tarnex_A" }

local characters = {}
for _, id in ipairs(team) do
  characters[id] = {}
  for key, value in pairs(require "NewCharacter") do characters[id][key] = value end
  characters[id].ID, characters[id].starRating = id, 1
end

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
    avatar = "/Game/Characters/Portraits/Amarael_A_Head_Basic",
    arenaSegmentID = "",
    collection = {
      characterArr = characters,
      gearArr = {},
      currencies = { SoftCurrency = 2500, HardCurrency = 100, ArenaCurrency = 0, SimKey = 5, ModMaterial = 0 },
      -- By size, then by class.
      xpConsumableTable = make.List(6, function() return { 0, 0, 0, 0, 0, 0 } end),
    },
    -- The first-time sequence has Amarael join the Singleplayer team in its third place.
    teamSets = { Singleplayer = { "Pirouel_A", "Tarnex_A" }, Multiplayer = team, LeagueRaid = team },
    pendingRerolledTalent = { talentID = "" },
    storeRestockRecords = {},
    chestStoreRecords = {},
    timedCurrencyPackRecords = {},
    dailyRecords = { records = { Map{}, Map{} } },
    loginCountForMonth = 0,
    remoteMissionData = { MissionSlots = {}, UpgradeLevel = 0 },
    playerFTUEProgress = { tutorialIndex = 0, bCompleted = false, completedTutorials = {} },
    dailyMissions = { Map{}, Map{} },
  },
}
