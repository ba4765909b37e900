-- Block, the specials, pause and auto play.

local ui = require "UI.Theme"
local kit = require "Fight.HUD.Kit"

local color = ui.Color
local M = {}

M.BlockButton = {
  Extends = "UUMGHUDBlockButton",
  OnGuardSound = "/Game/Audio/Whoosh_short",
  FTUEHightLightBP = kit.Path "TutorialHighlight",
  Tree = ui.Overlay { "mOverlay", ui.Touchable { "mBlockButton", Size = 116,
    ui.Image { Box = kit.Disc(ui.Alpha(color.Panel, 0.85), color.Muted, 3) },
    ui.Image { "mBlockingLight", Shown = false, Box = kit.Disc(ui.Alpha(color.Azure, 0.6), color.Cyan, 4) },
    ui.Column { Align = "Center", Spacing = 2,
      ui.Icon("Shield", 52),
      ui.Label { Text = kit.Text "Block", Justify = "Center", Color = color.Text },
    },
  } },
}

local function special_button(size, tint)
  local icon = size * 0.62
  return {
    Extends = "UUMGHUDSpecialMoveButton",
    FTUEHightLightBP = kit.Path "TutorialHighlight",
    Tree = ui.Overlay { "mOverlay", ui.Touchable { "SpecialButton", Size = size, OnReleased = "OnSpecialMoveButtonRelease",
      ui.Image { Box = kit.Disc(ui.Alpha(color.Night, 0.85), color.Line) },
      ui.Ring { "BGDInactiveBar", Size = size - 4, Thickness = 5, Track = false, Tint = ui.Alpha(tint, 0.8) },
      ui.Image { "SkillInactive", Size = icon, Opacity = 0.5, Grey = 1 },
      ui.Overlay { "BGDActive", Shown = false,
        ui.Image { Box = kit.Disc(ui.Darken(tint, 0.25), ui.Lighten(tint, 0.6), 3.5) },
        ui.Image { "SkillActive", Size = icon },
      },
      ui.Icon("Lock", size * 0.4, { "DisabledLock", Shown = false }),
      ui.Image { "Queued", Margin = -5, Shown = false,
        Box = { CornerRadius = ui.Radius.Round, OutlineWidth = 3, OutlineColor = color.White } },
      ui.Box { Align = "BottomCenter", Position = { 0, 8 }, Size = { 50, 24 },
        Box = ui.Merge(kit.Disc(color.Ink, color.Line, 1.5), { ShadowColor = color.Clear }),
        ui.TextWidget(ui.Number { "SpecialCostText", FontSize = 21, Color = color.Cyan, Align = "Center" }),
        ui.Label { "SpecialSkillHold", Text = kit.Text "Hold", FontSize = 12, Color = color.Cyan, Align = "Center" },
      },
    } },
    Animations = { ui.Anim { "Ready", ui.Bump("BGDActive", 1.18, 0.3) } },
    Events = {
      SetButtonState = function(self, state)
        self.BGDActive:SetShown(state == "Active")
        self.DisabledLock:SetShown(state == "Locked")
        if state == "Active" then self:Play(self.Ready) end
      end,
      SetButtonQueuedState = function(self, queued) self.Queued:SetShown(queued) end,
    },
  }
end

M.SpecialButton = special_button(88, color.Azure)
M.SuperButton = special_button(108, color.Accent)

--- A button in its two sizes; the short one leaves room for the clock.
local function long_and_short(name, icon, label)
  local function button(suffix, width, text)
    return ui.Button { name .. suffix, Kind = "Neutral", Icon = icon, Text = text, Size = { width, 44 }, Padding = 0,
      Shown = suffix == "Long", Style = ui.ButtonStyle("Neutral", { CornerRadius = ui.Radius.M }) }
  end
  return ui.Overlay { button("Long", label and 112 or 56, label), button("Short", 48) }
end

M.PauseButton = {
  Extends = "UUMGHUDPauseButton",
  OnTapSound = "/Game/Audio/Click",
  Tree = long_and_short("mPauseButton", "Pause"),
}

M.AutoPlayButton = {
  Extends = "UUMGHUDAutoPlayButton",
  OnActivatedSound = "/Game/Audio/Click",
  OnDeactivatedSound = "/Game/Audio/Back",
  Tree = long_and_short("mAutoPlayButton", "FastForward", kit.Text "Auto"),
}

return M
