-- The fighters free to go on an operation, as cards in a row that scrolls.
local ui = require "UI.Theme"

local space = ui.Space

return {
  Extends = "URemoteMissionsCharSelectMenu",
  Tree = ui.Screen {
    ui.Panel { Fill = 1,
      ui.Column { Spacing = space.M,
        ui.Section(ui.Title { Text = ui.L("Missions", "Unassigned") }),
        ui.ScrollRow { "CardScroll", Fill = 1, ui.Row { "Characters", Spacing = space.S } },
      },
    },
  },
  Events = {
    AddCharacter = function(self, card) self.Characters:AddChild(card) end,
  },
}
