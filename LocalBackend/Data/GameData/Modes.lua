-- What the modes beside the campaign share: their battles, and the dates of their events.

local make = require "GameData.Make"

local modes = {}

local aiByDifficulty = { "Easy", "Medium", "Hard", "VeryHard", "Expert" }

--- A battle of the modes: `foes` at `level`, each difficulty `step` levels and a star above the one before.
--- `spec` holds name, map, foes, level, and may hold difficulties (1), step (10), type, energy (a list), xp,
--- firstTime and again (reward tables), movie (the pre-fight movie).
function modes.Battle(spec)
  local difficulties = spec.difficulties or 1
  local step = spec.step or 10
  local function perDifficulty(row) return make.List(difficulties, row) end
  return {
    BattleName = spec.name,
    AI = make.List(#spec.foes, function(place)
      return {
        AICharacterID = spec.foes[place],
        IsBoss = spec.type == "Boss" and place == #spec.foes,
        AILevelsPerDifficulty = perDifficulty(function(difficulty)
          return {
            CharacterLevel = spec.level + step * (difficulty - 1),
            StarRating = math.min(difficulty, 5),
            AIDifficulty = aiByDifficulty[math.min(difficulty, #aiByDifficulty)],
          }
        end),
      }
    end),
    BattleData = {
      MapName = spec.map,
      BattleType = spec.type or "Normal",
      BattleDataPerDifficulty = perDifficulty(function()
        return { FirstTimeRewardTableID = spec.firstTime or "", RepeatRewardTableID = spec.again or "" }
      end),
    },
    CharacterXP = perDifficulty(function(difficulty) return (spec.xp or 100) * difficulty end),
    AccountXP = perDifficulty(function(difficulty) return (spec.xp or 100) // 4 * difficulty end),
    EnergyCost = spec.energy or perDifficulty(function(difficulty) return 4 + 2 * (difficulty - 1) end),
    PrefightMovie = spec.movie or "",
  }
end

--- A record that runs from `from` to `to` days after today, as the back end schedules it.
function modes.Event(key, from, to, serverData)
  serverData.start_date, serverData.end_date = Today(from), Today(to)
  return { unique_key = key, server_data = serverData }
end

return modes
