-- A new screen name, typed and sent as it is.
local ui = require "UI.Theme"

local space = ui.Space

local function text(key) return ui.L("Menus", key) end

--- The longest name that the box takes, in characters: as long as the player's card takes, and the back end keeps.
local MAX_NAME = 15

return {
  Extends = "UScreenNameMenu",
  Tree = ui.Screen {
    ui.Panel { Width = 640, Align = "Center",
      ui.Column { Spacing = space.M,
        ui.Section(ui.Title { Text = text "ScreenName" }),
        ui.Row { Spacing = space.S,
          ui.Label { Text = text "CurrentName", Align = "Middle" },
          ui.Strong { "CurrentName", Fill = 1 },
        },
        ui.EditBox { "NameBox", Height = 44, HintText = text "NewName", MaxCharacters = MAX_NAME },
      },
    },
  },
  Events = {
    Construct = function(self) self:SetReferences(self.NameBox, self.CurrentName) end,
  },
}
