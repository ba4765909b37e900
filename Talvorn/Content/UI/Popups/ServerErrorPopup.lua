local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

return {
  Extends = "UServerErrorPopup",
  bUsesLoadingWidget = false,
  Tree = Popup {
    ui.TextWidget(ui.Paragraph { "mDescTxt", Justify = "Center", FontSize = 22 }),
    Buttons = { ui.Button { "mCloseBtn", Kind = "Primary", ui.ButtonText "Action" } },
  },
  Events = {
    SetButtonText = function(self, action) self.Action:SetText(ui.L("Menus", action)) end,
  },
}
