-- The remote mission, resource mission and objective widgets.
local ui = require "UI.Theme"
local clock = require "UI.Missions.Clock"

local color, space = ui.Color, ui.Space
local function text(key) return ui.L("Missions", key) end

local function fill_row(row, widgets)
  row:ClearChildren()
  for _, widget in ipairs(widgets) do row:AddChild(widget) end
end

local M = {}

-- ---- Remote missions

local slot_tint = {
  Unassigned = color.Line, Assigned = color.Azure, InProgress = color.Cyan, Locked = color.Faint,
  Completed = color.Good,
}

M.CharacterSlot = {
  Extends = "URemoteMissionCharacterSlot",
  Tree = ui.Frame { "Rim", Width = 190, Height = 236, Padding = space.S,
    ui.Column { Spacing = space.XS,
      ui.Overlay { Fill = 1,
        ui.Overlay { "Portrait", Align = "Center" },
        ui.Column { "Empty", Align = "Center", Spacing = space.XS,
          ui.Icon("Person", 64, { Align = "Center", Color = color.Faint }),
          ui.Label { "EmptyText", Justify = "Center", Text = text "Unassigned" },
        },
        ui.Icon("Lock", 56, { "LockMark", Align = "Center", Color = color.Faint, Shown = false }),
      },
      ui.Strong { "BaseName", Justify = "Center" },
      ui.Caption { "VariantName", Justify = "Center" },
      ui.Row { Align = "Center", Spacing = 6,
        ui.Icon("Fist", 20, { Color = color.Accent }), ui.Label { Text = text "Threat" }, ui.Strong "Threat",
      },
    },
  },
  Events = {
    SetState = function(self, state)
      self.Rim:SetBoxStyle(ui.Style.Frame(slot_tint[state]))
      self.LockMark:SetShown(state == "Locked")
      self.Empty:SetShown(state == "Unassigned")
      self.Portrait:ClearChildren()
      self.BaseName:SetText("")
      self.VariantName:SetText("")
      self.Threat:SetText("-")
    end,
    SetBaseName = function(self, name) self.BaseName:SetText(name) end,
    SetVariantName = function(self, name) self.VariantName:SetText(name) end,
    SetThreat = function(self, threat) self.Threat:SetText(FormatText("{0}", threat)) end,
    SetCharacterCardSmall = function(self, card)
      self.Empty:SetShown(false)
      local shown = self:CreateChild("/Game/UI/Items/CharacterCardSmall")
      self.Portrait:AddChild(shown)
      shown:SetData(card)
    end,
  },
}

