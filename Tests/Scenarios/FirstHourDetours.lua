-- switches: -seed=5
-- A new player who does not always tap what the tutorial lights: Home in the middle of the store's tour, a tap beside
-- a hint, the fighter before the place, Back in the middle of the team's lesson. The first campaign battle and the
-- objectives are reached all the same.
local Campaign = require "Lib.Campaign"
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"
local Tutorials = require "Lib.Tutorials"

local tutorials = function() return game:GetPlayerProfile().m_TutorialManager end
local function lesson() return tutorials():GetCurrentTutorialType() end

local shots = 0
local function shot(name)
  shots = shots + 1
  screenshot(("%02d_%s"):format(shots, name))
end

--- Taps just outside the widget's box, on the side with room, as a finger that misses does.
local function tap_beside(path)
  local cx, y = tap_point(path)
  local half = widget(path):GetDesiredSize().X / 2 + 24
  local x = cx + half < 1280 and cx + half or cx - half
  touch(0, x, y, true) wait() touch(0, x, y, false)
  wait(0.5)
end

wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")

-- The taught fights and the chest as the tutorial asks. Home in the middle of the store's tour, before its chests:
-- the tour goes on, and home lights the store as the way back to them.
Tutorials.Follow(function() return lesson() == "ViewStore" and Menus.Ready "MainStoreMenu" end, "the store's tour")
if Tutorials.Popup() then Tutorials.ReadPopup "store tour popup" end
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
wait(0.5)
assert(lesson() == "ViewStore", "Home ended the store's tour")
assert(Tutorials.Lit "mStoreButton", "home in the store's tour lights no way back to the store")
shot "store_lit_from_home"
Menus.Tap "mStoreButton"
Menus.WaitFor "MainStoreMenu"

-- The rest of the store's tour, as the tutorial asks. It ends on the chests, where the bronze one is free: the player
-- opens it before going on, and its opening leaves the hall and the campaign framed as they were.
Tutorials.Follow(function() return lesson() == "SlotThirdCharacter" and Menus.Ready "MainStoreMenu" end,
  "the end of the store's tour")
if Tutorials.Popup() then Tutorials.ReadPopup "slot lesson popup in the store" end
local function free_chest()
  local store = Menus.Ready "MainStoreMenu"
  for index = 0, store and store.mGeneralItemBox:GetChildrenCount() - 1 or -1 do
    local tile = store.mGeneralItemBox:GetChildAt(index)
    if tile:IsA "UItemBase" and tile:GetData().UniqueKey == "BronzeChest" then return tile.mDetailsBtn.mBtn end
  end
end
Menus.Tap(wait_until(free_chest, 10, "the free bronze chest"))
local rewards = Menus.WaitFor "RewardMenu"
-- The chest opens to its end, unskipped, and its fighter is seen.
wait_until(function()
  if tap_point "mContinueBtn" then tap "mContinueBtn" end
  return tap_point "mFinishBtn"
end, 60, "the bronze chest's rewards")
assert(rewards == Menus.Ready "RewardMenu", "the rewards stay up until Finish")
Menus.Tap "mFinishBtn"
Menus.WaitFor "MainStoreMenu"

-- Home, and to the pre-fight menu of the team's lesson.
Tutorials.Follow(function() return lesson() == "SlotThirdCharacter" and Menus.Ready "CampaignMenu" end,
  "the campaign of the team's lesson")
if Tutorials.Popup() then Tutorials.ReadPopup "campaign popup" end
wait(0.5)
Campaign.ExpectFirstLadderWhole "after two chests"
shot "first_ladder_whole"
if not tap_point "StartButton" then Menus.Tap "NextBattleButton" end
Tutorials.Follow(function() return Menus.Ready "PreFightMenu" end, "the pre-fight menu of the team's lesson", 30)
if Tutorials.Popup() then Tutorials.ReadPopup "pre-fight popup" end
wait_until(function() return Tutorials.Call() == "Slot2Button" end, 10, "the third place lit")

-- A tap beside the lit place does nothing, and the place stays lit.
tap_beside "Slot2Button"
assert(Menus.Ready "PreFightMenu", "a tap beside the place left the pre-fight menu")
assert(Tutorials.Call() == "Slot2Button", "a tap beside the place put the hint out")
shot "place_still_lit"

-- Into the edit team, and Back before anything is chosen: the way in is still there.
Menus.Tap "Slot2Button"
Menus.WaitFor "EditTeamMenu"
wait(0.5)
Menus.Tap "mBackBtn"
Menus.WaitFor "PreFightMenu"
wait_until(function() return Tutorials.Call() == "Slot2Button" end, 10, "the third place lit after Back")
assert(lesson() == "SlotThirdCharacter", "Back ended the team's lesson")
Menus.Tap "Slot2Button"
Menus.WaitFor "EditTeamMenu"
wait(0.5)

-- Her card before the place, which the menu has selected already: she takes it, and is welcomed. The player presses
-- Done without reading the welcome, which leaves Done in reach, and the lesson ends all the same.
local amarael = Tutorials.NewCard()
assert(amarael, "Amarael is not in the roster")
Menus.Tap(amarael)
wait_until(Tutorials.Popup, 10, "Amarael's welcome")
wait(0.5)
shot "welcome_beside_done"
assert(tap_point "mCloseBtn", "the welcome hides Done")
Menus.Tap "mCloseBtn"

-- Fight follows the whole team, and the first battle is fought.
local pre_fight = Menus.WaitFor "PreFightMenu"
assert(#pre_fight.Data.PlayerCharacterData == 3, "the team is not whole")
if Tutorials.Popup() then Tutorials.ReadPopup "fight popup" end
wait_until(function() return widget("FightButton"):GetIsEnabled() end, 10, "Fight enabled")
shot "fight_enabled"
Menus.Tap "FightButton"
local mode = Fight.Start()
Fight.KnockOut(mode)
wait_until(function() return tap_point "ContinueButton" end, 60, "the results")
Menus.Tap "ContinueButton"

-- On to the objectives, with a tap beside the home hint on the way.
Menus.WaitFor "CampaignMenu"
if Tutorials.Popup() then Tutorials.ReadPopup "objectives starting popup" end
wait_until(function() return widget("mHomeBtnHint"):IsOnScreen() end, 10, "home lit")
tap_beside "mHomeBtn"
Tutorials.Follow(function() return Menus.Ready "ObjectivesMenu" end, "the objectives", 60)
Tutorials.Follow(function() return tutorials().CurrentProgress.bCompleted end, "the end of the sequence", 30)
shot "objectives"
print "first_hour_detours reached the objectives"
