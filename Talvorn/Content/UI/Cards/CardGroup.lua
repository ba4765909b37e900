-- Copies of one fighter: the first card, and how many there are.
local ui = require "UI.Theme"

return {
  Extends = "UCharacterCardGroup",
  Tree = ui.Overlay {
    ui.ScaleBox { Size = { 120, 160 }, ui.Widget("/Game/UI/Items/CharacterCard", "Card") },
    ui.Badge { "Copies", Size = 34, Align = "TopLeft", Position = { -8, 40 }, Shown = false,
      ui.Strong { "CopiesText", FontSize = 15, Justify = "Center", Align = "Center" },
    },
  },
  Events = {
    SetCardData = function(self, count, card)
      self.Card:SetShown(card ~= nil)
      if card then self.Card:SetData(card) end
      -- What another player's fighter could unlock is no news to this one.
      self.Card.mNotificationIcon:SetShown(false)
      self.Copies:SetShown(count > 1)
      self.CopiesText:SetText(FormatText(ui.L("Battle", "Copies"), count))
    end,
  },
}
