-- A tutorial's speech bubble: the speaker at a lower corner, the page beside them, and what a tap does below it.
-- Only the bubble takes touches; the menu around it stays in reach.

local ui = require "UI.Theme"

local color = ui.Color
local PORTRAIT = 132

-- The game moves the bubble to where it hides nothing: a corner, the top ones below the top bar, or halfway down a side.
local function place(self, right, height)
  self.Bubble.HAlign = right and "Right" or "Left"
  self.Bubble.VAlign = height
  -- The speaker stands at the outer edge, the text towards the middle.
  self.Speaker:SetShown(not right)
  self.SpeakerRight:SetShown(right)
end

-- Who speaks: Pirouel, or the game's own voice.
local function portrait(name)
  return ui.Overlay { name, Size = PORTRAIT, Align = "Bottom",
    ui.Image { Box = { CornerRadius = ui.Radius.L, Color = ui.Alpha(color.Accent, 0.35), ShadowBlur = 16 } },
    ui.Image { name .. "Pirouel", Margin = 5, Fit = "Contain",
               Icon = "/Game/Characters/Portraits/Pirouel_A_Head_Basic" },
    ui.Image { Box = { CornerRadius = ui.Radius.L, OutlineWidth = 3, OutlineColor = color.Gold } },
    ui.Icon("Logo", 72, { name .. "Generic", Align = "Center", Shown = false }),
  }
end

local function speak(self, type)
  for _, name in ipairs { "Speaker", "SpeakerRight" } do
    self[name .. "Pirouel"]:SetShown(type ~= "Generic")
    self[name .. "Generic"]:SetShown(type == "Generic")
  end
end

return {
  Extends = "UMenuTutorialPopup",
  Tree = ui.Overlay {
    ui.Row { "Bubble", Align = "BottomLeft", Margin = { 40, 84, 40, 36 }, Spacing = ui.Space.M,
      portrait "Speaker",
      ui.Box { "Card", bBlocksTouches = true, Padding = { ui.Space.L, ui.Space.M }, VAlign = "Bottom",
        Box = ui.Merge(ui.Style.Panel, { OutlineColor = color.Gold, OutlineWidth = 2 }),
        -- Narrow enough to leave the middle of the screen free beside it.
        ui.SizeBox { MinSize = { 360, 0 }, MaxSize = { 400, 0 },
          ui.Column { Spacing = ui.Space.S,
            ui.Paragraph { "Page", FontSize = 21 },
            ui.Label { "Prompt", Justify = "Right", Color = color.Gold },
          },
        },
      },
      portrait "SpeakerRight",
    },
  },
  Animations = {
    ui.Anim { "Appear", ui.SlideIn("Bubble", "Y", 40, 0.25), ui.FadeIn("Bubble", 0.2) },
    ui.Anim { "Turn", ui.Bump("Page", 1.04, 0.2) },
    ui.Anim { "Leave", ui.FadeOut("Bubble", 0.2), OnFinished = function(self) self:OnFadeOutComplete() end },
    ui.Anim { "Nudge", ui.Glow("Prompt", 1.2), Loop = true },
  },
  Events = {
    Init = function(self, data)
      place(self, data.PositionType == "BottomRight", "Bottom")
      speak(self, data.Type)
      self:Play(self.Appear)
      self:Play(self.Nudge)
    end,
    SetText = function(self, text)
      self.Page:SetText(text)
      self.Prompt:SetText(self:GetPromptText())
      if self:GetPageIndex() > 0 then self:Play(self.Turn) end
    end,
    BeginFadeOut = function(self) self:Play(self.Leave) end,
    SetPlace = place,
  },
}
