-- A pack of currency for sale, with its bonus, its call-out and, for a daily pack, the days that it still pays.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Store", key) end

return {
  Extends = "UCurrencyPack",
  mActiveCoolDownText = text "DaysLeft",
  mBestDealTxt = text "BestDeal",
  mMostPopularTxt = text "MostPopular",
  Tree = ui.Overlay {
    ui.Touchable { "mBtn", ui.Frame { "Rim", Tint = color.Azure, Width = 200, Padding = space.M,
      ui.Column { Spacing = space.XS,
        ui.TextWidget(ui.Heading { "mTitleLine1", Justify = "Center" }),
        ui.TextWidget(ui.Caption { "mTitleLine2", Justify = "Center" }),
        -- The picture takes the card's height, so that the amount and the price stand at the foot.
        ui.Overlay { Fill = 1, ui.Image { "mImage", Size = 136, Align = "Center" } },
        ui.Overlay { "mStrikeoutContainer", Align = "Center",
          ui.TextWidget(ui.Strong { "mStrikeoutRewardAmt", Color = color.Muted, Justify = "Center" }),
          ui.Image { Height = 2.5, Align = "Middle", Box = { Color = color.Bad } },
        },
        ui.Widget("/Game/UI/Components/CurrencyRewardTag", { "mCurrencyRewardTag", Align = "Center" }),
        ui.Switcher { "Buttons", Margin = { 0, 0, 0, space.S },
          ui.Widget("/Game/UI/Components/PriceButton", { "mPriceTagBtn", mButtonColor = "Orange" }),
          ui.Widget("/Game/UI/Components/Button", { "mTimedCurrencyActiveBtn", Visibility = "HitTestInvisible" }),
        },
      },
    } },
    ui.Widget("/Game/UI/Store/Badge", { "mStoreBadge", Align = "TopRight", Position = { 12, 44 } }),
    ui.Widget("UOverlay", { "mCalloutContainer", Align = "TopCenter", Position = { 0, -14 },
      ui.Plate { Tint = color.Accent, Padding = { 14, 3 },
        ui.TextWidget(ui.Label { "mCalloutTxt", Color = color.Ink, FontSize = 13 }),
      },
    }),
  },
  Events = {
    SetPackSize = function(self, size) self.Rim.Width = size == "Large" and 240 or 200 end,
    UpdateVisualState = function(self, on_cooldown) self.Buttons:SetActiveWidgetIndex(on_cooldown and 1 or 0) end,
  },
}
