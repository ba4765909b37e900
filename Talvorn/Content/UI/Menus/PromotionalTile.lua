-- The store's offer on the main menu: a picture, its name, and the time it has left.
local ui = require "UI.Theme"
local clock = require "UI.Missions.Clock"

local color, space = ui.Color, ui.Space

return {
  Extends = "UPromotionalTile",
  Tree = ui.Overlay {
    ui.Touchable { "mBtn",
      ui.Frame { "Rim", Tint = color.Gold, Padding = 0,
        -- The rays and the chest stay within the tile.
        ui.Overlay { bClipsToBounds = true,
          ui.Image { Icon = "Rays", Color = color.Gold, Opacity = 0.3, Size = 150, Align = "MiddleRight" },
          ui.Row { Margin = { space.M, space.S }, Spacing = space.S,
            ui.Column { Fill = 1, Align = "Middle", Spacing = 2,
              ui.Heading { "Title", Outline = true },
              ui.Caption { "Description", Color = color.Text, bAutoWrap = false },
            },
            ui.Image { "Picture", Icon = "Chest", Size = 64, Align = "Middle" },
          },
        },
      },
    },
    -- Hangs over the tile's top edge, as a badge does.
    ui.Pill { "Countdown", Align = "TopLeft", Margin = { space.M, -12, 0, 0 }, Shown = false,
      ui.Row { Spacing = 4, ui.Icon("Clock", 14), ui.Label { "Time", Color = color.Gold, bUpperCase = false } } },
    ui.Call { "Hint", Shown = false },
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
