-- The tutorial fight's checklist, and the frame that points at what to touch next.

local ui = require "UI.Theme"
local kit = require "Fight.HUD.Kit"

local color = ui.Color
local M = {}

-- Round buttons get a round frame, and cards a rounded box.
local function frame(round, fill)
  return {
    CornerRadius = round and ui.Radius.Round or ui.Radius.M, OutlineWidth = 4, OutlineColor = color.Gold,
    Color = ui.Alpha(color.Gold, fill),
  }
end
local round = { SkillButton = true, DefendButton = true }

-- The glow itself, which the tutorial's bubble keeps clear of as it does of the menus' marks.
local glow = ui.Image { "Frame", Margin = -6, Box = frame(true, 0.08), Shown = false }
glow.Class = "UTutorialCallMark"

--- Glows around the part whose overlay it fills, and tints it by FillPercent, from its intro to its outro only.
M.TutorialHighlight = {
  Extends = "UFTUEHighlight",
  Tree = glow,
  Animations = {
    ui.Anim { "Intro", ui.PopIn "Frame", OnFinished = function(self) self:PlayLooping(self.Breathe) end },
    ui.Anim { "Breathe", ui.Pulse("Frame", 0.9) },
    ui.Anim { "Outro", ui.PopOut "Frame", OnFinished = function(self) self.Frame:SetShown(false) end },
  },
  Events = {
    TutorialIntro = function(self)
      self.Frame:SetBoxStyle(frame(round[self.HighlightType], self.FillPercent * 0.25))
      self:StopAnimation(self.Outro)
      self.Frame:SetShown(true)
      self:Play(self.Intro)
    end,
    TutorialOutro = function(self)
      self:StopAnimation(self.Intro)
      self:StopAnimation(self.Breathe)
      self:Play(self.Outro)
    end,
  },
}

M.TutorialCheckbox = {
  Extends = "UUMGHUDCheckbox",
  Tree = ui.Overlay { Size = 34,
    ui.Image { Box = kit.Disc(ui.Alpha(color.Ink, 0.8), color.Line) },
    ui.Image { "Done", Shown = false, Box = kit.Disc(color.Good, ui.Lighten(color.Good, 0.5)) },
    ui.Icon("Check", 22, { "Mark", Align = "Center", Shown = false }),
  },
  Animations = { ui.Anim { "Ticked", ui.Bump("Mark", 1.35, 0.25) } },
  Events = {
    OnCheckedChanged = function(self, checked)
      self.Done:SetShown(checked)
      self.Mark:SetShown(checked)
      if checked then self:Play(self.Ticked) end
    end,
  },
}

M.TutorialChecklist = {
  Extends = "UUMGHUDTutorialBase",
  CheckboxWidgetClass = kit.Path "TutorialCheckbox",
  Tree = ui.Overlay { "Card", Align = "TopCenter", Position = { 0, 150 }, Shown = false,
    ui.Pill { Padding = { ui.Space.L, ui.Space.S },
      ui.Column { Spacing = ui.Space.S,
        ui.TextWidget(ui.Heading { "TutorialText", Justify = "Center", Color = color.Text }),
        ui.Row { "CheckboxContainer", Align = "Center" },
      },
    },
  },
  Animations = {
    ui.Anim { "Appear", ui.SlideIn("Card", "Y", -30) },
    ui.Anim { "Leave", ui.FadeOut("Card", 0.3), OnFinished = function(self) self.Card:SetShown(false) end },
  },
  Events = {
    FadeIn = function(self)
      self:StopAnimation(self.Leave)
      self.Card:SetShown(true)
      self:Play(self.Appear)
    end,
    FadeOut = function(self)
      if self.Card:IsVisible() then self:Play(self.Leave) end
    end,
  },
}

return M
