local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"
local light_pip = require "UI.Framework.Pips"

-- The pieces picked for feeding, with their effects; a tap on one takes it out again.
return {
  Extends = "UCommittedGearPopup",
  bUsesLoadingWidget = false,
  PipBluePrint = "/Game/UI/Components/CarouselDot",
  Tree = Popup { Title = ui.L("General", "CommittedGear"), Width = 760,
    ui.Row { "mGearBox", Align = "Center" },
    ui.Widget("/Game/UI/Components/PagedList", { "mPagedGearList", mNumRowsPerPage = 1, mNumColsPerPage = 4 }),
    ui.Overlay { "mNavBarOverlay", Align = "Center", ui.Row { "mPipContainer", Spacing = ui.Space.S } },
    Buttons = { ui.Button { "DoneButton", Kind = "Primary", Text = ui.L("General", "OK"), OnClicked = "CloseClick" } },
  },
  Events = { SetCurrentPipIndex = light_pip },
}
