-- The player's own card: their face, name, level and experience, and the faces they may choose.
local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Menus", key) end

return {
  Extends = "UPlayerIconPopup",
  PlayerIconBluePrint = "/Game/UI/Popups/AvatarChoice",
  Tree = Popup {
    Title = text "Profile", Width = 760,
    ui.Row { Spacing = space.L,
      ui.Widget("/Game/UI/TopBar/Avatar", { "mCurPlayerIcon", Size = 132, Visibility = "HitTestInvisible" }),
      ui.Column { Fill = 1, Spacing = space.S,
        ui.Row { Spacing = space.S,
          ui.EditBox { "mNameField", Fill = 1, Height = 44 },
          ui.Label { "NameLength", Width = 64, Justify = "Right", Align = "Middle" },
        },
        ui.Text { "NameNote", Text = ui.L("General", "NameNotAllowed"), Color = color.Bad, Shown = false },
        ui.Row { Spacing = space.S,
          ui.Label { Text = text "Level", Align = "Middle" },
          ui.Strong { "mLevelTxt", Color = color.Gold, FontSize = 26 },
          ui.Bar { "mProgressBar", Fill = 1, Height = 14, Align = "Middle" },
        },
        ui.Row { Spacing = space.XS,
          ui.Label { Text = text "Experience" },
          ui.Strong { "mCurrentXPTxt" }, ui.Label { Text = "/" }, ui.Strong { "mXPToNextLevelTxt" },
        },
      },
    },
    ui.Section(ui.Heading { Text = text "ChooseFace" }),
    ui.ScrollRow { "mContainer", Height = 120, Spacing = 0 },
    Buttons = {
      ui.Button { "ConfirmButton", Kind = "Primary", Text = ui.L("General", "OK"), OnClicked = "ConfirmClick" },
    },
  },
  Events = {
    SetCurrentNameLength = function(self, length)
      self.NameLength:SetText(("%d/%d"):format(length, self.MaxNumScreenNameCharacters))
      self.NameNote:SetShown(false)
    end,
    SetMaxNameLength = function(self, length)
      local typed = tostring(self.mNameField:GetText())
      self.NameLength:SetText(("%d/%d"):format(utf8.len(typed) or #typed, length))
    end,
    NameRefused = function(self) self.NameNote:SetShown(true) end,
  },
}
