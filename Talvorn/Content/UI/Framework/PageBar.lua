-- The bar that turns a paged grid's pages: its arrows around one dot a page. It is the widget's mNavBarOverlay, which
-- the widget hides while the list has one page or none, arrows and all.
local ui = require "UI.Theme"

local bar = {}

function bar.Tree()
  return ui.Overlay { "mNavBarOverlay", Align = "Center",
    ui.Row { Spacing = ui.Space.L,
      ui.IconButton { "PreviousPageButton", Icon = "Back", Kind = "Secondary" },
      ui.Row { "mPipContainer", Align = "Center", Spacing = ui.Space.S },
      ui.IconButton { "NextPageButton", Icon = "Forward", Kind = "Secondary" },
    },
  }
end

--- For the widget's OnInitialized event: the list named turns its pages with the bar's arrows.
function bar.Turns(list)
  return function(self)
    self[list]:SetBackBtn(self.PreviousPageButton)
    self[list]:SetNextBtn(self.NextPageButton)
  end
end

--- For the widget's SetCurrentPipIndex event: the current page's dot lit.
bar.Show = require "UI.Framework.Pips"

return bar
