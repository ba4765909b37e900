-- switches: -map=DebugFight -seed=1
-- The auto-play button hands the player's team to the AI, and the two teams fight it out.
local Fight = require "Lib.Fight"

local mode = Fight.Start()
wait_until(function() return tap_point("mAutoPlayButtonLong") end, 5, "the auto-play button")
tap("mAutoPlayButtonLong")

wait_until(function() return Fight.Foe():GetHealthPercentage() < 1 end, 30, "the first blow")
screenshot("first_blow")
wait_until(function() return mode:IsCombatOver() end, 600, "the last knock-out")
local loser = mode.bPlayerWon and Fight.Foe() or Fight.Hero()
assert(not loser:IsAlive(), "the loser still stands")
wait(4)
screenshot("end")
