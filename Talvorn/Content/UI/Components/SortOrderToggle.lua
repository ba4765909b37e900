-- The direction of a sorted list, which each tap turns: an arrow up while it ascends, down while it descends. The
-- caption beside it names the direction in words.
local ui = require "UI.Theme"

local space = ui.Space

return {
  Extends = "UToggleButton",
  Tree = ui.Button { "mBtn", Kind = "Neutral", Height = 48, Padding = { space.S, 0 },
    ui.Overlay { Size = 28,
      ui.Icon("Up", 26, { "Ascending", Shown = false }),
      ui.Icon("Down", 26, "Descending"),
    },
  },
  Events = {
    UpdateVisualToggleState = function(self, ascending)
      self.Ascending:SetShown(ascending)
      self.Descending:SetShown(not ascending)
    end,
  },
}
