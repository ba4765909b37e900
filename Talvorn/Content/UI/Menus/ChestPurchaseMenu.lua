-- One chest: it stands in the scene at the left and turns on a drag; the panel at the right says what it holds.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Store", key) end

--- As wide as the panel: ten chests' price beside its words fills more than half of it.
local function buy(name, key, kind, tutorial)
  return ui.Widget("/Game/UI/Components/PriceButton",
    { name, mButtonText = text(key), Kind = kind, TutorialButtonType = tutorial })
end

return {
  Extends = "UChestPurchaseMenu",
  Tree = ui.Screen {
    ui.Widget("/Game/UI/Components/DragPad", { "mDragPad", Align = "Left", Size = { 640, 520 } }),
    ui.Caption { Text = text "DragToTurn", Align = "BottomLeft", Position = { 240, 0 }, Color = color.Muted },
    ui.Panel { "SidePanel", Align = "MiddleRight", Width = 460,
      ui.Column { Spacing = space.M,
        ui.TextWidget(ui.Title "mNameTxt"),
        ui.TextWidget(ui.Paragraph { "mDescTxt", FontSize = 18 }),
        ui.Section(ui.Heading { Text = text "PossibleRewards" }),
        ui.ScrollRow { "mPossibleItemBox", Height = 96, Spacing = space.S },
        ui.Overlay { "mBulkPurchaseDescContainer",
          ui.Plate { Tint = color.Good, Padding = { 12, 4 },
            ui.TextWidget(ui.Strong { "mBulkPurchaseDesc", FontSize = 16, Outline = true }),
          },
        },
        ui.Column { Spacing = space.S,
          buy("mPurchaseSingleBtn", "BuyOne", "Secondary", "Store_PurchaseChest"),
          buy("mPurchaseMultipleBtn", "BuyTen", "Primary"),
        },
      },
    },
    ui.Widget("/Game/UI/Components/Button", { "mSkipChestOpeningBtn", mButtonText = text "Skip", Kind = "Neutral",
      Width = 200, Align = "BottomRight", Shown = false }),
  },
  Events = {
    AnimateSidePanelOffScreen = function(self) self.SidePanel:SetShown(false) end,
  },
}
