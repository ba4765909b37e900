-- The modal message with one OK button, over every other layer.

local ui = require "UI.Theme"

return {
  Extends = "UMessageDialog",
  Tree = ui.Overlay {
    ui.Scrim "Scrim",
    ui.PopupFrame {
      "Frame", Width = 560,
      Title = ui.Title { "mTitleText", Justify = "Center" },
      ui.Column {
        Spacing = ui.Space.L,
        ui.Paragraph { "mMessageText", Justify = "Center", FontSize = 22 },
        ui.Button { "mOkButton", Kind = "Primary", Text = "OK", Align = "Center", Width = 200 },
      },
    },
  },
  Animations = { ui.Anim { "Open", ui.FadeIn("Scrim", 0.16), ui.PopIn "Frame" } },
  Events = { Construct = function(self) self:Play(self.Open) end },
}
