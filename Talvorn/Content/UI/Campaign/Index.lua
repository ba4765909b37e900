-- The pieces of the campaign and challenge menus. The summary has a file of its own.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space
local function text(key) return ui.L("Missions", key) end

local M = {}

local difficulty_tint = { color.Azure, color.Bad, color.Violet }

M.ChallengeDifficulty = {
  Extends = "UChallengeDifficulty",
  Tree = ui.Frame { "Rim", Width = 260, Padding = space.M,
    ui.Column { Spacing = space.S,
      ui.Plate { "Banner", Tint = color.Azure, Align = "Center", ui.Heading { "Title", Outline = true } },
      ui.Row { Spacing = 6, ui.Label { Text = text "BattlesWon", Fill = 1 }, ui.Strong "Won" },
      ui.Row { Spacing = 6, ui.Label { Text = text "Completions", Fill = 1 }, ui.Strong "Runs" },
      ui.Overlay { Height = 40,
        ui.Row { "Done", Align = "Center", Spacing = 6, Shown = false,
          ui.Icon("Check", 26, { Color = color.Good }), ui.Heading { Text = text "Done", Color = color.Good } },
        ui.Row { "Closed", Align = "Center", Spacing = 6, Shown = false,
          ui.Icon("Lock", 26, { Color = color.Faint }), ui.Heading { Text = text "Locked", Color = color.Faint } },
      },
    },
  },
  Events = {
    SetTitle = function(self, title)
      self.Title:SetText(title)
      self.Banner:SetBoxStyle(ui.Style.Plate(difficulty_tint[self:GetDifficulty() == "Heroic" and 2
        or self:GetDifficulty() == "SuperHeroic" and 3 or 1]))
    end,
    SetNumCompletionsAvailable = function(self, runs) self.Runs:SetText(FormatText("{0}", runs)) end,
    SetNumBattlesCompleted = function(self, won) self.Won:SetText(FormatText("{0}", won)) end,
    SetProgressionState = function(self, state)
      self.Done:SetShown(state == "Completed")
      self.Closed:SetShown(state == "Locked")
      self.Rim:SetBoxStyle(ui.Style.Frame(state == "Locked" and color.Faint or state == "Completed" and color.Good
        or color.Accent))
    end,
  },
}

--- A slanted tab with a title, for the older pieces that name their button mButton and their text mTitle.
local function tab(class, width)
  return {
    Extends = class,
    Tree = ui.Tab { "mButton", Width = width, ui.Heading { "mTitle", Justify = "Center" } },
  }
end

M.CampaignDifficulty = tab("UCampaignDifficulty", 180)
M.CampaignTab = tab("UCampaignTab", 220)

M.CampaignNode = {
  Extends = "UCampaignNode",
  Tree = ui.Button { "mButton", Kind = "Secondary", Width = 240, ui.Heading { "mTitle", Justify = "Center" } },
}

return M
