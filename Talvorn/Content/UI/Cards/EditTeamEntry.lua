-- A fighter of the team editor's roster: the card, marked when it stands in a slot, and the way to its upgrades.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

return {
  Extends = "UEditTeamCharacterContainer",
  Tree = ui.Column { Spacing = space.XS,
    ui.Overlay {
      ui.Widget("/Game/UI/Items/CharacterCard", "mCard"),
      ui.Highlight { "Mark", Shown = false },
      ui.Badge { "OnTeam", Size = 32, Position = { 8, 36 }, Tint = color.Good, Shown = false,
        ui.Icon("Check", 20, { Align = "Center" }),
      },
    },
    ui.Button { "mUpgradeBtn", Kind = "Secondary", Height = 40, Padding = { space.S, 0 }, Icon = "Upgrade",
      Text = ui.L("Cards", "Upgrade"),
    },
  },
  Events = {
    UpdateVisualState = function(self, state)
      self.Mark:SetShown(state == "Selected")
      self.OnTeam:SetShown(state == "Selected" or state == "Slotted")
      self:SetIsEnabled(state ~= "Disabled")
      self.mCard:SetOpacity(state == "Disabled" and 0.45 or 1)
    end,
    OnUpgradeButtonEnabledStateChanged = function(self, enabled) self.mUpgradeBtn:SetIsEnabled(enabled) end,
    SetTutorialCTAState = function(self, shown) if not shown then self.mCard:SetTutorialCTAState(false) end end,
  },
}
