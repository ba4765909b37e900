local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"
local PageBar = require "UI.Framework.PageBar"

-- The picked capsules; a tap on one drops it.
return {
  Extends = "UCommittedXPPopup",
  bUsesLoadingWidget = false,
  PipBluePrint = "/Game/UI/Components/CarouselDot",
  Tree = Popup { Title = ui.L("General", "PickedXP"), Width = 760,
    ui.Widget("/Game/UI/Components/PagedGrid", { "mPagedXPList", mNumRowsPerPage = 2, mNumColsPerPage = 4 }),
    PageBar.Tree(),
    Buttons = { ui.Button { "DoneButton", Kind = "Primary", Text = ui.L("General", "OK"), OnClicked = "CloseClick" } },
  },
  Events = { OnInitialized = PageBar.Turns "mPagedXPList", SetCurrentPipIndex = PageBar.Show },
}
