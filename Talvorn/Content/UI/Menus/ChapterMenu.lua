-- The story's chapters under a choice of difficulty, with a help button; a mission of a chapter opens its map.

local ui = require "UI.Theme"

local space = ui.Space

return {
  Extends = "UChapterMenu",
  ChapterButtonBlueprint = "/Game/UI/Story/ChapterButton",
  Tree = ui.Screen {
    ui.Column { Spacing = space.L,
      ui.Row { Spacing = space.M,
        ui.Title { Text = ui.L("Menus", "Chapters"), Fill = 1 },
        ui.Label { Text = ui.L("Menus", "Difficulty"), Align = "Middle" },
        ui.ComboBox { "Difficulty", Width = 240, Align = "Middle" },
        ui.Button { "Help", Text = ui.L("Menus", "Help"), Align = "Middle",
          OnClicked = function(self) self:HelpClicked() end },
      },
      ui.Panel { ui.Column { "Chapters", Spacing = space.M } },
    },
  },
  Events = {
    OnInitialized = function(self) self:SetReferences(self.Chapters, self.Difficulty) end,
  },
}
