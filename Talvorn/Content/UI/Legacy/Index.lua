-- The main menu's buttons of old, in three sizes.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function button(class, size, with_description)
  return {
    Extends = class,
    Tree = ui.Touchable { "Press",
      ui.Frame { Tint = color.Azure, Size = size, Padding = 0,
        ui.Overlay {
          ui.Image { "Background", Icon = "Glow", Color = color.Azure, Opacity = 0.4 },
          ui.Column { Align = "BottomLeft", Margin = space.M, Spacing = 2,
            ui.Heading { "TitleText", Outline = true },
            with_description and ui.Caption { "DescriptionText", Color = color.Text } or false,
          },
        },
      },
    },
    Events = {
      OnInitialized = function(self)
        if with_description then
          self:SetReferences(self.Press, self.Background, self.TitleText, self.DescriptionText)
        else
          self:SetReferences(self.Press, self.Background, self.TitleText)
        end
      end,
    },
  }
end

return {
  MainMenuButtonLarge = button("UDEPRECATED_MainMenuButtonLarge", { 360, 220 }, true),
  MainMenuButtonMedium = button("UDEPRECATED_MainMenuButtonMedium", { 260, 160 }, true),
  MainMenuButtonSmall = button("UDEPRECATED_MainMenuButtonSmall", { 180, 100 }, false),
}
