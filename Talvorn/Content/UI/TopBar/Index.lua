-- The parts of the top bar.
local ui = require "UI.Theme"

local assets = {}

assets.Badge = {
  Extends = "UNotificationIcon",
  Tree = ui.Badge {
    Size = 22, Margin = -6,
    ui.Overlay {
      ui.Image { "mStarImg", Icon = "StarGlyph" },
      ui.TextWidget(ui.Strong { "mNumberTxt", FontSize = 13, Justify = "Center" }),
    },
  },
}

assets.Avatar = {
  Extends = "UPlayerIcon",
  Tree = ui.Overlay {
    ui.Touchable { "mBtn", ui.Frame { Padding = 3, ui.Image { "mPlayerIcon", Brush = { Material = "/Game/UI/Materials/Avatar" } } } },
    ui.Highlight { "mHighlight", Visibility = "Hidden" },
  },
}

assets.Player = {
  Extends = "UPlayerModule",
  ButtonSoundCue = "/Game/Audio/Click",
  Tree = ui.Touchable {
    "mBtn",
    ui.Row {
      Spacing = ui.Space.S,
      ui.Widget("/Game/UI/TopBar/Avatar", { "mPlayerIcon", Size = 48, Visibility = "HitTestInvisible" }),
      ui.Column {
        Width = 190, Align = "Middle", Spacing = 2,
        ui.Row {
          Spacing = ui.Space.XS,
          ui.TextWidget(ui.Strong { "mScreenNameTxt", Fill = 1, FontSize = 16, bClipsToBounds = true }),
          ui.Label { Text = ui.L("Menus", "Level") },
          ui.TextWidget(ui.Strong { "mLevelTxt", Color = ui.Color.Gold }),
        },
        ui.Bar { "mProgressBar", Height = 10 },
      },
    },
  },
}

assets.Energy = {
  Extends = "UEnergyModule",
  Tree = ui.Pill {
    ui.Row {
      Spacing = ui.Space.S,
      ui.Amount("AccountEnergy", ui.Number { "Stats", FontSize = 26 }),
      ui.Label { "Countdown", Width = 48 },
    },
  },
  Events = {
    SetEnergyStats = function(self, current, max) self.Stats:SetText(("%d/%d"):format(current, max)) end,
    SetTimer = function(self, time_left) self.Countdown:SetText(time_left) end,
    ShowTimer = function(self) self.Countdown:SetShown(true) end,
    HideTimer = function(self) self.Countdown:SetShown(false) end,
  },
}

assets.Notification = {
  Extends = "UPlayerNotification",
  Tree = ui.Touchable {
    "mBtn", Margin = { 20, 0, ui.Space.M, 0 },
    ui.Frame { Tint = ui.Color.Gold, Padding = ui.Space.M, ui.Column { ui.Heading "Headline", ui.Caption "Detail" } },
  },
  Events = {
    UpdateVisuals = function(self, data)
      self.Headline:SetText(data.titleTxt)
      self.Detail:SetText(data.descTxt)
    end,
  },
}

return assets
