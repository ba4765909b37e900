-- The arena hub's rows: the leaderboard, the tiers and what they earn; and the entries of the older hub.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space
local function text(key) return ui.L("Missions", key) end

local function show_rewards(self, row, rewards)
  row:ClearChildren()
  for _, reward in ipairs(rewards) do
    local tile = self:CreateChild("/Game/UI/Items/RewardItem")
    row:AddChild(tile)
    tile:SetData(reward)
  end
end

local M = {}

local podium = { color.Gold, ui.Rgb "#d8dcf0", ui.Rgb "#d98a4e" }

M.LeaderboardEntry = {
  Extends = "UMPLeaderboardEntry",
  Tree = ui.Card { "Face", Padding = { space.M, space.S },
    ui.Row { Spacing = space.M,
      ui.Overlay { Size = 48, Align = "Middle",
        ui.Image { "RankPlate", Box = ui.Style.Plate(color.Raised, 8) },
        ui.Number { "Rank", FontSize = 22, Justify = "Center", Align = "Center", Outline = true },
      },
      ui.Overlay { Size = 52, Align = "Middle",
        ui.Image { Box = { Color = color.Night, CornerRadius = ui.Radius.Round, OutlineWidth = 2, OutlineColor = color.Line } },
        ui.Image { "Avatar", Icon = "Person", Size = 40, Align = "Center", Color = color.Muted },
      },
      ui.Strong { "Name", Fill = 1, Align = "Middle" },
      ui.Row { Spacing = 6, Align = "Middle", ui.Icon("Trophy", 22, { Color = color.Gold }), ui.Number { "Rating", FontSize = 24 } },
    },
  },
  Events = {
    SetAvatar = function(self, avatar)
      if avatar then
        self.Avatar:SetBrushFromTexture(avatar)
        self.Avatar:SetColorAndOpacity(color.White)
      end
    end,
    SetRank = function(self, rank)
      self.Rank:SetText(FormatText("{0}", rank))
      self.RankPlate:SetBoxStyle(ui.Style.Plate(podium[rank] or color.Raised, 8))
    end,
    SetRating = function(self, rating) self.Rating:SetText(FormatText("{0}", rating)) end,
    SetProfileName = function(self, name) self.Name:SetText(name) end,
  },
}

M.RewardsListEntry = {
  Extends = "UMPRewardsListEntry",
  Tree = ui.Row { Spacing = space.L,
    ui.Column { Spacing = space.XS,
      ui.Label { Text = text "SeasonRewards" },
      ui.ScaleBox { Height = 110, Align = "Left", ui.Row { "Season", Spacing = space.S } },
    },
    ui.Column { "DailyBox", Spacing = space.XS,
      ui.Label { Text = text "DailyReward" },
      ui.ScaleBox { Height = 110, Align = "Left", ui.Row { "Daily" } },
    },
  },
  Events = {
    SetSeasonRewardsData = function(self, rewards) show_rewards(self, self.Season, rewards) end,
    SetDailyRewardData = function(self, reward)
      self.DailyBox:SetShown(reward ~= nil)
      show_rewards(self, self.Daily, reward and { reward } or {})
    end,
  },
}

M.TierListEntry = {
  Extends = "UMPTierListEntry",
  Tree = ui.Panel { Width = 640, Padding = space.M,
    ui.Column { Spacing = space.S,
      ui.Row { "Header", Spacing = space.M, Shown = false,
        ui.Image { "TierIcon", Size = 56, Align = "Middle" },
        ui.Title { "TierName", Align = "Middle" },
      },
      ui.Widget("/Game/UI/Arena/RewardsListEntry", { "Rewards", Shown = false }),
      ui.Column { "Leaders", Spacing = space.XS, Shown = false,
        ui.Section(ui.Heading { Text = text "Leaders" }),
        ui.Column { "LeaderRows", Spacing = space.XS },
      },
    },
  },
  Events = {
    SetRewardsData = function(self, rewards)
      self.Header:SetShown(true)
      self.Rewards:SetShown(true)
      self.Rewards:SetData(rewards)
    end,
    SetTierName = function(self, name) self.TierName:SetText(name) end,
    SetTierIcon = function(self, icon) self.TierIcon:SetBrushFromTexture(icon) end,
    SetLeadersData = function(self, leaders)
      self.Leaders:SetShown(true)
      self.LeaderRows:ClearChildren()
      for _, leader in ipairs(leaders) do
        local row = self:CreateChild("/Game/UI/Arena/LeaderboardEntry")
        self.LeaderRows:AddChild(row)
        row:SetData(leader)
      end
    end,
  },
}

local team_size = 3
local function cards(self) return ui.Times(team_size, function(index) return self["Card" .. index] end) end
local function card_row()
  return ui.Row { Spacing = space.XS, ui.Times(team_size, function(index)
    return ui.ScaleBox { Size = { 75, 100 }, ui.Widget("/Game/UI/Items/CharacterCard", "Card" .. index) }
  end) }
end

M.ActivityEntry = {
  Extends = "UDEPRECATED_MPActivityEntry",
  Tree = ui.Card {
    ui.Row { Spacing = space.M,
      ui.Column { Fill = 1, Spacing = 4, Align = "Middle",
        ui.Strong "ScreenName",
        ui.Row { Spacing = space.S, ui.Heading "WinStatus", ui.Label { "Offense", Align = "Middle" } },
      },
      card_row(),
    },
  },
  Events = {
    OnInitialized = function(self) self:SetReferences(self.ScreenName, self.WinStatus, self.Offense, cards(self)) end,
  },
}

M.OpponentEntry = {
  Extends = "UDEPRECATED_MPOpponentEntry",
  Tree = ui.Touchable { "EntryBtn",
    ui.Card {
      ui.Row { Spacing = space.M,
        ui.Column { Fill = 1, Spacing = 4, Align = "Middle",
          ui.Strong "ScreenName",
          ui.Row { Spacing = 6, ui.Icon("Fist", 20, { Color = color.Accent }), ui.Label { Text = text "TeamThreat" },
            ui.Strong "Threat" },
        },
        card_row(),
      },
    },
  },
  Events = {
    OnInitialized = function(self) self:SetReferences(self.ScreenName, cards(self), self.EntryBtn, self.Threat) end,
  },
}

return M
