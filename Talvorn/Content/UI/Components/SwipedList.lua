-- A paged list to swipe through: the pages beside the current one wait in the scroll box, and a swipe snaps to a page.
local ui = require "UI.Theme"

local space = ui.Space

-- Four cards of the roster across, narrow enough for the gear roster's panel.
local gap = 12
local page_width = 4 * 165 + 3 * gap

local function page(name) return ui.Grid { name, Spacing = gap } end

return {
  Extends = "UScrollingPaginatedList",
  mNumRowsPerPage = 1,
  mNumColsPerPage = 4,
  Tree = ui.Column { Spacing = space.M,
    -- The box shows one page, and measures all three, as the snapping expects.
    ui.SizeBox { Width = page_width,
      -- Room above the top row for the badges that stand out of its tiles' corners.
      ui.ScrollRow { "mScrollBox", Spacing = 0, Padding = { 0, 12, 0, 0 }, bInertia = false, ThumbStyle = {},
        page "mPreviousGrid", page "mGrid", page "mNextGrid",
      },
    },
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
