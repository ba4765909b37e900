-- The remote mission, resource mission and objective widgets, filled with made-up data.
local ui = require "UI.Theme"

local space = ui.Space

local function card(key, base, class, tier, threat)
  return { Class = "UCharacterCardData", Name = key, BaseCharacterName = base, CharacterClass = class,
    CharacterTier = tier, StarRating = 3, Level = 12, ThreatValue = threat, CardType = "MINIMAL_DETAILS" }
end

local function coins(amount) return { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = "SoftCurrency", Amount = amount } } end
local function gems(amount) return { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = "HardCurrency", Amount = amount } } end

local function mission(threat, prize)
  return { MinThreatLevel = threat, SoftCurrencyReward = prize,
    UIData = "/Game/UI/Assets/RemoteMissions/DefaultRemoteMission_Data.DefaultRemoteMission_Data" }
end

local function objective(name, kind, title, desc, done, goal, state, rewards)
  return { Class = "UObjectiveEntryData", FindMenuType = "EMT_CampaignMenu", completionData = {
    name = name, type = kind, title = title, desc = desc, numCompleted = done, numRequired = goal, state = state,
    RewardsData = rewards } }
end

return require "UI.Showcase.Page" {
  Title = "Missions and objectives",
  Body = ui.Row { Spacing = space.L,
    ui.Column { Spacing = space.M,
      ui.Widget("/Game/UI/Missions/MissionEntry", "Running"),
      ui.Widget("/Game/UI/Missions/MissionEntry", "Waiting"),
    },
    ui.Column { Fill = 1, Spacing = space.M,
      ui.Widget("/Game/UI/Missions/EventButton", "Event"),
      ui.Widget("/Game/UI/Missions/ObjectiveEntry", "Claimable"),
      ui.Widget("/Game/UI/Missions/ObjectiveEntry", "Pending"),
      ui.Widget("/Game/UI/Missions/ObjectiveEntry", "Finished"),
    },
  },
  Fill = function(self)
    local running = NewObject(self, "URemoteMissionEntryData")
    running.State = "Started"
    running.CharacterSlotData.CurrentCharacter = NewObject(running, card("Tarnex_A", "Tarnex", "Tech", "Gold", 1840))
    running.MissionSlotData.MissionInfo = mission(1500, 2400)
    running.MissionSlotData.TotalDuration = 120 * 60
    running.MissionSlotData.CompletionDateTime = "now+2520"
    self.Running:SetData(running)

    local waiting = NewObject(self, "URemoteMissionEntryData")
    waiting.State = "Unassigned"
    waiting.MissionSlotData.MissionInfo = mission(2200, 4800)
    waiting.MissionSlotData.TotalDuration = 240 * 60
    self.Waiting:SetData(waiting)
    self.Waiting.Mission.ClickDelegate:Add(self, function(self) self:Tell "Tapped the waiting operation" end)
    self.Running.Mission.ClickDelegate:Add(self, function(self) self:Tell "Tapped the running operation" end)

    local steps = { "VeryEasy", "Medium", "Expert" }
    local missions = {}
    for index, step in ipairs(steps) do
      missions[index] = { Class = "UResourceMissionButtonData", Difficulty = step,
        State = index < 3 and "Unlocked" or "Locked", RewardsData = { coins(500 * index) } }
    end
    self.Event:SetData(NewObject(self, { Class = "UResourceEventButtonData",
      EventTitle = "Forge Day", EventDescription = "Gear and credits for every fight won today.",
      EventExpiration = "now+20700", NumPlaysAvailable = 3, State = "Unlocked", MissionData = missions,
      EventIcon = "/Game/UI/Icons/Chest" }))

    self.Claimable:SetData(NewObject(self, objective("WinCampaignBattles", "DailyMission", "Road Warrior",
      "Win 3 campaign battles.", 3, 3, "Complete", { coins(750), gems(5) })))
    self.Pending:SetData(NewObject(self, objective("UpgradeSkill", "DailyMission", "Sharpen Up",
      "Upgrade a skill twice.", 1, 2, "Incomplete", { coins(300) })))
    self.Finished:SetData(NewObject(self, objective("Login", "Achievement", "Regular",
      "Log in on 7 days.", 7, 7, "Claimed", { gems(20) })))
  end,
}
