-- The story's chapters as tabs along the top, and the chosen chapter's movies and battles below them.

local ui = require "UI.Theme"

local space = ui.Space

return {
  Extends = "UStoryMenu",
  TabBlueprint = "/Game/UI/Story/StoryTab",
  NodeBlueprint = "/Game/UI/Story/StoryNode",
  Tree = ui.Screen {
    ui.Column { Spacing = space.L,
      ui.Title { Text = ui.L("Menus", "Story") },
      ui.Row { "mTabList", Height = 56, Spacing = space.S },
      ui.Panel {
        ui.Widget("UWrapBox", { "mNodeList", Spacing = space.M, bCenterLines = true }),
      },
    },
  },
}
