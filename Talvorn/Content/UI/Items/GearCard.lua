-- A piece of gear with the names of its character.
local ui = require "UI.Theme"
local gear = require "UI.Gear.Parts"

return {
  Extends = "UGearCard",
  Tree = ui.Touchable { "mBtn", ui.Card { Width = 140, Padding = ui.Space.S,
    ui.Column { Spacing = 2,
      ui.Overlay { Align = "Center", gear.Face(108) },
      ui.TextWidget(ui.Label { "mVariantName", FontSize = 11, Justify = "Center" }),
      ui.TextWidget(ui.Strong { "mBaseCharacterName", FontSize = 16, Justify = "Center" }),
    },
  } },
}