M.MissionSlot = {
  Extends = "URemoteMissionMissionSlot",
  Visibility = "Visible",
  Tree = ui.Touchable { "Touch", OnClicked = "HandleClicked",
    -- As wide as the row or the list gives it, so that an entry's right half is the operation's.
    ui.Frame { "Rim", Height = 236, Padding = 0,
      ui.Overlay {
        -- The operation's scene whole, at the right end: drawn across the whole width it would show a band of its
        -- sky, cut through whatever hangs there.
        ui.SizeBox { HAlign = "Right", MaxSize = { 382, 0 },
          ui.Image { "Picture", Fit = "Contain", Opacity = 0.55 },
        },
        -- A free slot has no operation yet: the edit team and the operation select choose one.
        ui.Column { "Empty", Align = "Center", Spacing = space.XS, Shown = false,
          ui.Icon("Clock", 56, { Align = "Center", Color = color.Faint }),
          ui.Label { Justify = "Center", Text = text "NoMission" },
        },
        -- A locked slot has none either: it says so, and when it opens.
        ui.Column { "Closed", Align = "Center", Spacing = space.XS, Shown = false,
          ui.Icon("Lock", 56, { Align = "Center", Color = color.Muted }),
          ui.Label { Justify = "Center", Text = text "SlotLocked" },
          ui.Caption { "OpensAt", Justify = "Center" },
        },
        ui.Column { "Details", Margin = space.M, Spacing = space.S,
          ui.Row { Spacing = space.S,
            ui.Heading { "Name", Fill = 1, Outline = true },
            ui.Pill { "StatePill", ui.Label { "StateText", Color = color.Text } },
          },
          ui.Row { Spacing = 6,
            ui.Icon("Fist", 20, { Color = color.Accent }), ui.Label { Text = text "MinThreat" },
            ui.Strong { "Threat", Outline = true },
          },
          ui.Spacer(),
          ui.Row { Spacing = space.M,
            ui.Row { "Prize", Spacing = space.S },
            ui.Spacer(),
            ui.Column { Spacing = 4, Align = "Bottom",
              ui.Row { Spacing = 6, Align = "Right",
                ui.Icon("Clock", 20), ui.Strong { "Time", Outline = true },
              },
              ui.Bar { "Progress", Width = 180, Tint = color.Cyan },
            },
          },
        },
        ui.Image { "Shade", Box = { Color = ui.Alpha(color.Ink, 0.55), CornerRadius = ui.Radius.M }, Shown = false },
        ui.Icon("Lock", 56, { "LockMark", Align = "Center", Color = color.Muted, Shown = false }),
      },
    },
  },
  Events = {
    SetState = function(self, state)
      local words = {
        Unassigned = "Ready", Disabled = "Locked", InProgress = "InProgress", Locked = "Locked",
        Selectable = "Ready", Assigned = "Assigned", Completed = "Done",
      }
      local tints = {
        Unassigned = color.Line, Disabled = color.Faint, InProgress = color.Cyan, Locked = color.Faint,
        Selectable = color.Azure, Assigned = color.Accent, Completed = color.Good,
      }
      local closed = state == "Locked" or state == "Disabled"
      local free, locked = state == "Unassigned", state == "Locked"
      local opens_at = locked and self.mData and self.mData.UnlockLevel or 0
      self.Empty:SetShown(free)
      self.Closed:SetShown(locked)
      self.OpensAt:SetShown(opens_at > 0)
      self.OpensAt:SetText(opens_at > 0 and FormatText(text "SlotOpensAt", opens_at) or "")
      self.Details:SetShown(not free and not locked)
      self.Picture:SetShown(not free and not locked)
      self.Rim:SetBoxStyle(ui.Style.Frame(tints[state]))
      self.StateText:SetText(text(words[state]))
      self.Shade:SetShown(state == "Disabled")
      self.LockMark:SetShown(state == "Disabled")
      self.Touch:SetIsEnabled(not closed)
      self.Progress:SetPercent(0)
    end,
    SetName = function(self, name) self.Name:SetText(name) end,
    SetBackgroundImage = function(self, image) self.Picture:SetBrushFromTexture(image) end,
    SetProgress = function(self, share) self.Progress:SetPercent(share) end,
    SetDuration = function(self, seconds) self.Time:SetText(clock(seconds)) end,
    SetTimer = function(self, left, total)
      self.Time:SetText(clock(left))
      self.Progress:SetPercent(total > 0 and 1 - left / total or 1)
    end,
    SetThreat = function(self, threat) self.Threat:SetText(FormatText("{0}", threat)) end,
    SetRewards = function(self, widgets) fill_row(self.Prize, widgets) end,
  },
}

M.MissionEntry = {
  Extends = "URemoteMissionEntry",
  Tree = ui.Card {
    ui.Row { Spacing = space.M,
      ui.Widget("/Game/UI/Missions/CharacterSlot", "Character"),
      ui.Icon("Forward", 36, { "Link", Align = "Middle", Color = color.Faint }),
      ui.Widget("/Game/UI/Missions/MissionSlot", { "Mission", Fill = 1 }),
    },
  },
  Events = {
    SetState = function(self, state)
      self.Link:SetColorAndOpacity(state == "Started" and color.Cyan or state == "Completed" and color.Good or color.Faint)
    end,
    SetCharacterData = function(self, data) self.Character:SetData(data) end,
    SetMissionData = function(self, data) self.Mission:SetData(data) end,
  },
}

