-- Asks before anything is paid for: what it is, its price on the button, and what the player has.
local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local function text(key) return ui.L("Purchases", key) end

return {
  Extends = "UStorePopup",
  bUsesLoadingWidget = false,
  Tree = Popup { Title = text "ConfirmPurchase", Width = 520, Spacing = ui.Space.M,
    ui.TextWidget(ui.Title { "mItemNameText", Justify = "Center", Color = ui.Color.Gold }),
    ui.TextWidget(ui.Paragraph { "mItemDescText", Justify = "Center", FontSize = 21 }),
    ui.Row { "Balance", Align = "Center", Spacing = ui.Space.S,
      ui.Label { Text = text "Balance", Align = "Middle", Color = ui.Color.Muted },
      ui.Pill { ui.Widget("/Game/UI/Components/PriceTag", "mPriceTag") },
    },
    Buttons = {
      ui.Button { "mCancelBtn", Kind = "Neutral", Text = text "Cancel", OnClicked = "CancelClick" },
      ui.Widget("/Game/UI/Components/PriceButton", {
        "mPurchaseBtn", mButtonText = text "Buy", mButtonColor = "Orange", TutorialButtonType = "Store_ConfirmPurchaseChest",
        OnClickedCallback = function(self) self:ConfirmClick() end,
      }),
    },
  },
  Events = {
    SetBalanceShown = function(self, shown) self.Balance:SetShown(shown) end,
  },
}
