-- The HUD's two layouts, which differ only in where the buttons are.

local ui = require "UI.Theme"
local kit = require "Fight.HUD.Kit"

local part, text = kit.Part, kit.Text
local edge = 20

--- A side's portraits in its corner, with the health bar, the name and the effects beside them.
local function team(prefix)
  local is_player = prefix == "Player"
  local portraits = part("Portraits", { "m" .. prefix .. "Portraits", IsPlayer = is_player, Align = "Top" })
  local status = ui.Column { Fill = 1, Spacing = 6,
    part(prefix .. "Health", { "m" .. prefix .. "Health" }),
    ui.TextWidget(ui.Heading { "m" .. prefix .. "AccountInfo", FontSize = 19, Outline = true, Margin = { 12, 0 },
      Justify = is_player and "Left" or "Right" }),
    part(prefix .. "Buffs", { "m" .. prefix .. "BuffDisplay", Margin = { 10, 0 } }),
  }
  return ui.Row { Fill = 1, Spacing = ui.Space.S, is_player and { portraits, status } or { status, portraits } }
end

local function top_bar()
  return ui.Row { Align = "Top", Spacing = ui.Space.M,
    team "Player",
    ui.Row { Align = "Top", Spacing = ui.Space.S, Height = 44,
      part("AutoPlayButton", { "mAutoPlayButton" }),
      part("Timer", { "mTimerText", Height = 56 }),
      part("PauseButton", { "mPauseButton" }),
    },
    team "AI",
  }
end

local function special(index, given)
  return part("SpecialButton", ui.Merge({ "mPlayerSpecialMoveButton" .. index, AttackType = "SpecialAttack" .. index }, given))
end

local function super(given) return part("SuperButton", ui.Merge({ "mPlayerSuperMoveButton", AttackType = "SuperMove" }, given)) end
local function block() return part("BlockButton", { "mPlayerBlockButton", Align = "BottomLeft" }) end
local function power(given) return part("PowerMeter", ui.Merge({ Height = 28 }, given)) end

local function hud(controls)
  local definition = {
    Extends = "UUMGHUD",
    BlockBreakerMessage = text "BlockBreaker",
    BlockBreakerImmunityMessage = text "BlockBreakerImmunity",
    HealedMessage = text "Healed",
    HOTMessage = text "Regen",
    StunnedMessage = text "Stunned",
    DOTMessage = text "DOT",
    DOTImmuneMessage = text "Immune",
    PerfectBlockMessage = text "PerfectBlock",
    PowerDrainMessage = text "PowerDrain",
    PowerDrainImmuneMessage = text "Immune",
    PowerDrainReversedMessage = text "PowerDrainReversed",
    DamageTextBluePrint = kit.Path "DamageText",
    HealTextBluePrint = kit.Path "HealText",
    FightTextBluePrint = kit.Path "Banner",
    TutorialModeBluePrint = kit.Path "TutorialChecklist",
    Tree = ui.Overlay { Padding = edge,
      top_bar(),
      -- Each side's notices stand over its fighter, clear of a lesson's line across the middle of the top.
      part("StatusText", { "mPlayerStatusTextWidget", Align = "TopCenter", Position = { -360, 130 } }),
      part("StatusText", { "mAIStatusTextWidget", Align = "TopCenter", Position = { 360, 130 } }),
      part("ComboMeter", { "mPlayerComboMeter", Align = "TopLeft", Position = { 110, 230 } }),
      controls,
    },
    Animations = { ui.Anim { "Appear", ui.FadeIn() }, ui.Anim { "Vanish", ui.FadeOut(nil, 0.4) } },
    Events = {
      PlayHUDFadeInAnim = function(self) self:Play(self.Appear) end,
      PlayHUDFadeOutAnim = function(self) self:Play(self.Vanish) end,
    },
  }
  for name in pairs(require "Fight.HUD.MiniGames") do definition[name .. "MiniGameBluePrint"] = kit.Path(name) end
  return definition
end

return {
  -- The specials lie in a row along the bottom.
  Thumb = hud {
    block(),
    power { Align = "BottomCenter", Width = 420, Position = { -70, 0 } },
    ui.Row { Align = "BottomRight", Spacing = 12, Margin = { 0, 0, 0, 8 },
      ui.Times(3, function(index) return special(index, { Align = "Bottom" }) end),
      super { Align = "Bottom" },
    },
  },
  -- They fan out around the right thumb.
  Grip = hud {
    block(),
    power { Align = "BottomCenter", Width = 480 },
    special(1, { Align = "BottomRight", Position = { -150, -8 } }),
    special(2, { Align = "BottomRight", Position = { -112, -112 } }),
    special(3, { Align = "BottomRight", Position = { -8, -150 } }),
    super { Align = "BottomRight", Position = { 0, -8 } },
  },
}
