-- switches: -seed=3
-- A new player loses the first taught fight: it reads as a loss, pays nothing, and Continue starts it again. Won the
-- second time, its results show what the win paid, and only then does the second fight begin.
local Tutorials = require "Lib.Tutorials"

local function coins() return game:GetPlayerProfile():GetCurrencyAmount "SoftCurrency" end

local function fight_on(map, before)
  return wait_until(function()
    local mode = actors("ACombatGameMode")[1]
    return map_name() == map and mode and mode ~= before and mode.bCombatStarted and mode
  end, 30, map)
end

local function prizes(results)
  local told = {}
  for _, reward in ipairs(results.Data.rewards) do told[#told + 1] = tostring(reward.UniqueKey or reward) end
  return #results.Data.rewards, table.concat(told, " ")
end

wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
local first = fight_on "TutorialFirstFight_GAME"
local before = coins()
console "CheatLose"
local lost = Tutorials.Results()
wait(1)
screenshot "first_fight_lost"
assert(not lost.Data.bWin, "the lost fight's results read " .. tostring(lost.Outcome:GetText()))
local count, what = prizes(lost)
assert(count == 0, "the lost fight shows rewards: " .. what)
assert(coins() == before, ("the lost fight paid %d coins"):format(coins() - before))
tap "ContinueButton"

local again = fight_on("TutorialFirstFight_GAME", first)
assert(count_calls "go_to_next_tutorial" == 0, "the sequence moved past the lost fight")
Tutorials.PlayOut(again)
local won = Tutorials.Results()
wait(1)
screenshot "first_fight_won"
assert(won.Data.bWin, "the won fight's results read " .. tostring(won.Outcome:GetText()))
assert(map_name() == "TutorialFirstFight_GAME", "the results went with the fight")
count, what = prizes(won)
assert(count == 1 and coins() == before + 250,
  ("the won fight shows %d rewards (%s) and paid %d coins"):format(count, what, coins() - before))
tap "ContinueButton"

fight_on("TutorialSecondFight_GAME", again)
assert(count_calls "complete_tutorial_battle" == 2 and count_calls "go_to_next_tutorial" == 1,
  "the first fight was not reported twice and passed once")
screenshot "second_fight"
