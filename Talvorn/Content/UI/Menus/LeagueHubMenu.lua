-- The player's league: its crest, name and message in the middle, and a tile for each of its screens around them.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("League", key) end

local function door(name, icon, key, tint)
  return ui.Button { name, Fill = 1, Height = 0, Style = ui.Audible(ui.ButtonStyle(tint)), Padding = space.M,
    ui.Column { Align = "Center", Spacing = space.S,
      ui.Icon(icon, 56, { Align = "Center" }),
      ui.ButtonText { Text = text(key), Justify = "Center" },
    },
  }
end

return {
  Extends = "ULeagueHubMenu",
  Tree = ui.Screen {
    ui.Row { Spacing = space.M,
      ui.Column { Fill = 1, Spacing = space.M,
        door("RosterButton", "Team", "Roster", "Secondary"),
        door("UpgradesButton", "Upgrade", "Upgrades", "Good"),
        door("ArmoryButton", "Shield", "Armory", "Neutral"),
      },
      ui.Panel { Fill = 1.6,
        ui.Column { Spacing = space.M,
          ui.Overlay { Size = 160, Align = "Center",
            ui.Image { Box = { Color = color.Night, CornerRadius = ui.Radius.Round, OutlineWidth = 3, OutlineColor = color.Gold } },
            ui.Image { "LeagueIconImage", Icon = "Shield", Size = 124, Align = "Center" },
          },
          ui.Title { "LeagueNameText", Justify = "Center" },
          ui.Section(ui.Heading { Text = text "Message" }),
          ui.Button { "LeagueMessageButton", Style = { PressedScale = 0.98 }, Fill = 1,
            ui.Widget("UWidgetSwitcher", { "LeagueMessageSwitcher",
              Children = {
                ui.TextWidget(ui.Paragraph { "LeagueMessageText", Justify = "Center", VAlign = "Top" }),
                ui.EditBox { "HiddenText", VAlign = "Top" },
              },
            }),
          },
        },
      },
      ui.Column { Fill = 1, Spacing = space.M,
        door("RaidButton", "Skull", "Raid", "Danger"),
        door("MercenariesButton", "Person", "Mercenaries", "Secondary"),
        door("PerksButton", "Spark", "Perks", "Primary"),
        door("WarsButton", "Flag", "Wars", "Neutral"),
      },
    },
  },
}
