-- switches: -skiptutorials
-- Escape on a desktop: it goes back as the top bar's back button does, a menu's own way back included, puts away the
-- panel in front that a tap beside it would put away, answers the popup in front as its cancel does, pauses a fight
-- and resumes it, and leaves a screen without a way back as it is.
local Campaign = require "Lib.Campaign"
local Menus = require "Lib.Menus"

local function escape()
  type_text "\27"
  wait(0.5)
end
local function popups() return #game.m_PopupManager.PopupQueue end
local function pause_button_shown()
  for _, name in ipairs { "mPauseButtonShort", "mPauseButtonLong" } do
    local button = widget(name)
    if button and button:IsOnScreen() then return true end
  end
  return false
end

Menus.Boot()

escape()
assert(Menus.Ready "MainMenu", "the main menu has no way back, and stays")

-- The chat's log goes, and the main menu stays.
Menus.Tap "PreviewButton"
wait_until(function() return widget("UChatMenu.Log"):IsOnScreen() end, 5, "the chat's log")
escape()
assert(not widget("UChatMenu.Log"):IsOnScreen(), "Escape left the chat's log open")
assert(Menus.Ready "MainMenu", "Escape left the main menu along with the chat")

Menus.Tap "mSettingsButton"
Menus.WaitFor "SettingsMenu"
escape()
Menus.WaitFor "MainMenu"

-- The popup's No, not its Yes; the menu under it waits.
local answered_yes = false
game.m_PopupManager:ShowYesNoPopup("Leave?", "Escape answers no.", function() answered_yes = true end, "", "")
wait_until(function() return tap_point "Button2" end, 10, "the popup")
screenshot "popup"
escape()
wait_until(function() return popups() == 0 end, 10, "the popup to close")
assert(not answered_yes, "Escape answered yes")
assert(Menus.Ready "MainMenu", "the menu under the popup stayed")

-- The campaign's battle summary goes back to its map first, as its back button does, and then to the main menu.
Menus.TapUntil("mCampaignButton", function() return Menus.Ready "CampaignMenu" end, "CampaignMenu")
wait(1)
Menus.Tap "NextBattleButton"
wait_until(function() return tap_point "StartButton" end, 10, "the battle's summary")
escape()
wait_until(function() return not tap_point "StartButton" end, 10, "the summary to close")
assert(Menus.Ready "CampaignMenu", "the summary's back left the campaign")
escape()
Menus.WaitFor "MainMenu"

-- In a fight: Escape pauses, and a second Escape resumes, as the pause menu's Resume does.
Menus.TapUntil("mCampaignButton", function() return Menus.Ready "CampaignMenu" end, "CampaignMenu")
Campaign.OpenPreFight()
local mode = Campaign.Fight()
escape()
Menus.WaitFor "PauseMenu"
assert(mode:GetIsCombatPaused(), "Escape did not pause the fight")
screenshot "paused"
escape()
wait_until(function() return not mode:GetIsCombatPaused() end, 5, "Escape to resume the fight")
assert(pause_button_shown(), "the HUD's pause button is not back")
escape()
Menus.WaitFor "PauseMenu"
Menus.Tap "ResumeButton"
wait_until(function() return not mode:GetIsCombatPaused() end, 5, "the fight to go on")
