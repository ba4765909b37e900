local ui = require "UI.Theme"
local refill = require "UI.Framework.Refill"

return {
  Extends = "UPipReplenishPopup",
  Tree = refill.Tree("RechargeFighter", {
    ui.Widget("/Game/UI/Items/CharacterCard", { "Fighter", Align = "Center" }),
    ui.Paragraph { "Message", Justify = "Center", FontSize = 22 },
  }, "OnConfirm", "OnCancel"),
  Events = {
    SetDailyRefillsData = refill.ShowCount,
    SetCharacterCardData = function(self, card) self.Fighter:SetData(card) end,
    SetCharacterName = function(self, name) self.Message:SetText(FormatText(refill.Text "FighterIsTired", name)) end,
    SetPriceData = refill.ShowPrice,
    SetPlayerCurrency = refill.ShowBalance,
  },
}
