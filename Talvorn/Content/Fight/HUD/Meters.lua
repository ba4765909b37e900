-- Health, power and the combo counter.

local ui = require "UI.Theme"
local kit = require "Fight.HUD.Kit"

local color = ui.Color
local M = {}

--- Both bars empty towards the middle of the screen.
local function health_meter(is_player)
  local function bar(given)
    return ui.Bar(ui.Merge(given, {
      Height = 32, FillInset = 3, Slant = is_player and -12 or 12,
      FillType = is_player and "LeftToRight" or "RightToLeft",
    }))
  end
  return {
    Extends = "UUMGHUDHealthMeter",
    IsPlayer = is_player,
    DefaultColor = color.Gold, HealColor = color.Good, DamagedColor = color.Bad, DOTColor = color.Violet,
    Tree = ui.Overlay {
      bar {},
      bar { "mBloodProgressBar", Track = false, Tint = color.White },
      bar { "mHealthProgressBar", Track = false, Tint = color.White, FillColorAndOpacity = color.Gold },
    },
    Animations = { ui.Anim { "Jolt", ui.Track(nil, "Y", { 0, 0 }, { 0.04, 3 }, { 0.14, 0 }) } },
    Events = {
      PlayDamageAnim = function(self) self:Play(self.Jolt) end,
      UpdateHealthBarStatusState = function(self, state)
        self.mHealthProgressBar:SetFillColorAndOpacity(state == "Heal" and self.HealColor or self.DefaultColor)
      end,
    },
  }
end

M.PlayerHealth = health_meter(true)
M.AIHealth = health_meter(false)

M.PowerIndicator = {
  Extends = "UUMGHUDPowerMeterIndicator",
  Tree = ui.Icon("Down", 18, { "Mark", Align = "TopRight", Position = { 9, -17 }, Color = color.Muted }),
  Animations = { ui.Anim { "Ping", ui.Bump("Mark", 1.6, 0.25) } },
  Events = {
    OnActivated = function(self)
      self.Mark:SetColorAndOpacity(color.Cyan)
      self:Play(self.Ping)
    end,
    OnInactivated = function(self) self.Mark:SetColorAndOpacity(color.Muted) end,
  },
}

local bars = 10

M.PowerMeter = {
  Extends = "UUMGHUDPowerMeter",
  IsPlayer = true,
  Tree = ui.Row { Spacing = ui.Space.S,
    ui.Icon("Bolt", 28, { Color = color.Cyan }),
    ui.Overlay { Fill = 1, Height = 22,
      ui.Bar { "mPowerProgressBar", Height = 22, Slant = 0, Tint = color.Azure },
      ui.Bar { "FullGlow", Height = 22, Slant = 0, Tint = color.Cyan, Track = false, Percent = 1, Opacity = 0 },
      ui.Row { ui.Times(bars, function(index)
        return ui.Overlay { Fill = 1,
          index < bars and ui.Image { Width = 2, Align = "Right", Box = { Color = color.Ink } },
          kit.Part("PowerIndicator", { "mIndicator" .. index }),
        }
      end) },
    },
  },
  Animations = { ui.Anim { "FullPowerAnimation", ui.FadeIn "FullGlow" } },
}

M.ComboMeter = {
  Extends = "UUMGHUDComboMeter",
  Visibility = "Collapsed",
  DamageFormat = kit.Text "DamageBoost",
  Tree = ui.Column {
    ui.Row { "Counter", Spacing = ui.Space.S,
      ui.TextWidget(ui.Hero { "mComboCount", FontSize = 76, Color = color.Gold, Outline = true }),
      ui.Heading { Text = kit.Text "Hits", Outline = true, Align = "Middle" },
    },
    ui.TextWidget(ui.Heading { "mDamageBoost", Color = color.Accent, Outline = true, Shown = false }),
  },
  Animations = {
    ui.Anim { "Enter", ui.SlideIn(nil, "X", -40, 0.12) },
    ui.Anim { "Hit", ui.Bump("mComboCount", 1.35) },
    ui.Anim { "Leave", ui.FadeOut(nil, 0.25) },
    ui.Anim { "Spend", ui.Track(nil, "Opacity", { 0, 1 }, { 1.1, 1 }, { 1.4, 0 }), ui.Bump("mDamageBoost", 1.3, 0.25) },
  },
  Events = {
    TransitionIn = function(self)
      self:StopAllAnimations()
      self.mDamageBoost:SetShown(false)
      self:Play(self.Enter)
    end,
    HitRegistered = function(self) self:Play(self.Hit) end,
    OnComboMeterReset = function(self) self:Play(self.Leave) end,
    OnComboMeterUsed = function(self)
      self.mDamageBoost:SetShown(true)
      self:Play(self.Spend)
    end,
  },
}

return M
