-- The character and the operation side by side as they will run, with the button that sends them.
local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local function text(key) return ui.L("Missions", key) end

return {
  Extends = "URemoteMissionConfirmPopup",
  -- As wide as the entry it shows: the character's slot, the link and the operation's card side by side.
  Tree = Popup {
    Title = text "SendTitle", Width = 660,
    ui.Column { Spacing = ui.Space.S,
      ui.Heading { "CharacterName", Justify = "Center" },
      ui.Widget("/Game/UI/Missions/MissionEntry", { "Entry", Visibility = "HitTestInvisible" }),
    },
    Buttons = {
      ui.Button { "CancelButton", Kind = "Neutral", Text = text "Cancel", OnClicked = "Cancel" },
      ui.Button { "ConfirmButton", Kind = "Primary", Icon = "Forward", Text = text "Send", OnClicked = "Confirm" },
    },
  },
  Events = {
    SetCharacterName = function(self, name) self.CharacterName:SetText(name) end,
    SetEntryData = function(self, entry)
      self.Entry:SetData(entry)
      -- The entry is shown as it will run, but nothing is assigned until Send: its state would say otherwise.
      self.Entry.Mission.StatePill:SetShown(false)
    end,
  },
}
