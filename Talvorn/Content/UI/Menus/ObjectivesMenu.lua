-- The player's objectives on three tabs: today's daily missions with the time until they renew, the league's, and
-- the achievements.
local ui = require "UI.Theme"

local space = ui.Space

local tab_bar = "/Game/UI/Components/TabBar"

local function text(key) return ui.L("Menus", key) end

local function tab(id, key) return { ID = id, Text = text(key) } end

local renews_in = require "UI.Missions.Clock"

--- A tab's list, under its own timer when it has one, so that a timer shows on its tab alone.
local function view(name, list, timer)
  local column = { name, Spacing = space.S }
  column[#column + 1] = timer
  column[#column + 1] = ui.Scroll { list, Fill = 1, Spacing = space.S }
  return ui.Column(column)
end

return {
  Extends = "UObjectivesMenu",
  ObjectiveEntryBluePrint = "/Game/UI/Missions/ObjectiveEntry",
  Tree = ui.Screen {
    ui.Column { Spacing = space.M,
      ui.Row { Spacing = space.L,
        ui.Title { Text = text "Objectives", Align = "Middle" },
        ui.Widget(tab_bar, { "mTabBar", Width = 560, Align = "Middle",
          mButtonArr = { tab("DailyBtn", "DailyObjectives"), tab("LeagueBtn", "LeagueObjectives"),
                         tab("AchievementsBtn", "Achievements") } }),
      },
      ui.Panel { Fill = 1,
        ui.Switcher { "mWidgetSwitcher",
          view("mDailyView", "DailyScrollBox", ui.Caption { "DailyTimer", Align = "Right" }),
          view("mLeagueView", "LeagueScrollBox", ui.Caption { "LeagueTimer", Align = "Right", Shown = false }),
          view("mAchievementView", "AchievementsScrollBox"),
        },
      },
    },
  },
  Events = {
    SetDailyObjectivesTimer = function(self, seconds)
      self.DailyTimer:SetText(FormatText(text "RenewsIn", renews_in(math.floor(seconds))))
    end,
    SetLeagueObjectivesTimer = function(self, seconds)
      self.LeagueTimer:SetShown(true)
      self.LeagueTimer:SetText(FormatText(text "LeagueEndsIn", renews_in(math.floor(seconds))))
    end,
  },
}
