-- Account experience as a reward.
local ui = require "UI.Theme"

return {
  Extends = "UPlayerXPCard",
  Tree = ui.Touchable { "mBtn", ui.Frame { Tint = ui.Color.Violet, Size = 96, Padding = 6,
    ui.Overlay {
      ui.Icon("XP", 60, { Align = "Center" }),
      ui.TextWidget(ui.Number { "mQtyTxt", FontSize = 22, Outline = true, Align = "BottomRight" }),
    },
  } },
}
