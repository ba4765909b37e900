-- switches: -seed=1 -skiptutorials -clock=2030-06-23T23:30:00Z
-- zone: Asia/Tokyo
-- A player in Tokyo starts the game at 08:30 on the Monday that a challenge event gives way to the next, at 09:00
-- there (midnight UTC), and keeps it running: the device's day goes on until 15:00 UTC, so the game data is not loaded
-- anew. A main menu left open across the turn follows it: its Challenges tile leads to the next event without the menu
-- being made anew. After the turn the Challenges tile and the challenge menu lead to the event that runs now, which
-- opens and is fought, and the tile stays open for the rest of the player's day.
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

--- The main menu's Challenges tile, on a main menu made anew: open, and leading to the event menu.
local function open_challenges(when)
  Menus.Tap "mInboxButton"
  Menus.WaitFor "InboxMenu"
  Menus.Tap "mHomeBtn"
  local home = Menus.WaitFor "MainMenu"
  wait(0.5)
  assert(not home.mChallengesButton.Lock:IsVisible(),
    ("Challenges reads %s at %s"):format(tostring(home.mChallengesButton.LockReason:GetText()), when))
  Menus.Tap "mChallengesButton"
  local event = Menus.WaitFor "ChallengeEventMenu"
  wait(1)
  return event
end

Menus.Boot()
local before = open_challenges("08:30 in Tokyo").mData.ChallengeID
screenshot "challenge_before_turn"
Menus.Tap "mHomeBtn"
local home = Menus.WaitFor "MainMenu"

-- 09:01 in Tokyo, a minute past the turn, on the same main menu.
local ended = home.mData.ActiveChallengeEndTime
print(("the event on the tile ends at %s"):format(tostring(ended)))
local turned = advance_clock "UTC midnight"
wait_until(function()
  return widget "MainMenu" == home and home.mData.ActiveChallengeEndTime ~= ended
    and not home.mChallengesButton.Lock:IsVisible()
end, 5, ("the Challenges tile to lead to the event that runs at %s, on the main menu left open"):format(turned))
screenshot "challenge_tile_across_the_turn"

-- 15:31 in Tokyo, 06:31 UTC: the game has kept running since the morning.
advance_clock(6.5 * 3600)
local event = open_challenges("06:30 UTC")
screenshot "challenge_after_turn"
assert(event.mData.ChallengeID ~= before, "the challenge menu shows the event that ended at 09:00")
local normal = event.mData.DifficultyData[1]
assert(normal.ProgressionState == "Unlocked" and normal.BattleIndex == 0 and normal.NumCompletionsAvailable == 2,
  "the new event does not open at its start")

-- Its first battle is fought and reported.
Menus.Tap "DifficultyButton1"
Menus.WaitFor "PreFightMenu"
local starts = count_calls "start_challenge_battle"
Menus.Tap "FightButton"
local mode = Fight.Start()
assert(count_calls "start_challenge_battle" == starts + 1, "the fight was not started once")
wait_until(function() return tap_point "mAutoPlayButtonLong" or tap_point "mAutoPlayButton" end, 5, "auto-play")
tap(tap_point "mAutoPlayButtonLong" and "mAutoPlayButtonLong" or "mAutoPlayButton")
wait_until(function() return widget "UMatchResultsPopup" end, 600, "the results")
wait(1)
screenshot "challenge_results"
local won = mode.bPlayerWon
Menus.Tap "ContinueButton"
event = Menus.WaitFor "ChallengeEventMenu"
wait_until(function() return event.mData.DifficultyData[1].BattleIndex == (won and 1 or 0) end, 10,
  "the event to follow the fight's outcome")

-- 23:40 in Tokyo, 14:40 UTC: still the player's day, and the tile still leads to the event.
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
advance_clock(8 * 3600 + 10 * 60)
event = open_challenges("14:40 UTC")
assert(event.mData.ChallengeID ~= before, "the challenge menu shows the event that ended at 09:00")
screenshot "challenge_late_in_the_day"
