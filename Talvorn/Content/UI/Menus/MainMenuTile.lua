-- A tile of the main menu. Its face is the slot Face; this adds the touch, the badge and the lock.
local ui = require "UI.Theme"

return {
  Extends = "UMainMenuTile",
  Tree = ui.Overlay {
    ui.Touchable {
      "Touch",
      ui.Overlay { ui.Slot "Face", ui.Strong { "Description", Align = "TopLeft", Margin = ui.Space.M, Outline = true } },
      OnClicked = function(self) self.menu:ButtonClicked(self.MenuType) end,
    },
    ui.Pill { "Lock", Shown = false, Align = "TopRight", Margin = ui.Space.S, ui.Label "LockReason" },
    ui.Badge { "Badge", Shown = false, Margin = -6, ui.Strong { "Count", FontSize = 14, Justify = "Center" } },
    ui.Call { "Hint", Shown = false },
  },
  Events = {
    SetLockedState = function(self, state)
      local open = state == "Unlocked"
      self.Touch:SetIsEnabled(open)
      self.Lock:SetShown(not open)
      if open then return end
      self.LockReason:SetText(ui.L("Menus", state))
      self.Badge:SetShown(false)
    end,
    SetDescription = function(self, text) self.Description:SetText(text) end,
    SetTutorialCTAState = function(self, shown) self.Hint:SetShown(shown) end,
  },
  Functions = {
    ShowCount = function(self, count)
      self.Count:SetText(tostring(count))
      self.Badge:SetShown(count > 0 and self.Touch:GetIsEnabled())
    end,
  },
}
