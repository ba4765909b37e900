local ui = require "UI.Theme"

local function status(key)
  return function(self) self.Status:SetText(ui.L("Menus", key)) end
end

return {
  Extends = "UBootupMenu",
  bUsesLoadingWidget = false,
  TextWidgetBP = { Extends = "UQuorlTextWidget", Tree = ui.Caption { "MyTextBlock", FontSize = 14 } },
  Tree = ui.Overlay {
    ui.Backdrop {},
    ui.Image { Icon = "Glow", Size = 700, Align = "Center", Opacity = 0.2, Color = ui.Color.Accent },
    ui.Column {
      Align = "Center", Spacing = ui.Space.M,
      ui.Image { Icon = "Logo", Size = 190, Align = "Center" },
      ui.Banner { Text = "Talvorn" },
      ui.Heading { "Status", Text = ui.L("Menus", "Connecting"), Justify = "Center", Color = ui.Color.Muted },
    },
    ui.Column { "Log", Align = "BottomLeft", Width = 560, Margin = ui.Space.L },
  },
  Events = {
    AddText = function(self, line) self.Log:AddChild(line) end,
    LoggingIn = status "LoggingIn",
    RecievedLoginData = status "Welcome",
    SetMasterVolume = function(self, volume)
      self.master_volume = volume
      self:SetSoundClassVolume(LoadAsset "/Game/Audio/Effects", volume)
      self:SetSoundClassVolume(LoadAsset "/Game/Audio/Voices", volume)
    end,
    SetMusicVolume = function(self, volume)
      self:SetSoundClassVolume(LoadAsset "/Game/Audio/Music", self.master_volume * volume)
    end,
  },
}
