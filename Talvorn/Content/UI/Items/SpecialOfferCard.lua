-- A special offer: its header, pictures, titles, price and, when more than one can be had, the stock left.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

return {
  Extends = "USpecialOfferCard",
  Tree = ui.Overlay {
    ui.Touchable { "mBtn", ui.Frame { "Rim", Tint = color.Violet, Width = 300, Padding = space.M,
      ui.Column { Spacing = space.S,
        ui.Plate { "Header", Tint = color.Violet, Align = "Center",
          ui.TextWidget(ui.Heading { "HeaderText", Outline = true }),
        },
        -- The pictures take the card's height, the reward on the corner of the offer's.
        ui.Overlay { Fill = 1,
          ui.Image { "mImage", Size = { 200, 160 }, Align = "Center" },
          ui.Image { "mRewardImg", Size = 80, Align = "Center", Position = { 80, 50 } },
        },
        ui.TextWidget(ui.Title { "mTitleLine1", Justify = "Center", FontSize = 26 }),
        ui.TextWidget(ui.Caption { "mTitleLine2", Justify = "Center" }),
        ui.Row { "PriceRow", Spacing = space.S, Align = "Center", Margin = { 0, 0, 0, space.S },
          ui.Pill { ui.Widget("/Game/UI/Components/PriceTag", "mPriceTag") },
          ui.Widget("UHorizontalBox", { "mInventoryContainer", Spacing = 4, Align = "Middle",
            ui.TextWidget(ui.Strong { "mInventoryNumberTxt", Color = color.Gold }),
            ui.Label { Text = ui.L("Store", "Left"), VAlign = "Center" },
          }),
        },
      },
    } },
    -- A bought offer says so over its greyed card, in place of its price.
    ui.Pill { "PurchasedMark", Align = "Center", Shown = false, Padding = { space.L, space.S },
      ui.Row { Spacing = space.S, ui.Icon("Check", 26, { Color = color.Good }),
        ui.Heading { Text = ui.L("Store", "Purchased"), Color = color.Good } },
    },
  },
  Events = {
    Tick = function(self)
      local bought = not self:GetIsEnabled()
      self.PurchasedMark:SetShown(bought)
      self.PriceRow:SetVisibility(bought and "Hidden" or "SelfHitTestInvisible")
    end,
    SetHeader = function(self, header, kind)
      self.HeaderText:SetText(header)
      self.Header:SetBoxStyle(ui.Style.Plate(kind == "HighlyValuable" and color.Accent or color.Violet))
    end,
  },
}
