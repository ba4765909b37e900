-- A special offer: its header, pictures, titles, price and, when more than one can be had, the stock left.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

return {
  Extends = "USpecialOfferCard",
  Tree = ui.Touchable { "mBtn", ui.Frame { "Rim", Tint = color.Violet, Width = 300, Padding = space.M,
    ui.Column { Spacing = space.S,
      ui.Plate { "Header", Tint = color.Violet, Align = "Center",
        ui.TextWidget(ui.Heading { "HeaderText", Outline = true }),
      },
      -- The reward sits on the picture's corner, within the card's picture.
      ui.Overlay { Align = "Center", Padding = { 20, 0, 20, 10 },
        ui.Image { "mImage", Size = { 200, 160 } },
        ui.Image { "mRewardImg", Size = 80, Align = "BottomRight", Position = { 20, 10 } },
      },
      ui.TextWidget(ui.Title { "mTitleLine1", Justify = "Center", FontSize = 26 }),
      ui.TextWidget(ui.Caption { "mTitleLine2", Justify = "Center" }),
      ui.Row { Spacing = space.S, Align = "Center",
        ui.Pill { ui.Widget("/Game/UI/Components/PriceTag", "mPriceTag") },
        ui.Widget("UHorizontalBox", { "mInventoryContainer", Spacing = 4, Align = "Middle",
          ui.TextWidget(ui.Strong { "mInventoryNumberTxt", Color = color.Gold }),
          ui.Label { Text = ui.L("Store", "Left"), VAlign = "Center" },
        }),
      },
    },
  } },
  Events = {
    SetHeader = function(self, header, kind)
      self.HeaderText:SetText(header)
      self.Header:SetBoxStyle(ui.Style.Plate(kind == "HighlyValuable" and color.Accent or color.Violet))
    end,
  },
}
