-- The player's three mercenary slots, or the characters the league's other members lend.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("League", key) end

local function slot(index)
  return ui.Column { Spacing = space.S, Fill = 1,
    ui.Card { Height = 230,
      ui.Image { Icon = "Person", Size = 96, Align = "Center", Color = ui.Alpha(color.Muted, 0.35) },
      ui.Overlay { "MercSlot" .. index, Align = "Center" },
    },
    ui.Button { "MercChangeButton" .. index, Kind = "Secondary", Icon = "Swap", Text = text "Change" },
  }
end

return {
  Extends = "UMercMenu",
  MercenaryEntryBlueprint = "/Game/UI/Leagues/MercenaryEntry",
  Tree = ui.Screen {
    ui.Panel {
      ui.Column { Spacing = space.M,
        ui.Row { Spacing = space.S,
          ui.Section(ui.Title { Text = text "Mercenaries" }, { Fill = 1 }),
          ui.Button { "MyMercenariesButton", Kind = "Neutral", Text = text "MyMercenaries", Height = 48 },
          ui.Button { "LeagueMercenariesButton", Kind = "Neutral", Text = text "LeagueMercenaries", Height = 48 },
        },
        ui.Overlay { Fill = 1,
          ui.Column { "MyMercenariesBox", Spacing = space.XS, ui.Row { Spacing = space.L, slot(0), slot(1), slot(2) } },
          ui.Row { "CardBox", Spacing = space.M, HAlign = "Center", VAlign = "Top" },
        },
      },
    },
  },
}
