-- What the refill popups share: the day's count, the player's balance, and the two buttons.

local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local M = {}

function M.Text(key) return ui.L("Purchases", key) end

--- `confirm` and `cancel` name the popup's functions.
function M.Tree(title, content, confirm, cancel)
  return Popup { Title = M.Text(title),
    content,
    ui.Caption { "Refills", Justify = "Center" },
    ui.Row { "Wallet", Align = "Center", Spacing = ui.Space.S,
      ui.Label { Text = M.Text "Balance", Align = "Middle" },
      ui.Widget("/Game/UI/Components/PriceTag", "Balance"),
    },
    Buttons = {
      ui.Button { "mCancelBtn", Kind = "Neutral", Text = M.Text "Cancel", OnClicked = cancel },
      ui.Widget("/Game/UI/Components/PriceButton", {
        "mPurchaseBtn", mButtonText = M.Text "Refill", mButtonColor = "Orange",
        OnClickedCallback = function(self) self[confirm](self) end,
      }),
    },
  }
end

function M.ShowCount(self, available, max) self.Refills:SetText(FormatText(M.Text "RefillsLeft", available, max)) end

--- There is a balance only while there is something to buy.
function M.ShowBalance(self, balance)
  self.Wallet:SetShown(balance ~= nil)
  self.mPurchaseBtn:SetIsEnabled(balance ~= nil)
  if not balance then return end
  self.Balance:SetData(balance)
end

function M.ShowPrice(self, price)
  if price then self.mPurchaseBtn:SetPriceTagData(price) end
end

return M
