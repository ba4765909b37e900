-- Before a raid fight: the player's fighter and the enemy face each other; the enemy's facts, tactics and rewards on
-- the right, the raid team and the launch below.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("League", key) end

--- A member's card, or while the place has none the empty frame that the pre-fight menu shows, which leads to the
--- team's editing as the Edit Team button does. A card shows itself once it is given a member.
local function card(index)
  return ui.Touchable { "Place" .. index, Size = { 105, 140 }, OnClicked = "OnEditTeamButtonClicked",
    ui.Well { Padding = 0, ui.Icon("Plus", 34, { Color = color.Faint, Align = "Center" }) },
    ui.ScaleBox { ui.Widget("/Game/UI/Items/CharacterCard", { "CharacterCard" .. index, Shown = false }) },
  }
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
