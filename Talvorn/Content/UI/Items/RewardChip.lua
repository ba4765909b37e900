-- A reward in its own small look, for a row too narrow for whole tiles: it holds no item widget to shrink, and
-- takes no touch from what it lies on.
local ui = require "UI.Theme"
local tile = require "UI.Items.RewardItem"

local color = ui.Color

return {
  Extends = "URewardItemContainer",
  Tree = ui.Overlay { Size = 50,
    ui.Image { "mBackground", Box = ui.Style.Frame(color.Line) },
    ui.Overlay { "Drawn", Margin = 4, Shown = false,
      ui.Image "Picture",
      ui.Icon("Shard", 16, { "ShardMark", Align = "TopLeft" }),
      ui.Number { "Amount", FontSize = 16, Outline = true, Align = "BottomRight" },
    },
  },
  Events = tile.Events,
}
