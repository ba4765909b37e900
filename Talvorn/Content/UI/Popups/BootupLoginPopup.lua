local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local function choice(method, kind)
  return ui.Button {
    method, Kind = kind, Text = ui.L("Menus", "LoginWith" .. method),
    OnClicked = function(self) self:SelectSyncMethod(method) end,
  }
end

return {
  Extends = "UBootupLoginPopup",
  bUsesLoadingWidget = false,
  Tree = Popup {
    Title = ui.L("Menus", "LoginTitle"), Width = 420,
    choice("DeviceSave", "Primary"), choice "GameCenter", choice "Facebook",
  },
}
