-- Opens the sort panel, and tells how the roster is sorted: the sort's name, its direction and the classes shown.
local ui = require "UI.Theme"

local space = ui.Space

local classes = { "Agility", "Magic", "Ultrakin", "Might", "Tech" }

return {
  Extends = "USortAndFilterButton",
  Tree = ui.Button { "mBtn", Kind = "Secondary", Height = 48, Padding = { 18, 0 },
    ui.Row { Spacing = space.S,
      ui.Icon("Sort", 24),
      ui.TextWidget(ui.ButtonText { "mText", FontSize = 20 }),
      ui.Overlay { Size = 22, ui.Icon("Up", 20, "Ascending"), ui.Icon("Down", 20, "Descending") },
      ui.Row { Spacing = 2, ui.Times(#classes, function(index)
        return ui.Icon("Class" .. classes[index], 22, { "Filter" .. classes[index], Shown = false })
      end) },
    },
  },
  Events = {
    UpdateAscendingVisual = function(self, ascending)
      self.Ascending:SetShown(ascending)
      self.Descending:SetShown(not ascending)
    end,
    UpdateFilterIconState = function(self, class, active)
      local icon = self["Filter" .. class]
      if icon then icon:SetShown(active) end
    end,
  },
}
