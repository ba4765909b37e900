-- The arena hub: the player's standing and the way into a fight on the left; the season, its leaders and what each
-- tier earns on the right.

local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Missions", key) end
local function arena(key) return ui.L("Arena", key) end

local months = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" }

--- "25 Dec" from the server's date.
local function day_of(date)
  local _, month, day = tostring(date):match "^(%d+)-(%d+)-(%d+)"
  if not month then return "" end
  return FormatText("{0} {1}", tonumber(day), months[tonumber(month)])
end

local time_left = require "UI.Missions.Clock"

local function tier_rows(self, row, lists)
  row:ClearChildren()
  for _, list in ipairs(lists) do
    local entry = self:CreateChild("/Game/UI/Arena/TierListEntry")
    row:AddChild(entry)
    entry:SetData(list)
  end
end

local standing = ui.Panel { Width = 520, Padding = space.M,
  ui.Column { Spacing = space.M,
    ui.Row { Spacing = space.M,
      ui.Overlay { Size = 88, Align = "Middle",
        ui.Image { Box = { Color = color.Night, CornerRadius = ui.Radius.Round, OutlineWidth = 3, OutlineColor = color.Gold } },
        ui.Image { "Avatar", Icon = "Person", Size = 68, Align = "Center", Color = color.Muted },
      },
      ui.Column { Fill = 1, Spacing = space.XS, Align = "Middle",
        ui.Label { Text = text "Rating", Color = color.Muted },
        ui.Amount("Trophy", ui.Number { "Rating", FontSize = 40, Color = color.Gold }, { IconSize = 36 }),
      },
      ui.Column { Spacing = space.XS, Align = "Middle",
        ui.Label { Text = text "Rank", Color = color.Muted, Justify = "Right" },
        ui.Number { "Rank", FontSize = 40, Justify = "Right" },
      },
    },
    ui.Column { "Progress", Spacing = space.XS,
      ui.Label { Text = arena "NextTier", Color = color.Muted },
      ui.Row { Spacing = space.S,
        ui.Image { "CurrentTierIcon", Size = 44, Align = "Middle" },
        ui.Bar { "TierBar", Fill = 1, Align = "Middle", Tint = color.Gold },
        ui.Image { "NextTierIcon", Size = 44, Align = "Middle" },
      },
    },
    ui.Label { "NoTier", Text = arena "NoTier", Color = color.Muted, Shown = false },
    ui.Column { "MyRewards", Spacing = space.XS, Shown = false,
      ui.Section(ui.Heading { Text = arena "YourTier" }),
      ui.Widget("/Game/UI/Arena/RewardsListEntry", "PlayerRewards"),
    },
    ui.Spacer(),
    ui.Row { Spacing = space.M,
      ui.Button { "StoreButton", Kind = "Neutral", Icon = "Store", Text = arena "Store",
        OnClicked = function(self) self:ButtonClicked "EMT_MainStoreMenu" end },
      ui.Button { "FightButton", Kind = "Primary", Icon = "Sword", Text = arena "Fight", Fill = 1,
        OnClicked = function(self) self:ButtonClicked "EMT_PreFightMenu" end },
    },
  },
}

-- The season's line lies on the scene: its small texts sit on pills, or the scene's stars show through their letters.
local season = ui.Column { Fill = 1, Spacing = space.M,
  ui.Row { Spacing = space.M,
    ui.Title { Text = ui.L("Menus", "Arena"), Outline = true },
    ui.Pill { Align = "Middle", ui.Label { "SeasonDates", Color = color.Muted } },
    ui.Spacer(),
    ui.Pill { Align = "Middle",
      ui.Row { Spacing = space.S,
        ui.Icon("Clock", 24, { Color = color.Cyan, Align = "Middle" }),
        ui.Label { Text = text "EndsIn", Align = "Middle" },
        ui.Strong { "TimeLeft", Align = "Middle" },
      },
    },
  },
  ui.Widget("/Game/UI/Components/TabBar", { "mTabBar", Width = 360, Align = "Left", mButtonArr = {
    { ID = "LeaderboardsBtn", Text = text "Leaders" },
    { ID = "RewardsBtn", Text = text "Rewards" },
  } }),
  ui.Switcher { "mWidgetSwitcher", Fill = 1,
    ui.Scroll { "LeadersPage", ui.Column { "LeaderLists", Spacing = space.S } },
    ui.Scroll { "RewardsPage", ui.Column { "RewardLists", Spacing = space.S } },
  },
}

return {
  Extends = "UMPHubMenu",
  TopRankIcon = ui.IconPath "Crown",
  Tree = ui.Screen { ui.Row { Spacing = space.L, standing, season } },
  Events = {
    DisableStoreBtn = function(self) self.StoreButton:SetIsEnabled(false) end,
    SetSeasonDateRange = function(self, first, last)
      self.SeasonDates:SetText(FormatText("{0} – {1}", day_of(first), day_of(last)))
    end,
    SetRemainingTime = function(self, seconds)
      self.TimeLeft:SetText(seconds > 0 and time_left(math.floor(seconds)) or text "Ended")
    end,
    SetPlayerProfileAvatar = function(self, avatar)
      local texture = avatar and LoadAsset(avatar)
      if texture then
        self.Avatar:SetBrushFromTexture(texture)
        self.Avatar:SetColorAndOpacity(color.White)
      end
    end,
    SetPlayerArenaProgress = function(self, current, next, progress)
      -- A player in no tier has no icons to show.
      local tiered = current ~= nil
      self.Progress:SetShown(tiered)
      self.NoTier:SetShown(not tiered)
      if tiered then
        self.CurrentTierIcon:SetBrushFromTexture(current)
        self.NextTierIcon:SetBrushFromTexture(next)
        self.TierBar:SetPercent(math.max(0, math.min(progress, 1)))
      end
    end,
    SetPlayerRank = function(self, rank) self.Rank:SetText(rank > 0 and FormatText("#{0}", rank) or "–") end,
    SetPlayerArenaRating = function(self, rating) self.Rating:SetText(FormatText("{0}", rating)) end,
    SetPlayerTierRewards = function(self, rewards)
      self.MyRewards:SetShown(rewards ~= nil)
      if rewards then self.PlayerRewards:SetData(rewards) end
    end,
    SetSeasonRewardsData = function(self, lists) tier_rows(self, self.RewardLists, lists) end,
    SetSeasonLeaderboardData = function(self, lists) tier_rows(self, self.LeaderLists, lists) end,
  },
}
