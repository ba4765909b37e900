local make = require "GameData.Make"

local battles = {
  { Map = "Sunspire", Foes = { "BanditThug_A" } },
  { Map = "Sunspire", Foes = { "BanditThug_A", "BruteThug_A" } },
  { Map = "Sunspire", Foes = { "BruteThug_A", "Tarnex_A" }, Type = "Boss" },
  { Map = "Moonwell", Foes = { "BanditThug_A", "BruteThug_A", "Pirouel_A" } },
  { Map = "Moonwell", Foes = { "BanditThug_A", "Solenne_A", "Amarael_A" } },
  { Map = "Moonwell", Foes = { "BruteThug_A", "Solenne_A", "Drummok_A" }, Type = "Boss" },
}
local aiByDifficulty = { { "VeryEasy", "Easy" }, { "Medium", "Hard" }, { "VeryHard", "Expert" } }

local function perDifficulty(row) return make.List(#aiByDifficulty, row) end

local function opponent(character, number, isBoss)
  return {
    AICharacterID = character,
    IsBoss = isBoss,
    AILevelsPerDifficulty = perDifficulty(function(difficulty)
      return {
        CharacterLevel = number + 15 * (difficulty - 1),
        StarRating = difficulty,
        AIDifficulty = aiByDifficulty[difficulty][number <= #battles / 2 and 1 or 2],
      }
    end),
  }
end

local function battle(number)
  local entry = battles[number]
  local hasBoss = entry.Type == "Boss"
  return {
    BattleName = "Chapter1Battle" .. number,
    AI = make.List(#entry.Foes, function(place)
      return opponent(entry.Foes[place], number, hasBoss and place == #entry.Foes)
    end),
    BattleData = {
      MapName = entry.Map,
      BattleType = entry.Type or "Normal",
      BattleDataPerDifficulty = perDifficulty(function()
        return {
          FirstTimeRewardTableID = hasBoss and "BossFirstWin" or "BattleFirstWin",
          RepeatRewardTableID = "BattleRepeat",
        }
      end),
    },
    CharacterXP = perDifficulty(function(difficulty) return (60 + 20 * number) * difficulty end),
    AccountXP = { 20, 40, 60 },
    EnergyCost = { 4, 6, 8 },
  }
end

return {
  uniqueKey = "CampaignMode",
  RetryCost = { 10, 20, 40 },
  Campaigns = {
    {
      CampaignName = "Campaign1",
      NumberOfDifficulties = #aiByDifficulty,
      CompletionRewardTableID = perDifficulty(function() return "CampaignComplete" end),
      BattleList = make.List(#battles, battle),
    },
  },
}
