-- A list a page at a time, with buttons to turn the pages.
local ui = require "UI.Theme"

local space = ui.Space

return {
  Extends = "UPaginatedList",
  mNumRowsPerPage = 2,
  mNumColsPerPage = 4,
  Tree = ui.Column { Spacing = space.M,
    ui.Grid { "mGrid", Fill = 1 },
    ui.Row { Align = "Center", Spacing = space.L,
      ui.IconButton { "Back", Icon = "Back", Kind = "Secondary" },
      ui.IconButton { "Next", Icon = "Forward", Kind = "Secondary" },
    },
  },
  Events = {
    OnInitialized = function(self)
      self:SetBackBtn(self.Back)
      self:SetNextBtn(self.Next)
    end,
  },
}
