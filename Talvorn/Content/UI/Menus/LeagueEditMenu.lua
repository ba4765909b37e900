-- Founding a league, or changing the player's: the form on the left, the crest and the confirm on the right.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("League", key) end

--- The longest name that the box takes, in characters: as many as the back end keeps, which its hint says.
local MAX_NAME = 24

local function field(key, control)
  return ui.Column { Spacing = space.XS, ui.Label { Text = text(key) }, control }
end

local function bar(name, first, second)
  return ui.Widget("UHorizontalButtonBar", { name, Spacing = space.S, Height = 46,
    Children = {
      ui.Tab { first[1], Text = text(first[2]), Fill = 1 },
      ui.Tab { second[1], Text = text(second[2]), Fill = 1 },
    },
  })
end

return {
  Extends = "ULeagueEditMenu",
  PriceTagBluePrint = "/Game/UI/Components/PriceTag",
  Tree = ui.Screen {
    ui.Row { Spacing = space.L,
      ui.Panel { Fill = 1,
        ui.Column { Spacing = space.M,
          ui.Section(ui.Title { Text = text "League" }),
          field("Name", ui.EditBox { "NameEntryText", HintText = text "NameHint", MaxCharacters = MAX_NAME }),
          field("Description", ui.EditBox { "DescriptionEntryText", HintText = text "DescriptionHint" }),
          field("Language", ui.ComboBox { "LanguageComboBox", HintText = text "LanguageHint" }),
          field("Visibility", bar("VisibilityButtonBar", { "PublicButton", "Public" }, { "PrivateButton", "Private" })),
          field("JoinStatus", bar("JoinTypeButtonBar", { "OpenButton", "Open" }, { "ApplicationButton", "Application" })),
        },
      },
      ui.Panel { Width = 380,
        ui.Column { Spacing = space.M,
          ui.Overlay { Size = 200, Align = "Center",
            ui.Image { Box = { Color = color.Night, CornerRadius = ui.Radius.Round, OutlineWidth = 3, OutlineColor = color.Line } },
            ui.Image { "IconImage", Icon = "Question", Size = 150, Align = "Center", Color = color.White },
          },
          ui.Button { "SelectIconButton", Kind = "Secondary", Icon = "Edit", Text = text "ChangeIcon" },
          ui.Spacer(),
          ui.Button { "ConfirmButton", Kind = "Primary", Height = 72,
            ui.Column { Align = "Center", Spacing = 2,
              ui.ButtonText { "ConfirmButtonText", Justify = "Center" },
              ui.Row { "ConfirmButtonBox", Align = "Center", Spacing = space.M },
            },
          },
          ui.Button { "CancelButton", Kind = "Neutral", Text = text "Cancel" },
        },
      },
    },
  },
}
