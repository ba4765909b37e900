local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

-- The opener fills the cards; a touch on one chooses it.
return {
  Extends = "UItemSelectPopup",
  bUsesLoadingWidget = false,
  Tree = Popup { Title = ui.L("General", "ChooseOne"), Width = 900, OnClose = "CloseMenu",
    ui.ScrollRow { Height = 300, ui.Row { "CardBox", Spacing = ui.Space.M } },
  },
}
