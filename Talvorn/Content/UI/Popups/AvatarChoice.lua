-- One face that the player may choose in their profile.
local ui = require "UI.Theme"

return {
  Extends = "UPlayerIcon",
  Tree = ui.Overlay { Size = 96,
    ui.Touchable { "mBtn", ui.Frame { Padding = 3, ui.Image { "mPlayerIcon", Brush = { Material = "/Game/UI/Materials/Avatar" } } } },
    ui.Highlight { "mHighlight", Visibility = "Hidden" },
  },
}
