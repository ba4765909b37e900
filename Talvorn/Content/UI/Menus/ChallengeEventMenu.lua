-- The featured fighter stands on the left, where a drag turns it; the event and its difficulties are on the right.

local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Challenge", key) end

local difficulty = "/Game/UI/Campaign/ChallengeDifficulty"
local max_stars = 5

local time_left = require "UI.Missions.Clock"

local function entry(index)
  return ui.Touchable { "DifficultyButton" .. index, Shown = false,
    ui.Widget(difficulty, "Difficulty" .. index),
    OnClicked = function(self) self:DifficultyClicked(self["Difficulty" .. index].Data) end,
  }
end

local fighter = ui.Card { Padding = space.M,
  ui.Column { Spacing = space.S,
    ui.Row { Spacing = space.M,
      ui.Image { "ClassEmblem", Size = 56, Align = "Middle" },
      ui.Column { Fill = 1, Align = "Middle",
        ui.Heading { "ClassName" },
        ui.Label { "TierName", Color = color.Muted },
      },
      ui.Column { Align = "Middle",
        ui.Label { Text = ui.L("Missions", "Threat"), Justify = "Right" },
        ui.Number { "Threat", Justify = "Right", Color = color.Gold },
      },
    },
    ui.Row { Spacing = 2,
      ui.Times(max_stars, function(index)
        return ui.Overlay { ui.Icon("StarEmpty", 26), ui.Icon("Star", 26, { "Star" .. index, Shown = false }) }
      end),
      ui.Spacer(),
      ui.Label { "NotOwned", Text = text "NotOwned", Color = color.Muted, Align = "Middle", Shown = false },
    },
    ui.Row { Spacing = space.S,
      ui.Icon("Shard", 24, { Align = "Middle" }),
      ui.Bar { "ShardBar", Fill = 1, Align = "Middle", Tint = color.Violet },
      ui.Strong { "ShardCount", Align = "Middle" },
    },
  },
}

return {
  Extends = "UChallengeEventMenu",
  Tree = ui.Screen {
    ui.Row { Spacing = space.L,
      ui.Widget("UDragPad", { "DragPad", Fill = 1 }),
      ui.Panel { Width = 600,
        ui.Column { Spacing = space.M,
          ui.Label { Text = text "Event", Color = color.Gold },
          ui.Title { "Title" },
          ui.Paragraph { "Description", Color = color.Muted },
          ui.Row { Spacing = space.S,
            ui.Icon("Clock", 24, { Color = color.Cyan, Align = "Middle" }),
            ui.Label { Text = ui.L("Missions", "EndsIn"), Align = "Middle" },
            ui.Strong { "TimeLeft", Align = "Middle" },
          },
          fighter,
          ui.Label { Text = text "ChooseDifficulty" },
          ui.ScaleBox { Align = "Left", ui.Row { Spacing = space.S, entry(1), entry(2), entry(3) } },
        },
      },
    },
  },
  Events = {
    GetDragPad = function(self) return self.DragPad end,
    SetTitle = function(self, title) self.Title:SetText(title) end,
    SetDescription = function(self, description) self.Description:SetText(description) end,
    SetTimer = function(self, seconds)
      self.TimeLeft:SetText(seconds > 0 and time_left(math.floor(seconds)) or ui.L("Missions", "Ended"))
      -- An event that has ended offers none of its battles, until the one that runs next comes in its place.
      if seconds <= 0 then
        for index = 1, 3 do self["DifficultyButton" .. index]:SetIsEnabled(false) end
      end
    end,
    SetShardInfo = function(self, owned, needed)
      self.ShardBar:SetPercent(needed > 0 and math.min(owned / needed, 1) or 1)
      -- At the top star there is no next one to gather for: the count stands alone.
      self.ShardCount:SetText(needed >= 0 and FormatText("{0}/{1}", owned, needed) or FormatText("{0}", owned))
    end,
    SetStatInfo = function(self, threat) self.Threat:SetText(FormatText("{0}", threat)) end,
    SetStarInfo = function(self, stars, owned)
      for index = 1, max_stars do self["Star" .. index]:SetShown(index <= stars) end
      self.NotOwned:SetShown(not owned)
    end,
    SetTier = function(self, tier) self.TierName:SetText(ui.L("Tiers", tier)) end,
    SetClassInfo = function(self, material, class)
      if material then
        self.ClassEmblem:SetBrushFromMaterial(material)
      else
        self.ClassEmblem:SetBrushFromTexture(LoadAsset(ui.IconPath("Class" .. class)))
      end
      self.ClassName:SetText(class)
    end,
    SetDifficultyData = function(self, entries)
      for index = 1, 3 do
        local data = entries[index]
        local button = self["DifficultyButton" .. index]
        button:SetShown(data ~= nil)
        if data then
          self["Difficulty" .. index]:SetData(data)
          button:SetIsEnabled(data.ProgressionState ~= "Locked")
        end
      end
    end,
  },
}
