-- The raid's enemies: the difficulties and the day's countdown above, the sub-bosses on the left, the boss's card on
-- the right, and the boss itself standing between them.
local ui = require "UI.Theme"

local space = ui.Space

local function text(key) return ui.L("League", key) end

local function difficulty(index, key)
  return ui.Tab { "DifficultyButton" .. index, Fill = 1, ui.ButtonText { "DifficultyButtonText" .. index, Text = text(key) } }
end

return {
  Extends = "ULeagueRaidManagementMenu",
  RaidSubBossSetupBluePrint = "/Game/UI/Leagues/RaidEnemySetupEntry",
  RaidBossSetupBluePrint = "/Game/UI/Leagues/RaidBossSetupEntry",
  Tree = ui.Screen {
    ui.Column { Spacing = space.M,
      ui.Row { Spacing = space.M,
        ui.Section(ui.Title { Text = text "RaidManagement" }, { Fill = 1 }),
        ui.Label { "CurrentDifficultyText", Align = "Middle" },
        ui.Pill { Align = "Middle",
          ui.Row { Spacing = space.S, ui.Icon("Clock", 22, { Align = "Middle" }), ui.Strong { "TimerText", Align = "Middle" } } },
      },
      ui.Widget("UHorizontalButtonBar", { "DifficultyButtonBar", Spacing = space.S, Height = 46,
        Children = { difficulty(0, "Normal"), difficulty(1, "Hard"), difficulty(2, "Brutal") } }),
      ui.Row { Fill = 1, Spacing = space.L,
        ui.Column { "RaidEnemyBox", Width = 560, Spacing = space.M },
        -- Where the boss stands, seen from the raid selection's camera.
        ui.Spacer(),
        ui.SizeBox { "RaidBossBox", VAlign = "Top" },
      },
    },
  },
}
