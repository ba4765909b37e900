-- The frame of a showcase page: a title, the widgets, a line that tells what was last tapped, and the ways on.
-- A page is `require "UI.Showcase.Page" { Title = ..., Body = tree, Fill = function(self) ... end }`.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

return function(page)
  return {
    Extends = "UUserWidget",
    Tree = ui.Overlay {
      ui.Backdrop(),
      ui.Column { Margin = { 32, space.L, 32, space.M }, Spacing = space.M,
        ui.Row { Spacing = space.M,
          ui.Section(ui.Title { Text = page.Title }, { Fill = 1 }),
          ui.Pill { Width = 320, ui.Label { "Tapped", Color = color.Text, Text = "Tap a widget", Justify = "Center" } },
          ui.Button { "NextPage", Text = "Next", Icon = "Forward", Height = 48,
            OnClicked = function(self) self:GetOuter():ShowNextWidgetPage() end },
          ui.Button { "ClosePage", Kind = "Neutral", Text = "Close", Height = 48,
            OnClicked = function(self) self:GetOuter():ShowNextWidgetPage(true) end },
        },
        ui.Overlay { Fill = 1, page.Body },
      },
    },
    Events = { Construct = page.Fill },
    Functions = {
      Tell = function(self, what) self.Tapped:SetText(what) end,
    },
  }
end
