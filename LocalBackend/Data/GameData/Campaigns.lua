local make = require "GameData.Make"

-- Each campaign opens when the one before it is completed on its first difficulty.
local chapters = {
  {
    Battles = {
      { Map = "Sunspire", Foes = { "BanditThug_A" } },
      { Map = "Thornwood", Foes = { "BanditThug_A", "NoxulonThug_A" } },
      { Map = "Sunspire", Foes = { "VexilThug_A", "Halvek_A" }, Type = "Boss" },
      { Map = "Moonwell", Foes = { "BanditThug_A", "BruteThug_A", "Pirouel_A" } },
      { Map = "Moonwell", Foes = { "BanditThug_A", "Solenne_A", "Amarael_A" } },
      { Map = "Moonwell", Foes = { "BruteThug_A", "Drummok_A", "Zelkor_A" }, Type = "Boss" },
    },
    CompletionReward = "CampaignComplete",
  },
  {
    Battles = {
      { Map = "Moonwell", Foes = { "GuardThug_A", "Pirouel_A" } },
      { Map = "Emberforge", Foes = { "Tarnex_A", "Amarael_A", "BanditThug_A" } },
      { Map = "Frostpeak", Foes = { "Solenne_A", "Drummok_A" }, Type = "MiniBoss" },
      { Map = "Sunspire", Foes = { "Pirouel_A", "Drummok_A", "Solenne_A" } },
      { Map = "Moonwell", Foes = { "Drummok_A", "Morvath_A", "Zelkor_A" }, Type = "Boss" },
    },
    CompletionReward = "SecondCampaignComplete",
  },
}
local aiByDifficulty = { { "VeryEasy", "Easy" }, { "Hard", "VeryHard" }, { "VeryHard", "Expert" } }

local function perDifficulty(row) return make.List(#aiByDifficulty, row) end

local function opponent(character, level, isLate, isBoss)
  return {
    AICharacterID = character,
    IsBoss = isBoss,
    AILevelsPerDifficulty = perDifficulty(function(difficulty)
      return {
        CharacterLevel = level + 26 * (difficulty - 1),
        StarRating = difficulty,
        AIDifficulty = aiByDifficulty[difficulty][isLate and 2 or 1],
      }
    end),
  }
end

--- Battles of later chapters count on from those before them, in levels and rewards.
local function battle(chapter, number, first)
  local entry = chapters[chapter].Battles[number]
  local count = #chapters[chapter].Battles
  local level = first + number - 1
  local hasBoss = entry.Type == "Boss"
  -- The first battle is also the story's, and has the story's name.
  local isStory = chapter == 1 and number == 1
  return {
    BattleName = isStory and "C1_B1" or ("Chapter%dBattle%d"):format(chapter, number),
    AI = make.List(#entry.Foes, function(place)
      return opponent(entry.Foes[place], level, number > count / 2, hasBoss and place == #entry.Foes)
    end),
    BattleData = {
      MapName = entry.Map,
      BattleType = entry.Type or "Normal",
      -- A Sim Key wins a battle again once a fight has won it with every star. The story's battle takes none: the
      -- story offers no key's win, and once won its ladder offers the next battle instead.
      AcceptsSimTickets = not isStory,
      BattleDataPerDifficulty = perDifficulty(function()
        return {
          FirstTimeRewardTableID = hasBoss and "BossFirstWin" or "BattleFirstWin",
          RepeatRewardTableID = "BattleRepeat",
        }
      end),
    },
    CharacterXP = perDifficulty(function(difficulty) return (60 + 20 * level) * difficulty end),
    AccountXP = { 20 * chapter, 40 * chapter, 60 * chapter },
    EnergyCost = { 4 + 2 * (chapter - 1), 6 + 2 * (chapter - 1), 8 + 2 * (chapter - 1) },
  }
end

local campaigns, first = {}, 1
for chapter, entry in ipairs(chapters) do
  local start = first
  campaigns[chapter] = {
    CampaignName = "Campaign" .. chapter,
    NumberOfDifficulties = #aiByDifficulty,
    CompletionRewardTableID = perDifficulty(function() return entry.CompletionReward end),
    BattleList = make.List(#entry.Battles, function(number) return battle(chapter, number, start) end),
  }
  first = first + #entry.Battles
end

return {
  uniqueKey = "CampaignMode",
  RetryCost = { 10, 20, 40 },
  Campaigns = campaigns,
}
