-- The teams' portraits.

local ui = require "UI.Theme"
local kit = require "Fight.HUD.Kit"

local color = ui.Color
local M = {}

local top_size, bench_size, compact_size = 92, 68, 52

M.Head = {
  Extends = "UCharacterHead",
  PortraitBGNDColorParamName = "Tint",
  BGNDDefaultColor = color.White,
  BGNDDamagedColor = ui.Lighten(color.Bad, 0.85),
  BGNDDOTColor = ui.Lighten(color.Violet, 0.4),
  BGNDHealColor = ui.Lighten(color.Good, 0.5),
  Tree = ui.Frame { "Rim", Padding = 3,
    ui.Image { "mCharacterImg", Material = { Class = "UMaterial", Layers = { { Parameter = "Portrait" } } } },
  },
  Events = {
    UpdateBorderRarityVisual = function(self, tier)
      self.Rim:SetBoxStyle(ui.Style.Frame(ui.TierColor[tier] or color.Line))
    end,
  },
}

M.ClassIcon = {
  Extends = "UUMGHUDClassIcon",
  ClassIcons = kit.ClassIcons,
  Tree = ui.Image { "mCharacterClassImage", Size = 28 },
  Animations = { ui.Anim { "Swell", ui.Track("mCharacterClassImage", "Scale", { 0, 1 }, { 0.4, 1.3 }, { 0.8, 1 }) } },
  Events = {
    SetAdvantaged = function(self) self:PlayLooping(self.Swell) end,
    SetNoAdvantage = function(self)
      self:StopAnimation(self.Swell)
      self.mCharacterClassImage:SetRenderScale({ 1, 1 })
    end,
  },
}

local wound_color = { Minor = color.Gold, Medium = color.Gold, Heavy = color.Accent, Major = color.Bad }
local wound_level = { None = 1, Minor = 0.8, Medium = 0.6, Heavy = 0.4, Major = 0.2, KO = 0 }

M.Portrait = {
  Extends = "UUMGHUDPortraitButton",
  OnTapSound = "/Game/Audio/Click",
  Width = top_size,
  FTUEHightLightBP = kit.Path "TutorialHighlight",
  Tree = ui.Overlay { "mOverlay", Align = "Center", ui.Touchable { "mPortraitButton", Size = top_size,
    kit.Part("Head", { "mCharacterHead" }),
    ui.Widget("UProgressBar", { "mSwapCooldown", FillType = "BottomToTop",
      FillStyle = { Color = ui.Alpha(color.Ink, 0.66), CornerRadius = ui.Radius.M } }),
    ui.Bar { "Wounds", Height = 9, FillInset = 1.5, Align = "Bottom", Margin = { 5, 4 }, Tint = color.White,
      FillColorAndOpacity = color.Good, Percent = 1 },
    ui.Highlight { "NextUp", Tint = color.Cyan, Shown = false },
    ui.Icon("Lock", 28, { "mDisabledLock", Align = "Center", Shown = false }),
    ui.Icon("Skull", 34, { "KnockedOut", Align = "Center", Shown = false }),
    kit.Part("ClassIcon", { "mClassIcon", Align = "TopLeft", Position = { -7, -7 } }),
    ui.Icon("Upgrade", 24, { "mClassSmallArrow", Align = "TopRight", Position = { 10, -4 }, Color = color.Good,
      Shown = false }),
    ui.Badge { "Crowd", Position = { 7, -7 }, Shown = false,
      ui.TextWidget(ui.Label { "mPortraitCountTxt", Color = color.Text, Justify = "Center", Align = "Center" }),
    },
  } },
  Animations = {
    ui.Anim { "ClassSmallArrowAnimation", ui.Bob("mClassSmallArrow", 0.8) },
    ui.Anim { "Blink", ui.Glow("NextUp", 0.5), Loop = true },
  },
  Events = {
    SetActiveState = function(self, state)
      local on_top = state:find "Top" ~= nil
      local size = on_top and top_size or state:find "4x" and compact_size or bench_size
      self.mPortraitButton.Width, self.mPortraitButton.Height = size, size
      self.Wounds:SetShown(not on_top)
    end,
    SetDamageState = function(self, state)
      self.Wounds:SetPercent(wound_level[state])
      self.Wounds:SetFillColorAndOpacity(wound_color[state] or color.Good)
      self.KnockedOut:SetShown(state == "KO")
      self.mCharacterHead.Grey = state == "KO" and 1 or 0
    end,
    SetMultipleState = function(self, state) self.Crowd:SetShown(state == "Multiple") end,
    SetFlashingState = function(self, state) self.NextUp:SetShown(state == "SwapQueued") end,
  },
}

M.Portraits = {
  Extends = "UUMGHUDPortraits",
  PortraitButtonBluePrint = kit.Path "Portrait",
  Tree = ui.Column { "mPortraitsBox", Spacing = 12, kit.Part("Portrait", { "mPortraitButton" }) },
}

return M
