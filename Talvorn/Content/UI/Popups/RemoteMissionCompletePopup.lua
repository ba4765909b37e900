-- What an operation brought: the fighter's experience bar running up through the levels it gained, then the rewards.
local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local function text(key) return ui.L("Missions", key) end

return {
  Extends = "URemoteMissionCompletePopup",
  Tree = Popup { Title = text "OperationCompleteTitle", Spacing = ui.Space.M,
    ui.Overlay { "Character", Align = "Center" },
    ui.Row { "Rewards", Align = "Center", Spacing = ui.Space.S },
    Buttons = {
      ui.Button { "ConfirmButton", Kind = "Primary", Text = text "Collect", OnClicked = "OnConfirmed" },
    },
  },
  Events = {
    SetCharacterXPSummaryData = function(self, data)
      self.Character:ClearChildren()
      local bar = self:CreateChild("/Game/UI/Battle/Experience")
      self.Character:AddChild(bar)
      bar:SetData(data)
    end,
    SetRewards = function(self, rewards)
      self.Rewards:ClearChildren()
      for _, reward in ipairs(rewards) do self.Rewards:AddChild(reward) end
    end,
  },
}
