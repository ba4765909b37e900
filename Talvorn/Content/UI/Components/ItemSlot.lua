-- For developers: a slot that takes one dragged item.
local ui = require "UI.Theme"

return {
  Extends = "UItemSlot",
  Tree = ui.Card { Size = { 110, 130 }, ui.Overlay { "mContainer" } },
}
