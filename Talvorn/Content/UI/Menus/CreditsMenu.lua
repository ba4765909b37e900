-- Who made the game: one long text that scrolls.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

return {
  Extends = "UCreditsMenu",
  CreditsTables = { "/Game/UI/Credits/Team" },
  Tree = ui.Screen {
    ui.Panel { Width = 720, Align = "Center",
      ui.Column { Spacing = space.M,
        ui.Image { Icon = "Logo", Size = { 240, 96 }, Align = "Center" },
        ui.Section(ui.Title { Text = ui.L("Missions", "Credits") }),
        ui.Scroll { "Roll", Fill = 1,
          ui.Paragraph { "CreditsText", Justify = "Center", Color = color.Text },
        },
      },
    },
  },
  Events = {
    SetCreditsText = function(self, credits) self.CreditsText:SetText(credits) end,
  },
}
