-- Covers the menus while one of them waits. It stops touches at once, but shows only if the wait drags on.

local ui = require "UI.Theme"

return {
  Extends = "UUserWidget",
  Tree = ui.Overlay {
    "Cover",
    ui.Scrim { Opacity = 0.6 },
    ui.Icon("Spinner", 104, "Spinner"),
    ui.Icon("Logo", 56),
  },
  Animations = {
    ui.Anim { "Appear", ui.FadeIn("Cover", 0.2, 0.25) },
    ui.Anim { "Turn", ui.Spin("Spinner", 0.9), Loop = true },
  },
  Events = {
    Construct = function(self) self:Play(self.Appear) end,
  },
}
