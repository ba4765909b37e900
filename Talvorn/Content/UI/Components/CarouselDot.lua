local ui = require "UI.Theme"

return { Extends = "UUserWidget", Tree = ui.Image { Size = 10, Box = { Color = ui.Color.White, CornerRadius = 5 } } }
