-- A place in a team: the fighter's small card, or an empty frame that asks for one.
local ui = require "UI.Theme"

local color = ui.Color

return {
  Extends = "UCharacterSlot",
  Tree = ui.Touchable { "mBtn", Size = 112,
    ui.Well { "mEmptySlotElements", Padding = 0,
      ui.Column { Align = "Center", Spacing = 2,
        ui.Icon("Plus", 34, { Color = color.Faint, Align = "Center" }),
        ui.Caption { Text = ui.L("Cards", "EmptySlot"), Justify = "Center" },
      },
    },
    ui.Widget("/Game/UI/Items/CharacterCardSmall", { "mCard", Align = "Center" }),
    ui.Highlight { "Mark", Shown = false },
    ui.Call { "Call", Shown = false },
  },
  Animations = { ui.Anim { "Slotted", ui.Bump("mCard", 1.12, 0.22) } },
  Events = {
    UpdateHighlightVisual = function(self, lit) self.Mark:SetShown(lit) end,
    TriggerCharacterSlottedAnim = function(self) self:Play(self.Slotted) end,
    SetTutorialCTAState = function(self, shown) self.Call:SetShown(shown) end,
  },
}
