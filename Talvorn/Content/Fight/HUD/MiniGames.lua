-- The nine mini-games: a prompt over what there is to press or watch.

local ui = require "UI.Theme"
local kit = require "Fight.HUD.Kit"

local color = ui.Color
local M = {}

local function game(class, prompt, body, given)
  given = given or {}
  local definition = ui.Merge(given, {
    Extends = class,
    Tree = ui.Column { given.Hint or "Prompt", Align = "Center", Position = { 0, 70 }, Spacing = ui.Space.M,
      ui.Hero { Text = kit.Text(prompt), Outline = true, Justify = "Center", Color = color.Gold },
      body,
    },
    Animations = {
      ui.Anim { "Intro", ui.PopIn() },
      ui.Anim { "Outro", ui.PopOut(), OnFinished = "OutroFinished" },
      table.unpack(given.Animations or {}),
    },
    Events = ui.Merge(given.Events, {
      PlayIntroAnim = function(self)
        self:StopAnimation(self.Outro)
        self:Play(self.Intro)
        if given.Start then given.Start(self) end
      end,
      PlayOutroAnim = function(self)
        self:StopAllAnimations()
        self:Play(self.Outro)
      end,
    }),
  })
  definition.Hint, definition.Start = nil, nil
  return definition
end

local function tap_button()
  return ui.Touchable { "mMainButton", Size = 168,
    ui.Image { Box = kit.Disc(color.Accent, color.Gold, 5) },
    ui.Icon("Tap", 96),
  }
end

local function choice_button(name)
  return ui.Button { name, Size = 132, Style = ui.ButtonStyle("Neutral", { CornerRadius = ui.Radius.L }) }
end

local function arrow() return ui.Overlay { "Pointer", ui.Icon("Up", 150, { "Chevron", Color = color.Cyan }) } end
local function nudge() return ui.Anim { "Nudge", ui.Tween("Chevron", "Y", 24, -24, 0.5) } end
local function start_nudging(self) self:PlayLooping(self.Nudge) end
local function meter() return ui.Bar { "Meter", Size = { 420, 34 }, Slant = 12, Tint = color.Accent } end

M.Mash = game("UUMGHUDMiniGameMash", "Tap", tap_button(), {
  Animations = { ui.Anim { "Mashed", ui.Bump "mMainButton" } },
  Events = { PlayMashedAnim = function(self) self:Play(self.Mashed) end },
})

local arrow_angle = { Gesture_SwipeRight = 90, Gesture_SwipeDown = 180, Gesture_SwipeLeft = 270 }

M.Swipe = game("UUMGHUDMiniGameSwipe", "Swipe", arrow(), {
  Animations = { nudge() },
  Start = start_nudging,
  Events = { InitializeArrow = function(self, gesture) self.Pointer:SetRenderAngle(arrow_angle[gesture] or 0) end },
})

M.AccuracyMeter = game("UUMGHUDMiniGameAccuracyMeter", "TapAtPeak", { meter(), tap_button() }, {
  LoopAnimName = "Sweep",
  PerfectZoneTime = 0.5,
  Animations = { ui.Anim { "Sweep", ui.Track("Meter", "Percent", { 0, 0 }, { 0.5, 1 }, { 1, 1 }) } },
  Start = function(self) self:PlayAnimation(self.Sweep, 0, 0, "Forward", self.IndicatorSpeed) end,
})

M.MultiSelect = game("UUMGHUDMiniGameMultiSelect", "Choose", ui.Row { Spacing = ui.Space.L,
  ui.Times(3, function(index) return choice_button("Selection" .. index) end),
})

M.SlotMachine = game("UUMGHUDMiniGameSlotMachine", "Stop", choice_button "SelectionButton")

M.MultiStab = game("UUMGHUDMiniGameMultiStab", "Tap", tap_button(), {
  Start = function(self) self.Prompt:SetShown(not self.IsAI) end,
})

M.MultiSwipeStab = game("UUMGHUDMiniGameMultiSwipeStab", "Swipe", arrow(), {
  Hint = "mSwipeText", Animations = { nudge() }, Start = start_nudging,
})

M.HoldNCharge = game("UUMGHUDMiniGameHoldNCharge", "HoldAndRelease", meter(), {
  Events = {
    Tick = function(self)
      self.Meter:SetPercent(self.CurrentScore / math.max(self.HoldNChargeProperties.MaxScore, 0.001))
    end,
  },
})

M.HazardPlacement = game("UUMGHUDMiniGameHazardPlacement", "PlaceHazard", ui.Icon("Target", 96, { Color = color.Cyan }))

return M
