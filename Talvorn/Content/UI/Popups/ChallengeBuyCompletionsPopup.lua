local ui = require "UI.Theme"
local refill = require "UI.Framework.Refill"

local message = ui.Paragraph { Text = refill.Text "NoCompletionsLeft", Justify = "Center", FontSize = 22 }

return {
  Extends = "UChallengeBuyCompletionsPopup",
  Tree = refill.Tree("BuyCompletions", message, "OnConfirmed", "OnCancelled"),
  Events = { SetDailyRefillsData = refill.ShowCount, SetPrice = refill.ShowPrice, SetPlayerCurrency = refill.ShowBalance },
}
