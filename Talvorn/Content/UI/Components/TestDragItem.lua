-- For developers: an item to drag out of the draggable scroll box.
local ui = require "UI.Theme"

return {
  Extends = "UTestDragItem",
  Tree = ui.Card { Size = { 100, 120 }, ui.Icon("Cards", 48, { Align = "Center" }) },
}
