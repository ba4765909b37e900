-- A button with a box that each tap ticks or clears.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

return {
  Extends = "UToggleButton",
  Tree = ui.Button { "mBtn", Kind = "Neutral", Height = 48, Padding = { space.M, 0 },
    ui.Row { Spacing = space.S,
      ui.Well { Size = 28, Padding = 2, ui.Icon("Check", 22, { "Mark", Color = color.Cyan, Shown = false }) },
      ui.TextWidget(ui.ButtonText { "mText", Justify = "Left", Fill = 1 }),
    },
  },
  Events = {
    UpdateVisualToggleState = function(self, on) self.Mark:SetShown(on) end,
  },
}
