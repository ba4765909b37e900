-- A selectable experience consumable of the experience menu.
local ui = require "UI.Theme"

return {
  Extends = "UXPConsumableContainer",
  bShouldShowHighlightState = true,
  Tree = ui.Card { Width = 150, Padding = ui.Space.S,
    ui.Column { Spacing = ui.Space.XS,
      ui.Overlay { Align = "Center",
        ui.Touchable { "mButton", ui.Widget("/Game/UI/Items/XPCard", "mXPCard") },
        ui.CheckBox { "mCheckBox", Size = 30, Align = "TopLeft", Position = { -8, -8 }, Visibility = "HitTestInvisible" },
        ui.Highlight { "mHighlightState" },
      },
      ui.TextWidget(ui.Strong { "mClassName", FontSize = 15, Justify = "Center" }),
      ui.TextWidget(ui.Label { "mLevelName", Justify = "Center" }),
    },
  },
}
