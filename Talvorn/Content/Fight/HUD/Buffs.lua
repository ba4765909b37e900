-- The icons and names of the effects on a fighter.

local ui = require "UI.Theme"
local kit = require "Fight.HUD.Kit"

local color = ui.Color
local M = {}

-- For each kind of effect: its glyph, its colour, and the key of its name.
local kinds = {
  Default = { "Spark", color.Cyan },
  Fury = { "Flame", color.Accent, "Fury" },
  Armored = { "Shield", color.Cyan, "Armored" },
  Regen = { "Heart", color.Good, "Regen" },
  PowerBoost = { "Bolt", color.Cyan, "PowerBoost" },
  PowerDrain = { "Downgrade", color.Violet },
  DOT = { "Drop", color.Bad, "DOT" },
  Stun = { "Burst", color.Gold },
  Crippled = { "ShieldBroken", color.Bad, "Crippled" },
  Snare = { "Chain", color.Bad, "Snare" },
  Advantage = { "Upgrade", color.White, "Advantage" },
}

local icons, names = {}, {}
for kind, look in pairs(kinds) do
  icons[kind] = ui.IconPath(look[1])
  names[kind] = look[3] and kit.Text(look[3])
end

--- A slot whose parts pop in and out.
local function slot(class, parts, tree)
  local function for_parts(move) return ui.Times(#parts, function(index) return move(parts[index]) end) end
  return {
    Extends = class,
    Visibility = "Collapsed",
    Tree = tree,
    Animations = {
      ui.Anim { "Enter", for_parts(ui.PopIn) },
      ui.Anim { "Leave", for_parts(ui.PopOut), OnFinished = "OnTransitionOutFinished" },
    },
    Events = {
      OnInitialized = function(self)
        self:AddAnimation(self.Enter)
        self:AddAnimation(self.Leave)
      end,
      TransitionIn = function(self) self:Play(self.Enter) end,
      TransitionOut = function(self)
        self:StopAnimation(self.Enter)
        self:Play(self.Leave)
      end,
    },
  }
end

M.BuffIcon = slot("UUMGHUDBuffButton", { "mBuffBgnd", "mBuffImage", "mRadialProgress" }, ui.Overlay { Size = 40,
  ui.Image { "mBuffBgnd", Box = kit.Disc(color.Night, color.Line, 1) },
  ui.Ring { "mRadialProgress", Size = 40, Thickness = 3.5, Track = false, Tint = color.White, Percent = 1 },
  ui.Image { "mBuffImage", Size = 24 },
})
M.BuffIcon.Events.UpdateIconType = function(self, kind)
  self.mBuffImage:SetColorAndOpacity(kinds[kind][2])
  self.mRadialProgress:SetFillColorAndOpacity(kinds[kind][2])
end

M.BuffName = slot("UUMGHUDBuffText", { "mTextBgnd", "mCombatEffectText" }, ui.Overlay {
  ui.Image { "mTextBgnd", Box = ui.Style.Plate(ui.Alpha(color.Panel, 0.85), 6) },
  ui.TextWidget(ui.Label { "mCombatEffectText", Color = color.Text, Margin = { 14, 4 } }),
})
M.BuffName.Lifetime = 1.1

local slots = 4

local function display(is_player)
  local side = is_player and "Left" or "Right"
  return {
    Extends = "UUMGHUDBuffDisplay",
    IsPlayer = is_player,
    BuffIcons = icons, BuffTexts = names, ClassIcons = kit.ClassIcons,
    Tree = ui.Column { Spacing = ui.Space.XS,
      -- The first slot is the one nearest to the portrait.
      ui.Row { Spacing = 6, Align = side, Height = 40, ui.Times(slots, function(index)
        return kit.Part("BuffIcon", { "mBuffButton" .. (is_player and index or slots + 1 - index) })
      end) },
      ui.Times(slots, function(index) return kit.Part("BuffName", { "mBuffText" .. index, Align = side }) end),
    },
  }
end

M.PlayerBuffs = display(true)
M.AIBuffs = display(false)

return M
