-- Before a raid fight: the player's fighter and the enemy face each other; the enemy's facts, tactics and rewards on
-- the right, the raid team and the launch below.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("League", key) end

local function card(index)
  return ui.ScaleBox { Size = { 105, 140 }, ui.Widget("/Game/UI/Items/CharacterCard", "CharacterCard" .. index) }
end

return {
  Extends = "ULeagueRaidMenu",
  TacticEntryBlueprint = "/Game/UI/Entries/TacticEntry",
  RewardItemContainerBluePrint = "/Game/UI/Items/RewardItem",
  Tree = ui.Screen {
    ui.Row { Spacing = space.L,
      ui.Column { Fill = 1,
        ui.Widget("UDragPad", { "EnemyDragPad", Visibility = "Visible", Fill = 1 }),
        ui.Row { Spacing = space.M, Align = "BottomLeft",
          card(0), card(1), card(2),
          ui.Column { Spacing = space.S, Align = "Bottom",
            ui.Button { "EditTeamButton", Kind = "Secondary", Icon = "Team", Width = 230,
              ui.ButtonText { "EditTeamButtonText", Text = ui.L("League", "EditTeam") } },
            ui.Button { "RefreshButton", Kind = "Neutral", Icon = "Refresh", Width = 230, ui.ButtonText "RefreshButtonText" },
          },
        },
      },
      ui.Panel { Width = 470,
        ui.Column { Spacing = space.S,
          ui.Title "EnemyNameText",
          ui.Label { "EnemyThreatText", Color = color.Gold },
          ui.Label "EnemyHealthText",
          ui.Bar { "EnemyHealthProgressBar", Height = 18, Tint = color.Bad },
          ui.Widget("UHorizontalButtonBar", { "EnemyTacticsButtonBar", Spacing = space.S, Height = 42,
            Children = { ui.Tab { Text = text "Tactics", Fill = 1 }, ui.Tab { Text = text "Rewards", Fill = 1 } } }),
          ui.Widget("UWidgetSwitcher", { "EnemyTacticsSwitcher", Fill = 1,
            Children = {
              ui.Scroll { ui.Column { "TacticBox", Spacing = space.S } },
              ui.Wrap { "RewardBox", Spacing = space.S },
            },
          }),
          ui.Widget("UWidgetSwitcher", { "LaunchButtonSwitcher", Height = 64,
            Children = {
              ui.Button { "LaunchButton", Kind = "Primary", Icon = "Sword", ui.ButtonText { "LaunchButtonText", Text = text "Launch" } },
              ui.Caption { Text = text "RaidUnavailable", Justify = "Center", Align = "Center" },
            },
          }),
        },
      },
    },
  },
  Events = {
    SetRewards = function(self, rewards)
      self.RewardBox:ClearChildren()
      for _, reward in ipairs(rewards) do self.RewardBox:AddChild(reward) end
    end,
  },
}
