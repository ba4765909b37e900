-- switches: -skiptutorials -cheats
-- A player holds the block button from the start of the campaign's third battle and never lets go. The opponent's
-- super takes the HUD, and so the button, away from under the finger; once the HUD is back the fighter blocks again.
local Campaign = require "Lib.Campaign"
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

local X = 640

Menus.Boot()
console("UnlockCampaignProgressionToBattle Chapter1Battle3 0 1")
Menus.TapUntil("mCampaignButton", function() return Menus.Ready "CampaignMenu" end, "CampaignMenu")
Campaign.OpenPreFight()
local mode = Campaign.Fight()
local function hero() return mode:GetCurrentPlayerCharacter() end

-- Finger 0 is the mouse in a window; the prompts of the cinematic take a second finger.
local x, y = tap_point "mBlockButton"
touch(0, x, y, true)
wait_until(function() return hero():IsBlocking() end, 5, "the block")
-- The first opponent has no super; the one after it has.
local first = mode:GetCurrentAICharacter()
first:ForceKill()
wait_until(function() return mode:GetCurrentAICharacter() ~= first and mode:GetCurrentAICharacter():IsIdle() end, 20,
  "the next opponent")
wait_until(function()
  mode:SetCurrentPower(false, 10)
  return mode.bSuperCinematicPlaying
end, 60, "the opponent's super")
wait_until(function()
  if Fight.Prompt() then
    touch(1, X, 500, true)
    wait()
    touch(1, X, 250, true)
    wait()
    touch(1, X, 250, false)
  end
  wait()
  return not mode.bSuperCinematicPlaying and tap_point "mBlockButton"
end, 30, "the end of the opponent's super")
wait_until(function() return hero():IsBlocking() end, 10, "the held block after the super")
wait(0.5)
screenshot("BlockHeldAfterSuper")
assert(widget("mBlockingLight"):IsOnScreen(), "the block button is not lit after the super")
touch(0, x, y, false)
