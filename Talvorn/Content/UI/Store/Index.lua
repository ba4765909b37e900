-- The small parts of the store's tiles, and the tiles that the store menus make for themselves.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Store", key) end

local M = {}

local function ribbon(tint, content) return ui.Plate { Tint = tint, Slant = 8, Padding = { 12, 3 }, content } end

M.Badge = {
  Extends = "UStoreBadge",
  mBonusFormatTxt = text "BonusFormat",
  mDiscountFormatTxt = text "DiscountFormat",
  Tree = ui.Switcher { "mSwitcher",
    ribbon(color.Good, ui.TextWidget(ui.Strong { "mBonusTxt", FontSize = 17, Outline = true })),
    ribbon(color.Accent, ui.Strong { Text = text "BestDeal", FontSize = 15, Outline = true }),
    ribbon(color.Bad, ui.TextWidget(ui.Strong { "mDiscountTxt", FontSize = 17, Outline = true })),
  },
}

M.BoosterPack = {
  Extends = "UBoosterPack",
  Tree = ui.Touchable { "mBtn", ui.Frame { Tint = color.Gold, Width = 180, Padding = space.S,
    ui.Column { Spacing = space.XS,
      ui.Image { "mImage", Size = { 150, 120 }, Align = "Center" },
      ui.TextWidget(ui.Heading { "mNameText", Justify = "Center" }),
    },
  } },
}

--- The stock line of gear and shard tiles; what is sold out cannot be bought.
local function show_stock(self, current, max)
  self.mInventoryStatusTxt:SetText(current > 0 and FormatText(text "Stock", current, max) or text "SoldOut")
  self.mInventoryStatusTxt:SetColorAndOpacity(current > 0 and color.Muted or color.Bad)
  self.mPriceTagBtn:SetIsEnabled(current > 0)
end

--- A piece of gear by its picture alone, for tiles that name its character themselves.
M.GearFace = {
  Extends = "UGearCard",
  Tree = require("UI.Gear.Parts").Face(108),
}

local function titles()
  return {
    ui.TextWidget(ui.Label { "mTitleLine1", FontSize = 11, Justify = "Center" }),
    ui.TextWidget(ui.Strong { "mTitleLine2", FontSize = 17, Justify = "Center" }),
  }
end

local function buy_button(name)
  return ui.Widget("/Game/UI/Components/PriceButton", { name, mButtonColor = "Orange" })
end

M.GearStoreItem = {
  Extends = "UGearStoreItem",
  Tree = ui.Touchable { "mBtn", ui.Card { Width = 180, Padding = space.S,
    ui.Column { Spacing = space.XS,
      ui.Widget("/Game/UI/Store/GearFace", { "mGearCard", Align = "Center", Visibility = "HitTestInvisible" }),
      titles(),
      ui.TextWidget(ui.Caption { "mInventoryStatusTxt", Justify = "Center" }),
      buy_button "mPriceTagBtn",
    },
  } },
  Events = { SetStoreInventoryNumVisual = show_stock },
}

M.ShardStoreItem = {
  Extends = "UCharacterShardStoreItem",
  Tree = ui.Touchable { "mBtn", ui.Card { Width = 180, Padding = space.S,
    ui.Column { Spacing = space.XS,
      ui.Overlay { Align = "Center", Size = 130,
        ui.Image { "mBigShardImg", Size = 118, Align = "Center" },
        ui.Image { "mSmallShardImg", Size = 46, Align = "BottomRight" },
        ui.Row { Align = "TopLeft",
          ui.Strong { Text = "x", FontSize = 18, Outline = true, VAlign = "Center" },
          ui.TextWidget(ui.Number { "mAmtTxt", FontSize = 26, Outline = true }),
        },
      },
      titles(),
      ui.TextWidget(ui.Caption { "mInventoryStatusTxt", Justify = "Center" }),
      buy_button "mPriceTagBtn",
    },
  } },
  Events = { SetStoreInventoryNumVisual = show_stock },
}

M.ItemContainer = {
  Extends = "UStoreItemContainer",
  Tree = ui.Column { Spacing = space.S,
    ui.Touchable { "mBtn", ui.Canvas { "mCardContainer", Visibility = "HitTestInvisible" } },
    buy_button "mPurchaseBtn",
  },
}

M.PackPayout = {
  Extends = "UTimeBasedCurrencyPackRewardItem",
  mActiveCoolDownText = text "DaysLeft",
  Tree = ui.Card { Padding = space.S,
    ui.Row { Spacing = space.M,
      ui.Image { "mCurrencyPackImg", Size = 72 },
      ui.Column { Fill = 1, VAlign = "Center", Spacing = 2,
        ui.TextWidget(ui.Heading "mTimeBasedCurrencyPackTitleTxt"),
        ui.TextWidget(ui.Caption "mActiveDaysLeft"),
      },
      ui.Widget("/Game/UI/Components/CurrencyRewardTag", { "mCurrencyRewardTag", Align = "Middle" }),
    },
  },
}

return M
