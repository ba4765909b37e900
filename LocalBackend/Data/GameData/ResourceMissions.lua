-- Today's resource mission: a mission for each day of the week, eight difficulties each, three attempts a day.

local make = require "GameData.Make"
local modes = require "GameData.Modes"

local foesByDifficulty = {
  { "BanditThug_A" },
  { "BanditThug_A", "BruteThug_A" },
  { "BruteThug_A", "Pirouel_A" },
  { "BanditThug_A", "Tarnex_A", "BruteThug_A" },
  { "Pirouel_A", "Amarael_A", "Tarnex_A" },
  { "Solenne_A", "Drummok_A", "BruteThug_A" },
  { "Solenne_A", "Drummok_A", "Tarnex_A" },
  { "Solenne_A", "Drummok_A", "Morvath_A" },
}

local function mission(day)
  return {
    ResourceMissionName = day.name,
    UIData = ("/Game/UI/Assets/ResourceMissions/%s_Data.%s_Data"):format(day.name, day.name),
    BattleList = make.List(modes.ResourceDifficulties, function(difficulty)
      local first, again = modes.ResourceTables(day, difficulty)
      return modes.Battle {
        name = ("%s%d"):format(day.name, difficulty), map = day.map, foes = foesByDifficulty[difficulty],
        level = 6 * difficulty - 3, type = difficulty == modes.ResourceDifficulties and "Boss" or "Normal",
        firstTime = first, again = again, xp = 50 + 25 * difficulty, energy = { 3 + difficulty }, keys = true,
      }
    end),
  }
end

return {
  uniqueKey = "ResourceMissions",
  NumberOfMissions = #modes.ResourceDays,
  NumberOfDifficulties = modes.ResourceDifficulties,
  MaxNumberOfAttempts = 3,
  RetryCost = { 10, 20, 40 },
  ResourceMissionDatas = make.List(#modes.ResourceDays, function(day) return mission(modes.ResourceDays[day]) end),
}
