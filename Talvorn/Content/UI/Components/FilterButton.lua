-- Shows or hides one card class: the class's emblem, lit while its cards are shown. Its variable CardClass names it.
local ui = require "UI.Theme"

local color = ui.Color

local function rim(class, on)
  local tint = ui.ClassColor[class] or color.Line
  return ui.Merge(ui.Style.Well, {
    Color = on and ui.Alpha(tint, 0.3) or ui.Alpha(color.Ink, 0.6),
    OutlineWidth = on and 2.5 or 1.5, OutlineColor = on and tint or ui.Alpha(color.Line, 0.7),
  })
end

return {
  Extends = "UFilterButton",
  Variables = { CardClass = "Might" },
  Tree = ui.Touchable { "mBtn", Size = 60,
    ui.Image { "Rim", Box = rim("Might", false) },
    ui.Image { "Emblem", Size = 40, Align = "Center", Opacity = 0.5 },
  },
  Events = {
    PostSynchronizeProperties = function(self)
      self.Emblem:SetBrushFromTexture(LoadAsset(ui.IconPath("Class" .. self.CardClass)))
      self.Rim:SetBoxStyle(rim(self.CardClass, false))
    end,
    UpdateVisualToggleState = function(self, on)
      self.Rim:SetBoxStyle(rim(self.CardClass, on))
      self.Emblem:SetOpacity(on and 1 or 0.5)
    end,
  },
}
