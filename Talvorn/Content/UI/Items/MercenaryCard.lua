-- A character that a league member offers for hire, with its hires and, while it has a price, what hiring it costs.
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
    -- What hiring it costs: a tag, not a button, since no menu hires.
    ui.Touchable { "SelectBtn", Align = "TopCenter", Margin = { 0, 10 }, Style = { PressedScale = 1.0 },
      ui.Well { Padding = { 10, 4 },
        ui.Amount("SoftCurrency", ui.Strong { "HirePriceTxt", FontSize = 14, VAlign = "Center" }, { IconSize = 20 }),
      },
    },
  },
}
