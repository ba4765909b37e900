-- A character that a league member offers for hire, with its hires and, while it has a price, a button to pick it.
local ui = require "UI.Theme"

local color = ui.Color

return {
  Extends = "UMercenaryCard",
  Tree = ui.Overlay { Size = { 165, 220 },
    ui.Touchable { "Btn", ui.Image "CardImage" },
    ui.Column { Align = "Bottom", Margin = 10, Spacing = 4, Visibility = "HitTestInvisible",
      ui.Well { Padding = { 6, 3 },
        ui.Column {
          ui.Label { "VariantTxt", FontSize = 11, Justify = "Center" },
          ui.Heading { "BaseNameTxt", FontSize = 17, Justify = "Center" },
          ui.Row {
            ui.Label { "MercHiredTxt", FontSize = 11, VAlign = "Center" },
            ui.Spacer(),
            ui.Strong { "ThreatValueTxt", FontSize = 14, Color = color.Gold },
          },
        },
      },
    },
    ui.Button { "SelectBtn", Kind = "Primary", Text = ui.L("Store", "Hire"), Align = "TopCenter", Margin = { 0, 10 }, Height = 44 },
  },
}