-- ---- Resource missions

M.EventButton = {
  Extends = "UResourceEventButton",
  Tree = ui.Frame { "Rim", Tint = color.Good, Padding = 0,
    ui.Overlay {
      ui.Image { "Picture", Fit = "Cover", Opacity = 0.45 },
      ui.Column { Margin = space.M, Spacing = space.S,
        ui.Row { Spacing = space.M,
          ui.Image { "Emblem", Icon = "Gift", Size = 56 },
          ui.Column { Fill = 1, Spacing = 2,
            ui.Title { "Title", Outline = true },
            ui.Caption { "Description", Color = color.Text },
          },
        },
        ui.Row { Spacing = space.M,
          ui.Row { Spacing = 6, ui.Icon("Clock", 20), ui.Label { Text = text "EndsIn" }, ui.Strong "Time" },
          ui.Spacer(),
          ui.Row { Spacing = 6, ui.Label { Text = text "Plays" }, ui.Strong "Plays" },
        },
        ui.Row { "Missions", Spacing = space.S },
      },
      ui.Image { "Shade", Box = { Color = ui.Alpha(color.Ink, 0.6), CornerRadius = ui.Radius.M }, Shown = false },
      ui.Icon("Lock", 56, { "LockMark", Align = "Center", Color = color.Muted, Shown = false }),
    },
  },
  Events = {
    SetState = function(self, state)
      self.Shade:SetShown(state == "Locked")
      self.LockMark:SetShown(state == "Locked")
      self.Rim:SetBoxStyle(ui.Style.Frame(state == "Locked" and color.Faint or color.Good))
    end,
    SetTitle = function(self, title) self.Title:SetText(title) end,
    SetDescription = function(self, description) self.Description:SetText(description) end,
    SetBackground = function(self, picture) self.Picture:SetBrushFromTexture(picture) end,
    SetRewardIcon = function(self, icon) self.Emblem:SetBrushFromTexture(icon) end,
    SetTime = function(self, left) self.Time:SetText(left > 0 and clock(left) or text "Ended") end,
    SetMissionData = function(self, missions)
      self.Missions:ClearChildren()
      for _, mission in ipairs(missions) do
        local button = self:CreateChild("/Game/UI/Missions/DifficultyButton")
        self.Missions:AddChild(button)
        button:SetMenu(self.menu)
        button:SetData(mission)
      end
    end,
    SetNumAvailablePlays = function(self, plays) self.Plays:SetText(FormatText("{0}", plays)) end,
  },
}

local shown_prizes = 2

local steps = { "VeryEasy", "Easy", "MediumEasy", "Medium", "MediumHard", "Hard", "VeryHard", "Expert" }
local step_of = {}
for index, name in ipairs(steps) do step_of[name] = index end

--- The menu that holds the button learns which mission was chosen; a showcase has none.
local function choose(self)
  local menu = self.menu
  if menu and menu.MissionButtonClicked then menu:MissionButtonClicked(step_of[self.Data.Difficulty] - 1) end
end

