-- For testers: what the build, the server, the account and the device are, in lines to read off a screenshot.
local ui = require "UI.Theme"

return {
  Extends = "UDiagnosticMenu",
  bUsesLoadingWidget = false,
  TextWidgetBP = { Extends = "UQuorlTextWidget", Tree = ui.Caption { "MyTextBlock", FontSize = 15, Color = ui.Color.Text } },
  Tree = ui.Screen {
    ui.Panel { Width = 760, Align = "Center",
      ui.Column { Spacing = ui.Space.S,
        ui.Section(ui.Title { Text = "Diagnostics" }),
        ui.Scroll { "Lines", Fill = 1 },
      },
    },
  },
  Events = {
    AddText = function(self, line) self.Lines:AddChild(line) end,
  },
}
