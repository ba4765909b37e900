-- The fight's HUD in its two layouts, and the widgets that they are made of.

local ui = require "UI.Theme"

return ui.Merge(
  require "Fight.HUD.Meters", require "Fight.HUD.Portraits", require "Fight.HUD.Buttons",
  require "Fight.HUD.Texts", require "Fight.HUD.Buffs", require "Fight.HUD.MiniGames",
  require "Fight.HUD.Tutorial", require "Fight.HUD.Layouts")
