-- One entry of the sort panel's drop-down.
local ui = require "UI.Theme"

local space = ui.Space

return {
  Extends = "USortButton",
  Tree = ui.Touchable { "mBtn", Height = 48,
    ui.Image { "Face", Box = ui.Merge(ui.Style.Well, { OutlineWidth = 1.5, OutlineColor = ui.Alpha(ui.Color.Line, 0.7) }) },
    ui.TextWidget(ui.Heading { "mText", Align = "Middle", Margin = { space.M, 0 } }),
  },
}