M.DifficultyButton = {
  Extends = "UResourceMissionButton",
  Tree = ui.Touchable { "Touch", OnClicked = choose,
    ui.Card { "Face", Width = 124, Padding = space.S,
      ui.Column { Spacing = 4,
        ui.Overlay { Height = 24, ui.Image { "Picture", Fit = "Cover", Opacity = 0.5 },
          ui.Heading { "Step", Justify = "Center", Outline = true } },
        ui.Row { "Pips", Align = "Center", Spacing = 2, ui.Times(8, function(index)
          return ui.Image { "Pip" .. index, Size = { 9, 9 }, Box = { Color = color.Line, CornerRadius = 4.5 } }
        end) },
        ui.Row { "Prizes", Height = 50, Align = "Center", Spacing = 4 },
        ui.Icon("Lock", 22, { "LockMark", Align = "Center", Color = color.Faint, Shown = false }),
      },
    },
  },
  Events = {
    SetState = function(self, state)
      self.Touch:SetIsEnabled(state == "Unlocked")
      self.LockMark:SetShown(state == "Locked")
      self.Face:SetOpacity(state == "Locked" and 0.55 or 1)
    end,
    SetDifficulty = function(self, difficulty)
      local step = step_of[difficulty] or 1
      self.Step:SetText(FormatText("{0}", step))
      for index = 1, 8 do
        self["Pip" .. index]:SetBoxStyle { Color = index <= step and ui.Mix(color.Good, color.Bad, (step - 1) / 7) or color.Line, CornerRadius = 4.5 }
      end
    end,
    SetRewards = function(self, rewards)
      self.Prizes:ClearChildren()
      -- A table that may give any gear of the game lists it all: the tile shows its first prizes.
      for index = 1, math.min(#rewards, shown_prizes) do
        local reward = rewards[index]
        local tile = self:CreateChild("/Game/UI/Items/RewardChip")
        self.Prizes:AddChild(tile)
        tile:SetData(reward)
      end
    end,
    SetBackground = function(self, picture) self.Picture:SetBrushFromTexture(picture) end,
  },
}

-- ---- Objectives

M.ObjectiveEntry = {
  Extends = "UObjectiveEntry",
  Tree = ui.Card { "Face", Padding = { space.M, space.S },
    ui.Row { Spacing = space.M,
      ui.Overlay { Size = 56, Align = "Middle",
        ui.Image { "Medal", Box = ui.Style.Frame(color.Line) },
        ui.Icon("Objectives", 36, { "MedalIcon", Align = "Center" }),
      },
      ui.Column { Fill = 1, Spacing = 4,
        ui.Heading "Title",
        ui.Caption "Description",
        ui.Row { Spacing = space.S,
          ui.Bar { "Progress", Fill = 1, Align = "Middle", Tint = color.Azure },
          ui.Strong { "Count", FontSize = 16 },
        },
      },
      -- Room for three reward tiles at more than half their size.
      ui.ScaleBox { Size = { 216, 72 }, Align = "Middle", ui.Row { "Prizes", Spacing = space.XS } },
      ui.Switcher { "Action", Width = 140, Align = "Middle",
        ui.Widget("/Game/UI/Components/Button", { "ClaimButton", Kind = "Primary", mButtonText = text "Claim" }),
        ui.Button { "FindButton", Text = text "Go", Icon = "Forward", OnClicked = "FindButtonClicked" },
        ui.Row { Align = "Center", Spacing = 6,
          ui.Icon("Check", 26, { Color = color.Good }), ui.Heading { Text = text "Claimed", Color = color.Good },
        },
      },
    },
  },
  Variables = { Done = 0, Goal = 0 },
  Events = {
    SetState = function(self, state)
      local pages = { Complete = 0, Incomplete = 1, Claimed = 2 }
      local tints = { Complete = color.Accent, Incomplete = color.Line, Claimed = color.Good }
      self.Action:SetActiveWidgetIndex(pages[state])
      -- An objective that names nowhere to go, as achievements do, offers no Go.
      self.FindButton:SetShown(self.Data.FindMenuType ~= "EMT_None")
      self.Medal:SetBoxStyle(ui.Style.Frame(tints[state]))
      self.Face:SetOpacity(state == "Claimed" and 0.7 or 1)
    end,
    SetTitle = function(self, title) self.Title:SetText(title) end,
    SetDescription = function(self, description) self.Description:SetText(description) end,
    SetProgress = function(self, done, goal)
      self.Count:SetText(FormatText("{0} / {1}", done, goal))
      local numbers = { tonumber((tostring(done):gsub("%D", ""))) or 0, tonumber((tostring(goal):gsub("%D", ""))) or 0 }
      self.Progress:SetPercent(numbers[2] > 0 and math.min(1, numbers[1] / numbers[2]) or 0)
    end,
    SetRewards = function(self, widgets) fill_row(self.Prizes, widgets) end,
  },
}

return M
