-- Where a player without a league finds one: the side bar on the left, the leagues that may be joined on the right.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("League", key) end

local function side(name, icon, key, kind)
  return ui.Button { name, Kind = kind or "Neutral", Icon = icon, Text = text(key), Height = 56 }
end

local function sort_key(name, key) return ui.Button { name, Kind = "Secondary", Text = text(key), Height = 44 } end

return {
  Extends = "ULeagueIntroMenu",
  LeagueSearchEntryBlueprint = "/Game/UI/Leagues/SearchEntry",
  Tree = ui.Screen {
    ui.Row { Spacing = space.L,
      ui.Panel { Width = 280,
        ui.Column { Spacing = space.S,
          ui.Section(ui.Title { Text = text "Leagues" }),
          side("CreateSideButton", "Plus", "Create", "Primary"),
          ui.Well { Padding = { space.M, 0 },
            ui.Row { Spacing = space.S,
              ui.Icon("Search", 24, { Align = "Middle", Color = color.Muted }),
              ui.Widget("UEditableText", { "SearchTextBox", Fill = 1, Height = 48, HintText = text "SearchHint",
                Font = { Face = "Body", Size = 20 } }),
            },
          },
          side("SearchSideButton", "Search", "Search"),
          side("FilterSideButton", "Menu", "Filter"),
          side("SortSideButton", "Sort", "Sort"),
          ui.SizeBox { "SortOptionsBox",
            ui.Column { Spacing = space.XS, Margin = { space.M, 0, 0, 0 },
              sort_key("SortTTVButton", "SortThreat"),
              sort_key("SortPerkUpgradeButton", "SortPerks"),
              sort_key("SortArmoryUpgradeButton", "SortArmory"),
            },
          },
        },
      },
      ui.Scroll { "LeagueSearchEntryBox", Fill = 1 },
    },
  },
}
