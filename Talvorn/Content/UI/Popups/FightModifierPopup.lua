local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

return {
  Extends = "UFightModifierPopup",
  bUsesLoadingWidget = false,
  Tree = Popup { Title = ui.L("Battle", "Modifiers"), Width = 620,
    ui.SizeBox { MaxSize = { 0, 380 }, ui.Scroll "Entries" },
    Buttons = { ui.Button { "OKButton", Kind = "Primary", Text = ui.L("General", "OK"), OnClicked = "OnClicked" } },
  },
  Events = {
    SetEntriesData = function(self, modifiers)
      self.Entries:ClearChildren()
      for _, modifier in ipairs(modifiers) do
        local entry = self:CreateChild "/Game/UI/Battle/ModifierEntry"
        entry:Show(modifier.Icon, modifier.Title, modifier.Description)
        self.Entries:AddChild(entry)
      end
    end,
  },
}
