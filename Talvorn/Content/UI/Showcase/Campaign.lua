-- The campaign, challenge, story and calendar widgets, filled with made-up data.
local ui = require "UI.Theme"

local space = ui.Space

local function coins(amount) return { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = "SoftCurrency", Amount = amount } } end

local function label(text) return ui.Label { Text = text } end

return require "UI.Showcase.Page" {
  Title = "Campaign, challenges and story",
  Body = ui.Column { Spacing = space.M,
    ui.Row { Spacing = space.M,
      ui.Widget("/Game/UI/Campaign/ChallengeDifficulty", "Normal"),
      ui.Widget("/Game/UI/Campaign/ChallengeDifficulty", "Heroic"),
      ui.Widget("/Game/UI/Campaign/ChallengeDifficulty", "SuperHeroic"),
      ui.Column { Spacing = space.S,
        label "Calendar days",
        ui.Row { Spacing = space.S,
          ui.SizeBox { Size = { 100, 130 }, ui.Widget("/Game/UI/Menus/DailyLogin/Day", "PastDay") },
          ui.SizeBox { Size = { 100, 130 }, ui.Widget("/Game/UI/Menus/DailyLogin/Day", "Today") },
        },
      },
    },
    ui.Row { Spacing = space.M,
      ui.Column { Spacing = space.S,
        label "Campaign tabs and battles",
        ui.Row { Spacing = -6,
          ui.Widget("/Game/UI/Campaign/CampaignTab", "Chapter"),
          ui.Widget("/Game/UI/Campaign/CampaignDifficulty", "NormalTab"),
          ui.Widget("/Game/UI/Campaign/CampaignDifficulty", "HeroicTab"),
        },
        ui.Row { Spacing = space.S,
          ui.Widget("/Game/UI/Campaign/CampaignNode", "OpenBattle"),
          ui.Widget("/Game/UI/Campaign/CampaignNode", "DoneBattle"),
          ui.Widget("/Game/UI/Campaign/CampaignNode", "BossBattle"),
        },
        label "Story",
        ui.Row { Spacing = space.S,
          ui.Widget("/Game/UI/Story/StoryTab", "StoryChapterTab"),
          ui.Widget("/Game/UI/Story/MapNode", "FirstStop"),
          ui.Widget("/Game/UI/Story/MapNode", "SecondStop"),
          ui.Widget("/Game/UI/Story/StoryNode", "OpenNode"),
          ui.Widget("/Game/UI/Story/StoryNode", "ClosedNode"),
        },
      },
      ui.Column { Spacing = space.S,
        label "A chapter",
        ui.Widget("/Game/UI/Story/ChapterButton", "MoonwellChapter"),
      },
    },
  },
  Fill = function(self)
    local difficulties = { "Normal", "Heroic", "SuperHeroic" }
    local states = { "Completed", "Unlocked", "Locked" }
    for index, name in ipairs(difficulties) do
      self[name]:SetData(NewObject(self, { Class = "UChallengeDifficultyData", Difficulty = index - 1,
        NumCompletionsAvailable = 4 - index, NumBattlesCompleted = 6 - 2 * index, ProgressionState = states[index] }))
    end

    self.PastDay:SetData(NewObject(self, { Class = "UCalendarDateData", ItemData = coins(500), DayComplete = true }))
    self.Today:SetData(NewObject(self, { Class = "UCalendarDateData", ItemData = coins(600), isCurrentDay = true }))

    self.Chapter:SetData { campaignID = "Moonwell" }
    self.NormalTab:SetData { difficulty = "Normal" }
    self.HeroicTab:SetData { difficulty = "Heroic" }
    self.OpenBattle:SetData { battleID = "Battle 4", battleType = "Normal", progressionState = "Unlocked" }
    self.DoneBattle:SetData { battleID = "Battle 3", battleType = "Normal", progressionState = "Completed" }
    self.BossBattle:SetData { battleID = "Boss", battleType = "Boss", progressionState = "Completed" }

    self.StoryChapterTab:SetData { chapterNumber = 2 }
    self.FirstStop:FillOut(1)
    self.SecondStop:FillOut(2)
    self.SecondStop:SetLockedStatus(true)
    self.OpenNode:SetData { titleKey = "Moonwell", bAvailable = 1 }
    self.ClosedNode:SetData { titleKey = "Sunspire", bAvailable = 0 }

    -- The story menu fills a chapter with buttons of its MissionButtonBlueprint, as here.
    local chapter = self.MoonwellChapter
    chapter:SetName "The_Road_to_the_Moonwell"
    chapter:SetLockedStatus(false)
    local missions = { { "Toll_at_the_Gate", 2, false }, { "Down_the_Well", 0, true } }
    for index, mission in ipairs(missions) do
      local button = chapter:CreateChild(chapter.MissionButtonBlueprint)
      chapter.mMissionContainer:AddChildToGrid(button, 0, index - 1)
      button:SetName(mission[1])
      button:SetRating(mission[2])
      button:SetLockedStatus(mission[3])
      button.ClickDelegate:Add(chapter, function(owner, name) owner:HandleMissionClick(name) end)
    end
    chapter.ClickDelegate:Add(self, function(self, chapter_name, mission)
      self:Tell(("Tapped %s, chapter %s"):format(mission, chapter_name))
    end)

    local function tell(what) return function(self) self:Tell("Tapped " .. what) end end
    self.OpenBattle.ClickDelegate:Add(self, tell "a campaign battle")
    self.BossBattle.ClickDelegate:Add(self, tell "the boss battle")
    self.Chapter.ClickDelegate:Add(self, tell "the chapter tab")
    self.HeroicTab.ClickDelegate:Add(self, tell "the Heroic tab")
    self.FirstStop.ClickDelegate:Add(self, tell "map stop 1")
    self.OpenNode.ClickDelegate:Add(self, tell "the Moonwell story node")
    self.StoryChapterTab.ClickDelegate:Add(self, tell "the story tab")
  end,
}
