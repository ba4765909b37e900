-- Another player's card; a tap anywhere closes it.
local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Menus", key) end

--- A line that is shown only while it has something to say.
local function line(label, name)
  return ui.Row { name .. "Line", Spacing = space.S,
    ui.Label { Text = text(label), Align = "Middle" }, ui.Strong { name, Color = color.Gold },
  }
end

return {
  Extends = "UProfilePopup",
  bUsesLoadingWidget = false,
  Tree = ui.Overlay {
    Popup {
      Title = text "Player", Width = 480,
      ui.Title { "ProfileNameText", Justify = "Center" },
      line("TeamThreat", "TTVText"),
      line("League", "LeagueNameText"),
    },
    ui.Touchable { "ClickAreaButton" },
  },
  Events = {
    Construct = function(self)
      self.TTVTextLine:SetShown(tostring(self.TTVText:GetText()) ~= "0")
      self.LeagueNameTextLine:SetShown(tostring(self.LeagueNameText:GetText()) ~= "")
    end,
  },
}
