-- Offers to bring a fighter home before the operation's time is up: the pair as it runs, the price on the button,
-- which falls as the minutes go by, and what the player has.
local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local function text(key) return ui.L("Purchases", key) end

return {
  Extends = "URemoteMissionBuyCompletionPopup",
  Tree = Popup { Title = text "RemoteMissionEndEarlyTitle", Spacing = ui.Space.M, Width = 660,
    ui.Widget("/Game/UI/Missions/MissionEntry", { "Entry", Visibility = "HitTestInvisible" }),
    ui.Paragraph { Text = text "RemoteMissionEndEarlyDesc", Justify = "Center", FontSize = 21 },
    ui.Row { "Wallet", Align = "Center", Spacing = ui.Space.S,
      ui.Label { Text = text "Balance", Align = "Middle", Color = ui.Color.Muted },
      ui.Pill { ui.Widget("/Game/UI/Components/PriceTag", "Balance") },
    },
    Buttons = {
      ui.Button { "mCancelBtn", Kind = "Neutral", Text = text "Cancel", OnClicked = "OnCancelled" },
      ui.Widget("/Game/UI/Components/PriceButton", {
        "mPurchaseBtn", mButtonText = text "EndNow", mButtonColor = "Orange",
        OnClickedCallback = function(self) self:OnConfirmed() end,
      }),
    },
  },
  Events = {
    SetEntryData = function(self, entry) self.Entry:SetData(entry) end,
    SetPrice = function(self, price) self.mPurchaseBtn:SetPriceTagData(price) end,
    SetPlayerCurrency = function(self, balance) self.Balance:SetData(balance) end,
  },
}
