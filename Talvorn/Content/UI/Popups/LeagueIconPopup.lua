-- The league's crest, chosen from the icon folder.
local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

return {
  Extends = "ULeagueIconPopup",
  LeagueIconPopupIconContainerBluePrint = "/Game/UI/Leagues/IconContainer",
  Tree = Popup {
    Title = ui.L("League", "ChooseIcon"), Width = 640,
    ui.Wrap { "IconContainer", Spacing = ui.Space.M, HAlign = "Center" },
    Buttons = {
      ui.Button { "ConfirmButton", Kind = "Primary", Text = ui.L("General", "OK") },
    },
  },
}
