-- switches: -skiptutorials
-- The shell as a new player meets it: settings and the credits behind them, by taps alone.
local Menus = require "Lib.Menus"

local function profile() return game:GetPlayerProfile() end

Menus.Boot()

-- Settings: both volumes, damage numbers off, the link buttons, the credits and back.
Menus.Tap "mSettingsButton"
local settings = Menus.WaitFor "SettingsMenu"
screenshot("settings")
Menus.Tap "FacebookButton"
Menus.Tap "GameCenterButton"
wait(0.5)
assert(Menus.Ready "SettingsMenu", "the link buttons leave the menu as it was")
assert(widget("AccountInfoButton"):GetIsEnabled() == game.m_MenuManager:HasMenu "EMT_DiagnosticMenu",
  "account information is there once its screen is")
-- A tap halfway along a slider sets half the volume.
Menus.Tap "MasterSlider"
Menus.Tap "MusicSlider"
Menus.Tap "DamageNumbers"
Menus.Tap "CreditsButton"
Menus.WaitFor "CreditsMenu"
screenshot("credits")
Menus.Tap "mBackBtn"
Menus.WaitFor "SettingsMenu"
Menus.Tap "mBackBtn"
Menus.WaitFor "MainMenu"
assert(not profile():GetShouldShowDamageText(), "damage numbers are off")
local master, music = profile():GetMasterVolume(), profile():GetMusicVolume()
assert(master > 0.2 and master < 0.8 and music > 0.2 and music < 0.8, "both volumes are about half")

-- The player's own card: a listed word is refused with a note, a clean name shows in the top bar, another face.
local function popup() return game.m_PopupManager.PopupQueue[1] end
local function name_shown() return tostring(widget("PlayerModule.mScreenNameTxt"):GetText()) end
local function erase(count) return ("\b"):rep(count) end

local function open_profile()
  Menus.Tap "PlayerModule"
  wait_until(function() return popup() and popup():GetBuildState() == "Ready" and popup():IsA "UPlayerIconPopup" end,
    30, "the player icon popup")
end

open_profile()
screenshot("player_popup")
Menus.Tap "mNameField"
type_text(erase(20) .. "Darn Fighter\n")
wait_until(function() return widget("NameNote"):IsOnScreen() end, 10, "the note under a refused name")
assert(tostring(widget("mNameField"):GetText()) == "Challenger", "a refused name is put back")
screenshot("player_popup_refused")
Menus.Tap "mNameField"
type_text(erase(20) .. "Wren of the Vale, a long name\n")
wait_until(function() return name_shown() == "Wren of the Val" end, 10, "the new name in the top bar")
-- The faces alternate with spacers: the third face is the fifth child.
tap(widget("mContainer"):GetChildAt(4))
Menus.Tap "ConfirmButton"
wait_until(function() return popup() == nil end, 10, "the popup to close")
wait_until(function() return tostring(profile():GetAvatar()):find("Tarnex_A") end, 10, "the new face")

-- The screen name menu, which no button opens, renames once and goes back.
game.m_MenuManager:TransitionToMenu("EMT_ScreenNameMenu")
Menus.WaitFor "ScreenNameMenu"
screenshot("screen_name")
Menus.Tap "NameBox"
type_text("Wren\n")
Menus.WaitFor "MainMenu"
assert(name_shown() == "Wren", "the screen name menu renamed the player")

print(("shell name=%s"):format(profile():GetDisplayName()))
