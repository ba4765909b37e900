-- switches: -seed=1 -skiptutorials -clock=2030-06-23T23:30:00Z
-- zone: Asia/Tokyo
-- A player in Tokyo picks the challenge event's Normal at 08:30 and stays on its pre-fight menu past the event's end
-- at 09:00 there (midnight UTC). Fight is then refused, and the menu says why in the back end's words; the player stays
-- on the menu and goes back to the event that runs now.
local Menus = require "Lib.Menus"

Menus.Boot()
Menus.Tap "mChallengesButton"
local event = Menus.WaitFor "ChallengeEventMenu"
local before = event.mData.ChallengeID
Menus.Tap "DifficultyButton1"
local prefight = Menus.WaitFor "PreFightMenu"

advance_clock "UTC midnight"
local starts = count_calls "start_challenge_battle"
Menus.Tap "FightButton"
local refused = Menus.Popup "UGenericPopup"
screenshot "fight_refused_after_turn"
assert(count_calls "start_challenge_battle" == starts + 1, "Fight sent nothing")
assert(tostring(refused.Data.Message) == "There is no such challenge running.",
  "the refused start says: " .. tostring(refused.Data.Message))
Menus.Tap(refused.Button1)
wait(0.5)
assert(widget "PreFightMenu" == prefight, "the refused start left the pre-fight menu")

Menus.Tap "mBackBtn"
event = Menus.WaitFor "ChallengeEventMenu"
wait_until(function() return event.mData.ChallengeID ~= before end, 5, "the event that runs now")
screenshot "event_after_refusal"
