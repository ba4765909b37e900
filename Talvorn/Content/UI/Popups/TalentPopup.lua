local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local function text(key) return ui.L("General", key) end

local function choice(entry, button, caption, handler, kind)
  return ui.Column { Fill = 1, Spacing = ui.Space.M,
    ui.Widget("/Game/UI/Entries/TalentEntry", entry),
    ui.Button { button, Kind = kind, Text = text(caption), OnClicked = handler },
  }
end

-- The slot's talent on the left and the new one on the right; either button answers.
return {
  Extends = "UTalentPopup",
  bUsesLoadingWidget = false,
  Tree = Popup { Title = text "TalentChoiceTitle", Width = 720,
    ui.Row { Spacing = ui.Space.L,
      choice("CurrentTalent", "KeepButton", "KeepTalent", "SelectCurrentClick", "Neutral"),
      choice("NewTalent", "TakeButton", "TakeTalent", "SelectNewClick", "Primary"),
    },
  },
}
