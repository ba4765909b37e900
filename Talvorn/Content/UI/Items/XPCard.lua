-- An experience consumable: a capsule of its size's colour, marked with its class.
local ui = require "UI.Theme"

local sizes = { "XS", "S", "M", "L", "XL", "XXL" }

return {
  Extends = "UXPCard",
  Tree = ui.Touchable { "mBtn", ui.Frame { Tint = ui.Color.Good, Size = 96, Padding = 4,
    ui.Overlay {
      ui.Image { "mXPBackground", Opacity = 0.25, Margin = -2 },
      ui.Image { "mXPImage", Margin = 8 },
      -- Top right: the lists put their check box on the top left corner.
      ui.Label { "Size", FontSize = 12, Align = "TopRight", Margin = 4, Color = ui.Color.Text },
      ui.TextWidget(ui.Number { "mQtyTxt", FontSize = 22, Outline = true, Align = "BottomRight", Margin = 2 }),
    },
  } },
  Events = { SetDenomination = function(self, index) self.Size:SetText(sizes[index + 1] or "") end },
}
