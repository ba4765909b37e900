local ui = require "UI.Theme"

return {
  Extends = "UUserWidget",
  Tree = ui.Overlay {
    ui.Image { Box = { Color = ui.Color.Raised, GradientColor = ui.Color.Night } },
    ui.Image { "Picture", Fit = "Contain", Margin = { 0, 0, 0, 40 } },
    ui.Heading { "Title", Align = "BottomLeft", Margin = { ui.Space.M, 0, ui.Space.M, 28 }, Outline = true },
  },
}
