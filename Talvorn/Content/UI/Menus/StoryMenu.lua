-- The story's chapters as the tabs of one panel, across its top, and the chosen chapter's movies and battles below
-- them in even rows: a tab heads the whole panel, not the tiles that happen to lie under it.

local ui = require "UI.Theme"

local space = ui.Space

return {
  Extends = "UStoryMenu",
  TabBlueprint = "/Game/UI/Story/StoryTab",
  NodeBlueprint = "/Game/UI/Story/StoryNode",
  Tree = ui.Screen {
    ui.Column { Spacing = space.L,
      ui.Title { Text = ui.L("Menus", "Story") },
      ui.Panel {
        ui.Column { Spacing = space.L,
          ui.Row { "mTabList", Height = 52, Spacing = space.S },
          ui.Widget("UWrapBox", { "mNodeList", Spacing = space.M, HAlign = "Center" }),
        },
      },
    },
  },
}
