-- switches: -skiptutorials
-- The league screens against the local back end. The settings, armory and wars menus, which no button opens yet, are
-- opened through the menu manager.
local Menus = require "Lib.Menus"

local function open(name)
  game.m_MenuManager:TransitionToMenu("EMT_" .. name)
  return Menus.WaitFor(name)
end

local function back_to_main_menu()
  Menus.Tap "mBackBtn"
  Menus.WaitFor "MainMenu"
end

Menus.Boot()

-- The settings form: the test league, and the language list opened and chosen from.
local settings = open "LeagueSettingsMenu"
assert(tostring(widget("mLeagueNameTextBox"):GetText()) == "LEAGUE NAME 3", "the test league's name")
assert(tostring(widget("mPublicMessageTextBox"):GetText()) == "PLEASE JOIN MY LEAGUE!", "its message")
assert(widget("mPreferredLanguageComboBox"):GetSelectedOption() == "English", "its language")
Menus.Tap "mPreferredLanguageComboBox"
wait_until(function() return widget "Options" end, 5, "the language list")
screenshot("league_settings_languages")
tap "Options.3"
assert(widget("mPreferredLanguageComboBox"):GetSelectedOption() == "French", "a tapped language is chosen")
assert(not widget "Options", "the list closes")
screenshot("league_settings")
back_to_main_menu()

for _, name in ipairs { "LeagueArmoryMenu", "LeagueWarsMenu" } do
  open(name)
  screenshot(name)
  back_to_main_menu()
end
