-- A mission's battles as a row of flags; the chosen battle's opponents below them, and Continue to its pre-fight.

local ui = require "UI.Theme"

local space = ui.Space
local max_opponents = 3

return {
  Extends = "UMapMenu",
  MapNodeBlueprint = "/Game/UI/Story/MapNode",
  Tree = ui.Screen {
    ui.Column { Spacing = space.L,
      ui.Title { Text = ui.L("Menus", "Map") },
      ui.Row { "Nodes", Height = 96, Spacing = space.L },
      ui.Card { "Info", Padding = space.M,
        ui.Column { Spacing = space.M,
          ui.Heading { Text = ui.L("Menus", "Opponents") },
          ui.Row { Spacing = space.L, ui.Times(max_opponents, function(index)
            return ui.Column { Spacing = space.S, Width = 200,
              ui.Image { "Picture" .. index, Icon = "Glow", Size = 96, Align = "Center" },
              ui.Strong { "Name" .. index, Justify = "Center" },
            }
          end) },
        },
      },
      ui.Button { "Continue", Kind = "Primary", Text = ui.L("Battle", "Continue"), Align = "Right" },
    },
  },
  Events = {
    OnInitialized = function(self)
      local names, pictures = {}, {}
      for index = 1, max_opponents do
        names[index], pictures[index] = self["Name" .. index], self["Picture" .. index]
      end
      self:SetReferences(self.Continue, self.Nodes, self.Info, names, pictures)
    end,
  },
}
