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
assert(not widget("AccountInfoButton"):GetIsEnabled(), "account information waits for its screen")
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

print(("shell name=%s"):format(profile():GetDisplayName()))
