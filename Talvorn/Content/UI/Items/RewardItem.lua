local ui = require "UI.Theme"

local color = ui.Color

-- For what the reward itself leaves open.
local kinds = {
  Currency = { Tint = color.Azure, Icon = "SoftCurrency" },
  Character = { Tint = color.Gold, Icon = "Person" },
  Shards = { Tint = color.Cyan, Icon = "Shard" },
  Gear = { Tint = color.Accent, Icon = "Shield" },
  XP = { Tint = color.Good, Icon = "XP", Title = ui.L("General", "NoneXPCapsule") },
  AccountXP = { Tint = color.Violet, Icon = "XP", Title = ui.L("Battle", "AccountXP") },
  Chest = { Tint = color.Gold, Icon = "Chest" },
}

return {
  Extends = "URewardItemContainer",
  -- Room enough that a gear card or a shard shown in it keeps at least half its size.
  Tree = ui.Column { Width = 96, Spacing = 2,
    ui.Overlay { Size = 88,
      ui.Image { "mBackground", Box = ui.Style.Frame(color.Line) },
      ui.Overlay { "Drawn", Margin = 5, Shown = false,
        ui.Image "Picture",
        ui.Icon("Shard", 24, { "ShardMark", Align = "TopLeft" }),
        ui.Number { "Amount", FontSize = 22, Outline = true, Align = "BottomRight" },
      },
      ui.ScaleBox { "mRewardContainer", Margin = 2 },
    },
    ui.Label { "Title", FontSize = 12, Justify = "Center" },
  },
  Events = {
    ShowReward = function(self, look)
      local kind = kinds[look.Kind]
      self.Drawn:SetShown(true)
      self.mBackground:SetBoxStyle(ui.Style.Frame(kind.Tint))
      self.Picture:SetBrushFromTexture(look.Picture or LoadAsset(ui.IconPath(kind.Icon)))
      self.ShardMark:SetShown(look.Kind == "Shards")
      self.Amount:SetShown(look.Amount > 0)
      self.Amount:SetText(look.Amount)
      -- A chip has no room for the title.
      if self.Title then self.Title:SetText(kind.Title or look.Title) end
    end,
  },
}
