-- The small widgets of the screens around a fight: before it, while it is paused, and after it.

local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local M = {}

local max_stars = 7

local function level_text(level) return FormatText(ui.L("Battle", "Level"), level) end

M.FighterTile = {
  Extends = "UFighterTile",
  Tree = ui.Overlay { Size = { 112, 150 },
    ui.Well { "Empty", ui.Icon("Person", 44, { Color = color.Faint }) },
    ui.Frame { "Rim", Padding = 3, Shown = false,
      ui.Image { "Portrait", Fit = "Cover" },
      ui.Box { Align = "Bottom", Padding = { 4, 14, 4, 4 },
        Box = { Color = ui.Alpha(color.Ink, 0), GradientColor = color.Ink, CornerRadius = ui.Radius.S },
        ui.Column {
          ui.Strong { "FighterName", FontSize = 16, Justify = "Center", Outline = true },
          ui.Row { Align = "Center", ui.Times(max_stars, function(index) return ui.Icon("Star", 14, "Star" .. index) end) },
        },
      },
      ui.Image { "Emblem", Size = 28, Align = "TopLeft", Margin = 2 },
      ui.Number { "Level", FontSize = 18, Outline = true, Align = "TopRight", Margin = { 5, 3 } },
    },
    ui.Badge { "Copies", Size = 32, Position = { 8, 28 }, Shown = false,
      ui.Strong { "CopiesText", FontSize = 15, Justify = "Center", Align = "Center" },
    },
    ui.Highlight { "Call", Shown = false },
  },
  Events = {
    ShowFighter = function(self, card, name, portrait)
      self.Rim:SetShown(true)
      self.Rim:SetBoxStyle(ui.Style.Frame(ui.TierColor[card.CharacterTier] or color.Line))
      self.Portrait:SetBrushFromTexture(portrait)
      self.Emblem:SetBrushFromTexture(LoadAsset(ui.IconPath("Class" .. card.CharacterClass)))
      self.FighterName:SetText(name)
      self.Level:SetText(level_text(card.Level))
      for index = 1, max_stars do self["Star" .. index]:SetShown(index <= card.StarRating) end
    end,
    ShowEmpty = function(self) self.Rim:SetShown(false) end,
    SetTutorialCTAState = function(self, shown) self.Call:SetShown(shown) end,
  },
  Functions = {
    SetCopies = function(self, count)
      self.Copies:SetShown(count > 1)
      self.CopiesText:SetText(FormatText(ui.L("Battle", "Copies"), count))
    end,
  },
}

M.TeamPick = {
  Extends = "UEditTeamPick",
  Tree = ui.Touchable { OnClicked = "OnClick",
    ui.Widget("/Game/UI/Battle/FighterTile", "mCard"),
    ui.Highlight { "Mark", Shown = false },
    ui.Badge { "OnTeam", Tint = color.Good, Align = "BottomRight", Position = { 8, 8 }, Shown = false, ui.Icon("Check", 16) },
  },
  Animations = { ui.Anim { "Slotted", ui.Bump("mCard", 1.1, 0.2) } },
  Events = {
    UpdateHighlightVisual = function(self, lit) self.Mark:SetShown(lit) end,
    TriggerCharacterSlottedAnim = function(self) self:Play(self.Slotted) end,
    UpdateVisualState = function(self, state)
      self.Mark:SetShown(state == "Selected")
      self.OnTeam:SetShown(state == "Selected" or state == "Slotted")
      self:SetIsEnabled(state ~= "Disabled")
    end,
  },
}

M.ModifierIcon = { Extends = "UUserWidget", Tree = ui.Image { "Picture", Size = 32 } }

M.ModifierEntry = {
  Extends = "UUserWidget",
  Tree = ui.Well { Padding = { space.M, space.S },
    ui.Row { Spacing = space.M,
      ui.Image { "Picture", Size = 44 },
      ui.Column { Fill = 1, ui.Heading { "Title", Color = color.Gold }, ui.Caption "Description" },
    },
  },
  Functions = {
    Show = function(self, icon, title, description)
      self.Picture:SetBrushFromTexture(icon)
      self.Title:SetText(title)
      self.Description:SetText(description)
    end,
  },
}

M.EffectLine = { Extends = "UEffectDescription", Tree = ui.TextWidget(ui.Caption "mDescription") }

local fill_delay, fill_seconds = 0.4, 1.2

--- A fighter's bar of experience, which runs through every level that was gained.
M.Experience = {
  Extends = "UUserWidget",
  Tree = ui.Card { Width = 272, Padding = 10,
    ui.Row { Spacing = 10,
      ui.Widget("/Game/UI/HUD/Head", { "Face", Size = 68 }),
      ui.Column { Fill = 1, Align = "Middle", Spacing = space.XS,
        ui.Row {
          ui.Number { "Level", FontSize = 24, Fill = 1 },
          ui.Label { "LevelUp", Text = ui.L("Battle", "LevelUp"), Color = color.Gold, Align = "Middle", Shown = false },
        },
        ui.Bar { "Progress", Tint = color.Violet },
        ui.Strong { "Earned", FontSize = 16, Color = color.Good },
      },
    },
  },
  Animations = { ui.Anim { "Rise", ui.Bump("Level", 1.3, 0.3), ui.PopIn "LevelUp" } },
  Functions = {
    Show = function(self, summary)
      self.Face:SetData(summary.CharacterName, summary.Tier, summary.MeshType)
      self.Level:SetText(level_text(summary.PreMatchLevel))
      if summary.PostMatchLevelXPCap == 0 then
        self.Earned:SetText(ui.L("Battle", "MaxLevel"))
        return self.Progress:SetPercent(1)
      end
      self.Earned:SetText(FormatText(ui.L("Battle", "EarnedXP"), summary.EarnedXP))
      -- A position is a level, and the share of it that is done.
      local function position(level, xp, cap) return level + math.min(xp / math.max(cap, 1), 0.999) end
      self.from = position(summary.PreMatchLevel, summary.PreMatchXP, summary.PreMatchLevelXPCap)
      self.to = position(summary.PostMatchLevel, summary.PostMatchXP, summary.PostMatchLevelXPCap)
      self.shown_level, self.elapsed = summary.PreMatchLevel, -fill_delay
    end,
  },
  Events = {
    Tick = function(self, seconds)
      if not self.elapsed or self.elapsed >= fill_seconds then return end
      self.elapsed = self.elapsed + seconds
      local share = math.min(math.max(self.elapsed / fill_seconds, 0), 1)
      local at = self.from * (1 - share) + self.to * share
      self.Progress:SetPercent(at % 1)
      if math.floor(at) <= self.shown_level then return end
      self.shown_level = math.floor(at)
      self.Level:SetText(level_text(self.shown_level))
      self.LevelUp:SetShown(true)
      self:Play(self.Rise)
    end,
  },
}

return M
