-- The small widgets of the screens around a fight: before it, while it is paused, and after it.

local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local M = {}

local function level_text(level) return FormatText(ui.L("Battle", "Level"), level) end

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

M.EffectLine = { Extends = "UEffectDescription", Tree = ui.TextWidget(ui.Caption "DescriptionText") }

local fill_delay, levels_per_second = 0.4, 0.9

--- A fighter's bar of experience, which runs through every level that was gained.
M.Experience = {
  Extends = "UCharacterXPSummary",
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
  Events = {
    SetCharacterImage = function(self, name, tier, mesh, texture, async) self.Face:SetData(name, tier, mesh, texture, async) end,
    SetLevel = function(self, level) self.Level:SetText(level_text(level)) end,
    SetEarnedXP = function(self, earned)
      local at_max = self.Data.PostMatchLevelXPCap == 0
      self.Earned:SetText(at_max and ui.L("Battle", "MaxLevel") or FormatText(ui.L("Battle", "EarnedXP"), earned))
    end,
    SetInitialXPPercent = function(self, share) self.Progress:SetPercent(share) end,
    SetEarnedXPPercent = function(self, share) self.Progress:SetPercent(math.min(share, 1)) end,
    StartAnimationSequence = function(self)
      if self:GetIsCharacterAtMaxLevel() or self.Data.PostMatchLevelXPCap == 0 then return self.Progress:SetPercent(1) end
      self.wait = fill_delay
    end,
    PlayLevelUpAnimation = function(self) self:NextLevel() end,
    PlayFadeOffAnimation = function(self) self:NextLevel() end,
    Tick = function(self, seconds)
      if not self.wait then return end
      self.wait = self.wait - seconds
      if self.wait > 0 then return end
      self.wait = nil
      if self.rising then
        self.rising = false
        self:UpdateLevelUpInfo()
        self.LevelUp:SetShown(true)
        self:Play(self.Rise)
      end
      self:StartXPFill(levels_per_second)
    end,
  },
  Functions = {
    --- The bar is full: the level goes up on the next tick, once the summary has counted it.
    NextLevel = function(self)
      self.rising, self.wait = true, 0.05
    end,
  },
}

return M
