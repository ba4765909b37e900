local ui = require "UI.Theme"

return {
  Extends = "UUserWidget",
  Tree = ui.Overlay {
    ui.Image { "Picture", Fit = "Cover" },
    ui.Heading { "Title", Align = "BottomLeft", Margin = { ui.Space.M, 0, ui.Space.M, 28 }, Outline = true },
  },
}
