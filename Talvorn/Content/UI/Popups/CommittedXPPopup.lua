local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local color = ui.Color

-- The picked capsules; a tap on one drops it.
return {
  Extends = "UCommittedXPPopup",
  bUsesLoadingWidget = false,
  PipBluePrint = "/Game/UI/Components/CarouselDot",
  Tree = Popup { Title = ui.L("General", "PickedXP"), Width = 760,
    ui.Widget("/Game/UI/Components/PagedList", { "mPagedXPList", mNumRowsPerPage = 2, mNumColsPerPage = 4 }),
    ui.Overlay { "mNavBarOverlay", Align = "Center", ui.Row { "mPipContainer", Spacing = ui.Space.S } },
    Buttons = { ui.Button { "DoneButton", Kind = "Primary", Text = ui.L("General", "OK"), OnClicked = "CloseClick" } },
  },
  Events = {
    SetCurrentPipIndex = function(self, current)
      local pips = self.mPipContainer
      for index = 0, pips:GetChildrenCount() - 1 do
        pips:GetChildAt(index):SetColorAndOpacity(index == current and color.Cyan or color.Muted)
      end
    end,
  },
}
