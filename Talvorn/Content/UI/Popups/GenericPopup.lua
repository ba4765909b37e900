local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

return {
  Extends = "UGenericPopup",
  bUsesLoadingWidget = false,
  Tree = Popup {
    ui.SizeBox {
      MinSize = { 0, 80 }, MaxSize = { 0, 400 },
      ui.Paragraph { "Message", Justify = "Center", FontSize = 22 },
    },
    Buttons = {
      ui.Button { "Button1", Kind = "Primary", ui.ButtonText "Button1Text", OnClicked = "OnButton1" },
      ui.Button { "Button2", Kind = "Primary", ui.ButtonText "Button2Text", OnClicked = "OnButton2" },
    },
  },
  Events = {
    SetMessage = function(self, text) self.Message:SetText(text) end,
    SetButton1Text = function(self, text) self.Button1Text:SetText(text) end,
    SetButton2Text = function(self, text)
      self.Button2Text:SetText(text)
      -- With two buttons, the first is the one that declines.
      self.Button1:SetStyle(ui.Audible(ui.ButtonStyle "Neutral"))
    end,
  },
}
