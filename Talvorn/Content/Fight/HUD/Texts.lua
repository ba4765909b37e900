-- Floating numbers, status lines, the clock and the banner.

local ui = require "UI.Theme"
local kit = require "Fight.HUD.Kit"

local color = ui.Color
local M = {}

--- Centred on the screen's top left corner, from where the game moves it.
local function floating_number()
  return ui.TextWidget(ui.Hero { "mText", FontSize = 44, Outline = true, Justify = "Center",
    Align = "TopLeft", Size = { 280, 90 }, Position = { -140, -45 } })
end

M.DamageText = {
  Extends = "UUMGHUDDamageText",
  SpecialDamageColor = color.Gold, CritDamageColor = color.Bad, FuryDamageColor = color.Accent,
  BlockDamageColor = color.Azure, DOTDamageColor = color.Violet, DamageAuraColor = color.Violet,
  DamageShieldColor = color.Violet, ReflectDamageColor = color.Violet,
  Tree = floating_number(),
}

M.HealText = { Extends = "UUMGHUDHealText", HealTextColor = color.Good, Tree = floating_number() }

M.StatusText = {
  Extends = "UUMGHUDStatusText",
  Lifetime = 1,
  Tree = ui.TextWidget(ui.Title { "mText", Outline = true, Justify = "Center" }),
}

M.Timer = {
  Extends = "UUMGHUDTimerText",
  Tree = ui.TextWidget(ui.Hero { "mText", FontSize = 48, Outline = true, Justify = "Center", Width = 96 }),
  Animations = { ui.Anim { "Hurry", ui.Pulse("mText", 0.5) } },
  Events = {
    PlayLowTimeWarning = function(self)
      if self:IsAnimationPlaying(self.Hurry) then return end
      self:SetColorAndOpacity(color.Bad)
      self:PlayLooping(self.Hurry)
    end,
  },
}

local max_modifiers, max_stars = 5, 3

--- The word slams in, stays, and is gone after that many seconds.
local function announce(name, seconds, finished)
  return ui.Anim { name, OnFinished = finished,
    ui.Tween("Word", "Scale", 2.4, 1, 0.2, 0, "In"),
    ui.Tween("Band", "ScaleY", 0, 1, 0.16),
    ui.Track(nil, "Opacity", { 0, 0 }, { 0.1, 1 }, { seconds - 0.2, 1 }, { seconds, 0 }),
  }
end

local function show_word(self, text, tint, animation, sound)
  self.Rules:SetShown(false)
  self.Stars:SetShown(false)
  self.Word:SetShown(true)
  self.Word:SetText(text)
  self.Word:SetColorAndOpacity(tint)
  self:Play(animation)
  LoadClass("UGameplayStatics"):PlaySound2D("/Game/Audio/" .. sound)
end

local function show_opening(self) show_word(self, self.BeginText, color.Accent, self.Opening, "FightStart") end
local function show_victory(self) show_word(self, self.VictoryText, color.Gold, self.Closing, "Victory") end

M.Banner = {
  Extends = "UUMGHUDFightText",
  BeginText = kit.Text "Fight", VictoryText = kit.Text "Victory", DefeatText = kit.Text "Defeat",
  Tree = ui.Overlay { Height = 170,
    ui.Image { "Band", Box = { Color = ui.Alpha(color.Ink, 0.62) } },
    ui.Banner { "Word", FontSize = 140, Align = "Center" },
    ui.Column { "Rules", Align = "Center", Spacing = ui.Space.M, Shown = false,
      ui.Title { Text = kit.Text "SpecialRules", Justify = "Center", Color = color.Gold },
      ui.Row { Align = "Center", Spacing = ui.Space.M,
        ui.Times(max_modifiers, function(index) return ui.Image { "Rule" .. index, Size = 64 } end),
      },
    },
    ui.Row { "Stars", Align = "BottomCenter", Position = { 0, 56 }, Shown = false,
      ui.Times(max_stars, function(index) return ui.Icon("StarEmpty", 76, { "Star" .. index }) end),
    },
  },
  Animations = {
    announce("Briefing", 1.8, show_opening),
    announce("Opening", 1.1, function(self)
      self:ShowHUD()
      self:GetHUD():StartFight()
    end),
    announce("Closing", 2.4, "ShowMatchResults"),
    ui.Anim { "StarsIn", ui.Times(max_stars, function(index) return ui.Slam("Star" .. index, 0.2, 0.3 * index) end) },
  },
  Events = {
    ShowBeginFightText = show_opening,
    SetModifierIcons = function(self)
      for index = 1, max_modifiers do
        local icon = self.LoadedFightModifierIcons[index]
        self["Rule" .. index]:SetShown(icon ~= nil)
        self["Rule" .. index]:SetBrushFromTexture(icon)
      end
    end,
    ShowFightModsText = function(self)
      self.Word:SetShown(false)
      self.Rules:SetShown(true)
      self:Play(self.Briefing)
    end,
    ShowDefeatText = function(self) show_word(self, self.DefeatText, color.Bad, self.Closing, "Defeat") end,
    ShowVictoryText = show_victory,
    ShowVictoryWStarsText = show_victory,
    StartVictoryStarAnimations = function(self, count)
      for index = 1, max_stars do
        self["Star" .. index]:SetBrushFromTexture(ui.IconPath(index <= count and "Star" or "StarEmpty"))
      end
      self.Stars:SetShown(true)
      self:Play(self.StarsIn)
    end,
  },
}

return M
