-- For developers: a row of items that scrolls sideways, from which an item is pulled by a move up or down.
local ui = require "UI.Theme"

return {
  Extends = "UDraggableScrollBox",
  DragTreshold = 24,
  Tree = ui.ScrollRow { "mScrollBox", Height = 140, ui.Row { "mContainer", Spacing = ui.Space.M } },
}
