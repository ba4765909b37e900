-- A currency reward: its icon and, unless it is -1, its amount.
local ui = require "UI.Theme"

return {
  Extends = "UCurrencyCard",
  Tree = ui.Touchable { "mBtn", ui.Frame { Tint = ui.Color.Azure, Size = 96, Padding = 6,
    ui.Overlay {
      ui.Widget("/Game/UI/Components/CurrencyIcon", { "mCurrencyIcon", Size = 58, Align = "Center" }),
      ui.TextWidget(ui.Number { "mCurrencyAmtTxt", FontSize = 22, Outline = true, Align = "BottomRight" }),
    },
  } },
}
