-- switches: -seed=1 -skiptutorials -clock=2030-06-23T23:30:00Z
-- zone: Asia/Tokyo
-- A player in Tokyo opens the challenge event at 08:30, half an hour before it gives way to the next at 09:00 there
-- (midnight UTC), and leaves its menu open across the turn. The menu follows it as the main menu does: it shows the
-- event that runs now, whose Normal leads to a fight that the back end starts. An event that ended with no other to
-- follow offers none of its battles.
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

Menus.Boot()
Menus.Tap "mChallengesButton"
local event = Menus.WaitFor "ChallengeEventMenu"
wait(1)
local before = event.mData.ChallengeID
screenshot "event_before_turn"

-- 09:01 in Tokyo, a minute past the turn, on the same menu.
local turned = advance_clock "UTC midnight"
wait_until(function()
  return widget "ChallengeEventMenu" == event and event.mData.ChallengeID ~= before
end, 5, ("the challenge menu left open to show the event that runs at %s"):format(turned))
wait(0.5)
screenshot "event_after_turn"
assert(not tostring(event.TimeLeft:GetText()):find "Ended", "the event that runs now reads Ended")
local normal = event.mData.DifficultyData[1]
assert(normal.ProgressionState == "Unlocked" and normal.NumCompletionsAvailable > 0,
  "the event that runs now does not open at its start")

Menus.Tap "DifficultyButton1"
Menus.WaitFor "PreFightMenu"
local starts = count_calls "start_challenge_battle"
Menus.Tap "FightButton"
Fight.Start()
assert(count_calls "start_challenge_battle" == starts + 1, "the fight was not started once")
