-- The rows of a preferences panel, shared by the settings screen and the pause menu.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local rows = {}

--- One labelled preference: its icon, its label and the control that changes it.
function rows.option(icon, label, control)
  return ui.Row { Spacing = space.M, Height = 48,
    ui.Icon(icon, 30, { Color = color.Cyan }),
    ui.Heading { Text = label, Fill = 1, Align = "Middle" },
    control,
  }
end

--- There is no sound class above the others, so the master volume scales each of them.
local function apply_volumes(self)
  local master = self.MasterSlider:GetValue()
  self:SetSoundClassVolume(LoadAsset "/Game/Audio/Effects", master)
  self:SetSoundClassVolume(LoadAsset "/Game/Audio/Voices", master)
  self:SetSoundClassVolume(LoadAsset "/Game/Audio/Music", master * self.MusicSlider:GetValue())
end

--- A volume slider named after its kind ("Master", "Music"), telling the widget and the sound classes.
function rows.volume(kind, width)
  return ui.Slider { kind .. "Slider", Width = width, Percent = 1,
    OnValueChanged = function(self, value)
      self[kind .. "VolumeChanged"](self, value)
      apply_volumes(self)
    end,
  }
end

return rows
