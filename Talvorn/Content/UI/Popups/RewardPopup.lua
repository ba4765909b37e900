-- The characters that a reward brings, as cards in a row, and the button that closes it.
local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

return {
  Extends = "URewardPopup",
  Tree = Popup { Title = ui.L("Missions", "Rewards"),
    ui.Row { "Cards", Align = "Center", Spacing = ui.Space.S },
    Buttons = {
      ui.Widget("/Game/UI/Components/Button", { "Confirm", mButtonText = ui.L("General", "OK"), mButtonColor = "Orange" }),
    },
  },
  Events = {
    OnInitialized = function(self) self:SetReferences(self.Confirm, self.Cards) end,
  },
}
