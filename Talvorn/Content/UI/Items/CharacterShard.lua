-- Shards of one fighter: the face in a shard of the tier's colour, the count, and on request the way to the next star.
local ui = require "UI.Theme"

local color = ui.Color

return {
  Extends = "UCharacterShard",
  ProgressBarMinimum = 0.06,
  Tree = ui.Touchable { "mBtn", Size = { 92, 112 },
    ui.Image { "mImage", Size = 84, Align = "TopCenter" },
    ui.Icon("Shard", 26, { Align = "TopLeft" }),
    ui.TextWidget(ui.Number { "mQtyTxt", FontSize = 22, Outline = true, Align = "TopRight", Margin = { 2, 56, 2, 0 } }),
    ui.Overlay { "mDarkenerOverlay", Align = "Bottom", Height = 26,
      ui.Bar { "mProgressBar", Height = 22, Tint = color.Cyan },
      -- Named, so that the shards held are not read as a second count of those given.
      ui.Row { Align = "Center", Spacing = 3,
        ui.Strong { Text = ui.L("Cards", "ShardsHeld"), FontSize = 12, Outline = true, VAlign = "Center" },
        ui.TextWidget(ui.Strong { "mShardInventoryTxt", FontSize = 14, Outline = true }),
        ui.TextWidget(ui.Strong { "mSlashTxt", Text = "/", FontSize = 14, Outline = true }),
        ui.TextWidget(ui.Strong { "mShardsToNextStarTxt", FontSize = 14, Outline = true }),
      },
    },
  },
}
