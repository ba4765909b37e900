-- The page dots under a paged list: the current page's dot lit, the others muted.
local ui = require "UI.Theme"

local color = ui.Color

--- For a widget's SetCurrentPipIndex event; the dots are the children of its mPipContainer.
return function(self, current)
  local pips = self.mPipContainer
  for index = 0, pips:GetChildrenCount() - 1 do
    pips:GetChildAt(index):SetColorAndOpacity(index == current and color.Cyan or color.Muted)
  end
end
