-- The league's perk trees: a tab for each, the points and the priced reset above, the chosen tree below.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("League", key) end

return {
  Extends = "UPerksMenu",
  PerkTreeBlueprint = "/Game/UI/Leagues/PerkTree",
  PriceTagBluePrint = "/Game/UI/Components/PriceTag",
  Tree = ui.Screen {
    ui.Panel {
      ui.Column { Spacing = space.M,
        ui.Row { Spacing = space.L,
          ui.Section(ui.Title { Text = text "Perks" }, { Fill = 1 }),
          ui.Label { "TotalPointsText", Align = "Middle" },
          ui.Label { "UsedPointsText", Align = "Middle" },
          ui.Label { "AvailablePointsText", Align = "Middle", Color = color.Gold },
          ui.Button { "ResetButton", Kind = "Neutral", Icon = "Refresh", Text = text "Reset", Height = 48,
            Style = { Normal = { Box = ui.TabStyle(false) }, Disabled = { Box = ui.TabStyle(true) } },
            ui.Row { "ResetPriceBox", Align = "Middle" } },
        },
        ui.Row { "PerkTreeTabBox", Spacing = space.S, Height = 46 },
        ui.Overlay { "PerkTreeOverlay", Fill = 1 },
      },
    },
  },
}
