local ui = require "UI.Theme"
local refill = require "UI.Framework.Refill"

local message = ui.Paragraph { Text = refill.Text "NoPlaysLeft", Justify = "Center", FontSize = 22 }

return {
  Extends = "UResourceMissionsBuyReplaysPopup",
  Tree = refill.Tree("BuyPlays", message, "OnConfirmed", "OnCancelled"),
  Events = { SetDailyRefillsData = refill.ShowCount, SetPrice = refill.ShowPrice, SetPlayerCurrency = refill.ShowBalance },
}
