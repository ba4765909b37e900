local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"
local PageBar = require "UI.Framework.PageBar"

-- The pieces picked for feeding, with their effects; a tap on one takes it out again.
return {
  Extends = "UCommittedGearPopup",
  bUsesLoadingWidget = false,
  PipBluePrint = "/Game/UI/Components/CarouselDot",
  Tree = Popup { Title = ui.L("General", "CommittedGear"), Width = 760,
    ui.Row { "mGearBox", Align = "Center" },
    ui.Widget("/Game/UI/Components/PagedGrid", { "mPagedGearList", mNumRowsPerPage = 1, mNumColsPerPage = 4 }),
    PageBar.Tree(),
    Buttons = { ui.Button { "DoneButton", Kind = "Primary", Text = ui.L("General", "OK"), OnClicked = "CloseClick" } },
  },
  Events = { OnInitialized = PageBar.Turns "mPagedGearList", SetCurrentPipIndex = PageBar.Show },
}
