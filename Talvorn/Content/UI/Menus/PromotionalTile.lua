-- The store's offer on the main menu: a picture, its name, and the time it has left.
local ui = require "UI.Theme"
local clock = require "UI.Missions.Clock"

local color, space = ui.Color, ui.Space

return {
  Extends = "UPromotionalTile",
  Tree = ui.Overlay {
    ui.Touchable { "mBtn",
      ui.Frame { "Rim", Tint = color.Gold, Padding = 0,
        ui.Overlay {
          ui.Image { Icon = "Rays", Color = color.Gold, Opacity = 0.35 },
          ui.Image { "Picture", Icon = "Chest", Size = 72, Align = "MiddleRight", Margin = { 0, 0, space.M, 0 } },
          ui.Column { Align = "MiddleLeft", Margin = space.M, Spacing = 2,
            ui.Label { Text = ui.L("Missions", "Offer"), Color = color.Gold },
            ui.Heading { "Title", Outline = true },
            ui.Caption { "Description", Color = color.Text },
          },
          ui.Pill { "Countdown", Align = "TopRight", Margin = space.S, Shown = false,
            ui.Row { Spacing = 4, ui.Icon("Clock", 16), ui.Label { "Time", Color = color.Text } } },
        },
      },
    },
    ui.Highlight { "Hint", Shown = false },
  },
  Events = {
    SetImage = function(self, picture) self.Picture:SetBrushFromTexture(picture) end,
    SetTitleText = function(self, title) self.Title:SetText(title) end,
    SetDescriptionText = function(self, description) self.Description:SetText(description) end,
    SetTimer = function(self, left)
      self.Countdown:SetShown(left > 0)
      self.Time:SetText(clock(left))
    end,
    SetState = function(self, state)
      self.mBtn:SetIsEnabled(state == "Enabled")
      self:SetOpacity(state == "Enabled" and 1 or 0.6)
    end,
    SetTutorialCTAState = function(self, shown) self.Hint:SetShown(shown) end,
  },
}
