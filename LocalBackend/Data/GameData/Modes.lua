-- What the modes beside the campaign share: their battles, and the dates of their events.

local cycles = require "GameData.Cycles"
local make = require "GameData.Make"

local modes = {}

local aiByDifficulty = { "Easy", "Medium", "Hard", "VeryHard", "Expert" }

--- A battle of the modes: `foes` at `level`, each difficulty `step` levels and a star above the one before.
--- `row`, the battle's row of the table, holds name, map, foes, level, and may hold difficulties (1), step (10), type, energy (a list), xp,
--- firstTime and again (reward tables), movie (the pre-fight movie), and keys: whether a Sim Key wins it once it has been
--- won by a fight.
function modes.Battle(row)
  local difficulties = row.difficulties or 1
  local step = row.step or 10
  local function perDifficulty(entry) return make.List(difficulties, entry) end
  return {
    BattleName = row.name,
    AI = make.List(#row.foes, function(place)
      return {
        AICharacterID = row.foes[place],
        IsBoss = row.type == "Boss" and place == #row.foes,
        AILevelsPerDifficulty = perDifficulty(function(difficulty)
          return {
            CharacterLevel = row.level + step * (difficulty - 1),
            StarRating = math.min(difficulty, 5),
            AIDifficulty = aiByDifficulty[math.min(difficulty, #aiByDifficulty)],
          }
        end),
      }
    end),
    BattleData = {
      MapName = row.map,
      BattleType = row.type or "Normal",
      AcceptsSimTickets = row.keys or false,
      BattleDataPerDifficulty = perDifficulty(function()
        return { FirstTimeRewardTableID = row.firstTime or "", RepeatRewardTableID = row.again or "" }
      end),
    },
    CharacterXP = perDifficulty(function(difficulty) return (row.xp or 100) * difficulty end),
    AccountXP = perDifficulty(function(difficulty) return (row.xp or 100) // 4 * difficulty end),
    EnergyCost = row.energy or perDifficulty(function(difficulty) return 4 + 2 * (difficulty - 1) end),
    PrefightMovie = row.movie or "",
  }
end

--- A record that runs from `from` to `to` days after today, as the back end schedules it.
function modes.Event(key, from, to, serverData)
  serverData.start_date, serverData.end_date = Today(from), Today(to)
  return { unique_key = key, server_data = serverData }
end

--- The runs of an event that comes round every `length` days, one after the other, at those places from the one under
--- way (1 is the next, -1 the last): each a record of its own, keyed `name` and its number.
function modes.Runs(name, length, places, serverData)
  local number, from = cycles.Run(length)
  local runs = {}
  for _, place in ipairs(places) do
    local fields = {}
    for field, value in pairs(serverData) do fields[field] = value end
    local starts = from + place * length
    runs[#runs + 1] = modes.Event(("%s%d"):format(name, number + place), starts, starts + length, fields)
  end
  return runs
end

--- Each day's resource mission from Monday on, and what a win of its difficulty (1 to 8) pays.
modes.ResourceDays = {
  { name = "CoinVault", map = "Sunspire", pays = function(d) return make.Currency("SoftCurrency", 400 * d) end },
  { name = "GearForge", map = "Emberforge", pays = function(d)
      return { __type = "Reward_RandomGearRarity", ChanceToPick = { 0.8 - 0.08 * d, 0.15 + 0.05 * d, 0.04 + 0.02 * d, 0.01 + 0.01 * d } }
    end },
  { name = "ShardShrine", map = "Thornwood", pays = function(d) return make.Shards("Solenne_A", 2 + d) end },
  { name = "KeyCache", map = "Frostpeak", pays = function(d) return make.Currency("SimKey", 1 + d // 3) end },
  { name = "ModWorks", map = "Sunspire", pays = function(d) return make.Currency("ModMaterial", 5 * d) end },
  { name = "GemMine", map = "Moonwell", pays = function(d) return make.Currency("HardCurrency", 2 * d) end },
  { name = "ArenaPurse", map = "Sunspire", pays = function(d) return make.Currency("ArenaCurrency", 25 * d) end },
}
modes.ResourceDifficulties = 8

--- The reward tables of a day's mission at a difficulty: the first win pays twice over.
function modes.ResourceTables(day, difficulty)
  local name = ("%s%d"):format(day.name, difficulty)
  return name .. "First", name .. "Repeat"
end

return modes
