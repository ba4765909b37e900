-- The current raid enemy on the left, turned by a finger; what is left of it and the league's damage on the right.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("League", key) end

return {
  Extends = "ULeagueRaidLogMenu",
  RaidLogEntryBlueprint = "/Game/UI/Leagues/RaidLogEntry",
  Tree = ui.Screen {
    ui.Row { Spacing = space.L,
      ui.Overlay { Fill = 1,
        ui.Widget("UDragPad", { "EnemyDragPad", Visibility = "Visible" }),
        ui.Column { VAlign = "Top", HAlign = "Left", Spacing = space.XS,
          ui.Title "EnemyNameText",
          ui.Label { "EnemyThreatText", Color = color.Gold },
        },
      },
      ui.Panel { Width = 640,
        ui.Column { Spacing = space.M,
          ui.Section(ui.Title { Text = text "RaidLog" }),
          ui.Label "EnemyHealthText",
          ui.Bar { "EnemyHealthProgressBar", Height = 20, Tint = color.Bad },
          ui.Scroll { Fill = 1, ui.Column { "ScoreLogBox", Spacing = space.S } },
          ui.Strong { "CurrentScoreText", Shown = false },
          ui.Row { Spacing = space.M,
            ui.Button { "RewardsButton", Kind = "Neutral", Icon = "Gift", Fill = 1,
              ui.ButtonText { "RewardsButtonText", Text = text "Rewards" } },
            ui.Button { "RaidButton", Kind = "Primary", Icon = "Sword", Fill = 1,
              ui.ButtonText { "RaidButtonText", Text = text "ToRaid" } },
          },
        },
      },
    },
  },
}
