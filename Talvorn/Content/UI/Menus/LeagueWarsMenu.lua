-- The wars between leagues; there are none yet.

local ui = require "UI.Theme"

local function text(key) return ui.L("League", key) end

return {
  Extends = "ULeagueWarsMenu",
  Tree = ui.Screen {
    ui.Panel { Width = 720, Height = 360, Align = "Center",
      ui.Column { Spacing = ui.Space.L,
        ui.Section(ui.Title { Text = text "Wars" }),
        ui.Icon("Flag", 96, { Align = "Center", Color = ui.Color.Muted }),
        ui.Paragraph { Text = text "WarsPlaceholder", Justify = "Center", Color = ui.Color.Muted },
      },
    },
  },
}
