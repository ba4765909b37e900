local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"
local light_pip = require "UI.Framework.Pips"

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
  Events = { SetCurrentPipIndex = light_pip },
}
