-- Three battles against a fighter that a new player does not have yet; finishing them earns the fighter's shards.

local modes = require "GameData.Modes"

local function battle(number, map, foes)
  return modes.Battle {
    name = "MorvathTrial" .. number, map = map, foes = foes, level = 4 + 2 * number, difficulties = 3,
    type = number == 3 and "Boss" or "Normal", firstTime = "ChallengeFirstWin", again = "ChallengeRepeat",
    xp = 120, energy = { 5, 7, 9 },
  }
end

return {
  {
    uniqueKey = "MorvathTrial",
    ChallengeCharacterID = "Morvath_A",
    CompletionRewardTableID = "ChallengeComplete",
    UIData = "/Game/UI/Assets/Challenges/MorvathTrial_Data.MorvathTrial_Data",
    BattleList = {
      battle(1, "Sunspire", { "BanditThug_A", "Morvath_A" }),
      battle(2, "Moonwell", { "BruteThug_A", "Solenne_A", "Morvath_A" }),
      battle(3, "Moonwell", { "Drummok_A", "Solenne_A", "Morvath_A" }),
    },
  },
}
