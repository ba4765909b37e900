local ui = require "UI.Theme"

local tab_bar = "/Game/UI/Components/TabBar"

local function difficulty_tab(difficulty)
  return { ID = difficulty .. "DifficultyButton", Text = ui.L("Campaign", difficulty) }
end

local function show_summary(self) self:SetCurrentBattleLadderSpecificView(self:GetCurCampaignBattleLadder(), false) end

return {
  Extends = "UCampaignMenu",
  Tree = ui.Overlay {
    ui.Widget("UCampaignMapPad", { "mMapPad" }),
    ui.Screen {
      ui.Switcher { "mWidgetSwitcher",
        ui.Overlay { "mTabSelectView",
          ui.Hero { "ChapterTitle", Align = "TopLeft", Outline = true },
          -- Down in the corner, where no ladder of the map stands.
          ui.Row { Align = "BottomLeft", Spacing = ui.Space.L,
            ui.Widget(tab_bar, { "mTabBar", Width = 280, Align = "Middle",
              mButtonArr = { difficulty_tab "Normal", difficulty_tab "Heroic" } }),
            ui.Row { "ChapterSelect", Align = "Middle", Spacing = ui.Space.S,
              ui.Label { Text = ui.L("Campaign", "Chapter"), Align = "Middle", Outline = true },
              ui.Widget(tab_bar, { "TabSelect", Align = "Middle" }),
            },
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
    SetChapterSelectButtonEnabled = function(self, enabled) self.ChapterSelect:SetShown(enabled) end,
  },
}
