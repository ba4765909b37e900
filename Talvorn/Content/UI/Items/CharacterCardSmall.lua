local ui = require "UI.Theme"

return {
  Extends = "UCharacterCardSmall",
  Tree = ui.Touchable { "mBtn", Size = 104,
    ui.Widget("/Game/UI/HUD/Head", "mCharacterHead"),
    ui.Image { "mCharacterClassImage", Size = 28, Align = "TopLeft", Margin = 4 },
    ui.TextWidget(ui.Number { "mLevelTxt", FontSize = 20, Outline = true, Align = "TopRight", Margin = { 8, 2 } }),
    ui.Column { Align = "BottomCenter", Margin = 4,
      ui.Widget("/Game/UI/Cards/Pips", "mMPPips"),
      ui.Widget("/Game/UI/Cards/StarRating", "mStarRating"),
    },
    ui.Widget("/Game/UI/TopBar/Badge", { "mNotificationIcon", Align = "TopRight", Position = { 10, -10 } }),
  },
}
