-- The league's armory; what it will stock is not decided yet.

local ui = require "UI.Theme"

local function text(key) return ui.L("League", key) end

return {
  Extends = "ULeagueArmoryMenu",
  Tree = ui.Screen {
    ui.Panel { Width = 720, Height = 360, Align = "Center",
      ui.Column { Spacing = ui.Space.L,
        ui.Section(ui.Title { Text = text "Armory" }),
        ui.Icon("Shield", 96, { Align = "Center", Color = ui.Color.Muted }),
        ui.Paragraph { Text = text "ArmoryPlaceholder", Justify = "Center", Color = ui.Color.Muted },
      },
    },
  },
}
