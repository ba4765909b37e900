-- The player's characters, one of which is lent to the league from the first mercenary slot.
local ui = require "UI.Theme"

return {
  Extends = "UMercSelectionMenu",
  Tree = ui.Screen {
    ui.Panel {
      ui.Column { Spacing = ui.Space.M,
        ui.Section(ui.Title { Text = ui.L("League", "MyMercenaries") }),
        ui.ScrollRow { Fill = 1, ui.Row { "CardBox", Spacing = ui.Space.M } },
      },
    },
  },
}
