-- The frame of the common popups. Popup.lua is the short way to use it.

local ui = require "UI.Theme"

return {
  Extends = "UCommonPopupRoot",
  Tree = ui.Overlay {
    ui.Scrim "Scrim",
    ui.PopupFrame {
      "Frame",
      Corner = ui.Slot "Corner",
      ui.Column {
        "Body",
        ui.Slot { "Content", Fill = 1 },
        ui.Row { Align = "CenterBottom", ui.Slot "FirstButton", ui.Slot "SecondButton" },
      },
    },
  },
  Animations = {
    ui.Anim { "Open", ui.FadeIn("Scrim", 0.16), ui.PopIn "Frame" },
    ui.Anim { "Close", ui.FadeOut "Scrim", ui.PopOut "Frame" },
    ui.Anim { "ContentIn", ui.FadeIn("Body", 0.16, 0.06) },
    ui.Anim { "ContentOut", ui.FadeOut("Body", 0.1) },
  },
  Events = {
    Construct = function(self) self:SetTitle(self.Title) end,
    SetTitle = function(self, title) self.PopupTitle:SetText(title) end,
    UseSingleButtonLayout = function(self) self.SecondButton:SetShown(false) end,
    BuildOn = function(self) self:Play(self.Open) end,
    BuildOff = function(self) self:Play(self.Close) end,
    GetBuildOnAnimation = function(self) return self.Open end,
    GetBuildOffAnimation = function(self) return self.Close end,
    GetContentBuildOnAnimation = function(self) return self.ContentIn end,
    GetContentBuildOffAnimation = function(self) return self.ContentOut end,
  },
}
