-- The layout of a league screen that shows only what it will hold: `require "UI.Leagues.Placeholder"(class, key, icon)`.
local ui = require "UI.Theme"

return function(class, key, icon)
  local function text(name) return ui.L("League", name) end
  return {
    Extends = class,
    Tree = ui.Screen {
      ui.Panel { Width = 720, Height = 360, Align = "Center",
        ui.Column { Spacing = ui.Space.L,
          ui.Section(ui.Title { Text = text(key) }),
          ui.Icon(icon, 96, { Align = "Center", Color = ui.Color.Muted }),
          ui.Paragraph { Text = text(key .. "Placeholder"), Justify = "Center", Color = ui.Color.Muted },
        },
      },
    },
  }
end
