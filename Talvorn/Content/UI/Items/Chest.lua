-- A chest for sale: its name, picture and what it may hold, and a button that opens its details or says when it is free.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Store", key) end

return {
  Extends = "UChest",
  mDetailsTxt = text "Details",
  mFreeTxt = text "Free",
  mFreeInTxt = text "FreeIn",
  Tree = ui.Overlay {
    ui.Touchable { "mBtn", ui.Frame { "Rim", Tint = color.Gold, Width = 230, Padding = space.M,
      ui.Column { Spacing = space.S,
        ui.TextWidget(ui.Heading { "mNameTxt", Justify = "Center" }),
        -- The chest takes the card's height, so that what it holds and its button stand at the foot.
        ui.Overlay { Fill = 1, ui.Image { "mImage", Size = { 200, 160 }, Align = "Center" } },
        ui.TextWidget(ui.Caption { "mDescTxt", Justify = "Center" }),
        ui.Widget("/Game/UI/Components/Button", { "mDetailsBtn", mButtonColor = "Orange", Margin = { 0, 0, 0, space.S } }),
      },
    } },
    ui.Widget("/Game/UI/TopBar/Badge", { "mNotificationIcon", Align = "TopRight", Position = { 8, -8 } }),
  },
  Events = {
    SetSize = function(self, size)
      self.Rim.Width = size == "Large" and 270 or 230
      self.Rim:SetBoxStyle(ui.Style.Frame(size == "Large" and color.Gold or color.Azure))
    end,
  },
}
