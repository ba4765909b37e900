local ui = require "UI.Theme"
local refill = require "UI.Framework.Refill"

return {
  Extends = "UEnergyReplenishPopup",
  mBuyEnergy = refill.Text "BuyEnergy",
  mNotEnoughEnergy = refill.Text "NotEnoughEnergy",
  mNoMoreRefills = refill.Text "NoMoreRefills",
  Tree = refill.Tree("BuyEnergy", {
    ui.Paragraph { "Message", Justify = "Center", FontSize = 22 },
    ui.Row { Spacing = 12,
      ui.Icon("AccountEnergy", 56),
      ui.Bar { "mProgressBar", Fill = 1, Height = 24, Tint = ui.Color.Cyan },
      ui.TextWidget(ui.Number { "mEnergyInventoryAndMaxTxt", VAlign = "Center" }),
    },
  }, "ConfirmClick", "CancelClick"),
  Events = {
    SetPlayerCurrency = refill.ShowBalance,
    SetRefillsData = function(self, available, max)
      self.Message:SetText(available > 0 and self.mNotEnoughEnergy or self.mNoMoreRefills)
      refill.ShowCount(self, available, max)
    end,
  },
}
