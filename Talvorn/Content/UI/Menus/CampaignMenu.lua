local ui = require "UI.Theme"

local max_chapters = 8

local function difficulty_tab(difficulty)
  return ui.Tab { difficulty .. "DifficultyButton", Text = ui.L("Campaign", difficulty),
    OnClicked = function(self) self:DifficultyClicked(difficulty) end }
end

local function chapter_tab(number)
  return ui.Tab { "Chapter" .. number, Text = tostring(number),
    OnClicked = function(self) self:SetAndInitChapter(number - 1, self:GetCurrentBattleId()) end }
end

local function show_summary(self) self:SetCurrentBattleLadderSpecificView(self:GetCurCampaignBattleLadder(), false) end

return {
  Extends = "UCampaignMenu",
  Tree = ui.Overlay {
    ui.Widget("UCampaignMapPad", { "mMapPad" }),
    ui.Screen {
      ui.Switcher { "mWidgetSwitcher",
        ui.Overlay { "mTabSelectView",
          ui.Column { Align = "TopLeft", Spacing = ui.Space.M,
            ui.Hero { "ChapterTitle", Outline = true },
            ui.Row { Spacing = ui.Space.S, difficulty_tab "Normal", difficulty_tab "Heroic" },
          },
          ui.Row { "TabSelect", Align = "BottomLeft", Spacing = ui.Space.S,
            ui.Label { Text = ui.L("Campaign", "Chapter"), Align = "Middle", Outline = true },
            ui.Times(max_chapters, chapter_tab),
          },
          ui.Button { "NextBattleButton", Kind = "Primary", Align = "BottomRight", Icon = "Sword",
            Text = ui.L("Campaign", "NextBattle"), OnClicked = show_summary },
        },
        ui.Widget("/Game/UI/Campaign/Summary", { "CampaignSummaryWindow", Align = "MiddleLeft" }),
      },
    },
  },
  Events = {
    OnInitialized = function(self) self.CampaignSummaryWindow.Menu = self end,
    OnNewChapterSet = function(self, chapter, battle)
      self.ChapterTitle:SetText(chapter.titleText)
      local map = self:GetCampaignLevelScriptActor()
      local ladder = map and map:GetBattleLadderWithBattleID(battle)
      if self:GetCurrentMenuState() == "ERET_BattleSummaryView" then
        self:SetCurrentBattleLadderSpecificView(ladder, true)
      else
        self:SetCurrentBattleLadderChapterView(ladder, true)
      end
    end,
    -- A tab shows that it is the selected one by being disabled.
    SetTabs = function(self, count, current, difficulty, heroic_locked)
      for number = 1, max_chapters do
        self["Chapter" .. number]:SetShown(number <= count)
        self["Chapter" .. number]:SetIsEnabled(number ~= current + 1)
      end
      self.NormalDifficultyButton:SetIsEnabled(difficulty ~= "Normal")
      self.HeroicDifficultyButton:SetIsEnabled(difficulty ~= "Heroic")
      self.HeroicDifficultyButton:SetOpacity(heroic_locked and 0.45 or 1)
    end,
    SetChapterSelectButtonEnabled = function(self, enabled) self.TabSelect:SetShown(enabled) end,
  },
}
