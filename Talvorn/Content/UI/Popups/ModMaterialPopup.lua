local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

return {
  Extends = "UModMaterialPopup",
  bUsesLoadingWidget = false,
  Tree = Popup { Title = ui.L("Gear", "ModMaterialTitle"),
    ui.Paragraph { Text = ui.L("Gear", "ModMaterialDesc"), Justify = "Center" },
    ui.Row { "Rewards", Spacing = ui.Space.M, Align = "Center" },
    Buttons = { ui.Button { "OKButton", Kind = "Primary", Text = ui.L("General", "OK"), OnClicked = "OnConfirmed" } },
  },
  Events = {
    SetRewards = function(self, rewards)
      self.Rewards:ClearChildren()
      for _, reward in ipairs(rewards) do self.Rewards:AddChild(reward) end
    end,
  },
}
