local ui = require "UI.Theme"

return {
  Extends = "ULoadingFadeWidget",
  Variables = { ToBlack = true },
  Tree = ui.Image { "Cover", Box = { Color = ui.Color.Black }, Margin = -2 },
  Animations = {
    ui.Anim { "Fade", ui.Tween("Cover", "Opacity", 0, 1, 0.3, 0, "InOut"), OnFinished = "OnFadeComplete" },
  },
  Events = {
    Init = function(self, to_black)
      self.ToBlack = to_black
      self.Cover.bBlocksTouches = to_black
    end,
    BeginFade = function(self)
      if self.ToBlack then self:Play(self.Fade) else self:PlayReverse(self.Fade) end
    end,
  },
}
