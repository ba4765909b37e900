-- The pieces of the story menus.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local M = {}

local max_rating = 3

M.MissionButton = {
  Extends = "UStoryMissionButton",
  Tree = ui.Button { "Press", Width = 200, Height = 72, Padding = { space.M, space.XS },
    ui.Column { Spacing = 2,
      ui.Strong { "Title", Justify = "Center", FontSize = 16 },
      ui.Overlay { Align = "Center",
        ui.Row { Spacing = 2, ui.Times(max_rating, function(index)
          return ui.Icon("Star", 18, { "Rating" .. index })
        end) },
        ui.Icon("Lock", 22, { "LockIcon", Align = "Center", Color = color.Muted }),
      },
    },
  },
  Events = {
    OnInitialized = function(self)
      self:SetReferences(self.Press, self.Title, self.LockIcon,
        ui.Times(max_rating, function(index) return self["Rating" .. index] end))
    end,
  },
}

M.ChapterButton = {
  Extends = "UChapterButton",
  MissionButtonBlueprint = "/Game/UI/Story/MissionButton",
  Tree = ui.Column { Spacing = space.S,
    ui.Overlay {
      ui.Button { "Press", Kind = "Secondary", Width = 440, Height = 64,
        ui.Row { Spacing = space.M, ui.Icon("Book", 30), ui.Heading { "Title", Fill = 1 }, ui.Icon("Down", 24) },
      },
      ui.Pill { "LockBox", Align = "MiddleRight", Margin = { 0, 0, space.L, 0 },
        ui.Row { Spacing = 4, ui.Icon("Lock", 16), ui.Label { Text = ui.L("Menus", "Locked") } } },
    },
    ui.Caption { "Description" },
    ui.Grid { "Missions", Opacity = 0, RenderScale = { 1, 0 }, RenderPivot = { 0.5, 0 }, Spacing = space.S },
  },
  Animations = {
    ui.Anim { "FoldOut", ui.Tween("Missions", "Opacity", 0, 1, 0.25), ui.Tween("Missions", "ScaleY", 0, 1, 0.25) },
  },
  Events = {
    OnInitialized = function(self)
      self:SetReferences(self.Press, self.Title, self.Description, self.LockBox, self.Missions, self.FoldOut)
    end,
  },
}

M.MapNode = {
  Extends = "UMapNode",
  Tree = ui.IconButton { "Press", Icon = "Flag", Round = true, Kind = "Secondary", Size = 64,
    ui.Badge { Tint = color.Accent, Position = { 8, -8 }, ui.Strong { "Number", FontSize = 15, Justify = "Center" } },
  },
  Events = { OnInitialized = function(self) self:SetReferences(self.Press, self.Number) end },
}

--- A third of the story panel's width, so that the three chapters' tabs run across the whole panel.
M.StoryTab = {
  Extends = "UStoryTab",
  Tree = ui.Tab { "mButton", Width = 384, ui.Heading { "mTitle", Justify = "Center" } },
}

M.StoryNode = {
  Extends = "UStoryNode",
  Tree = ui.Touchable { "mButton",
    ui.Frame { Tint = color.Azure, Width = 200, Height = 120, Padding = 0,
      ui.Overlay {
        ui.Image { "mBackground", Icon = "Glow", Color = color.Azure, Opacity = 0.45 },
        ui.Heading { "mTitle", Align = "BottomCenter", Margin = space.S, Justify = "Center", Outline = true },
        ui.Icon("Lock", 40, { "mLockIcon", Align = "Center", Color = color.Muted }),
      },
    },
  },
}

return M
