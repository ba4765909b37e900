-- For developers: an item to drag out of the draggable scroll box.
local ui = require "UI.Theme"

return {
  Extends = "UTestDragItem",
  Tree = ui.Card { Size = { 100, 120 },
    ui.Column { Align = "Center", Spacing = ui.Space.S,
      ui.Icon("Cards", 48, { Align = "Center" }),
      ui.TextWidget(ui.Heading { "mTxt", Justify = "Center", Align = "Center" }),
    },
  },
}
