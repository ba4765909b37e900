-- The reward menu's word on a fighter that was won: who it is, how strong, and the shards that came along.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Cards", key) end

return {
  Extends = "URewardMenuCharacterInfoPanel",
  Tree = ui.Panel { Width = 420,
    ui.Column { Spacing = space.S,
      ui.Row { Spacing = space.M,
        ui.Box { "mTierBorder", Size = 64, Padding = 4, Box = { CornerRadius = ui.Radius.M },
          ui.Image { "mClassImageWidget", Size = 56, Align = "Center" },
        },
        ui.Column { Fill = 1, Align = "Middle",
          ui.TextWidget(ui.Label { "mCharacterVarientNameTextWidget", Color = color.Muted }),
          ui.TextWidget(ui.Title "mCharacterNameTextWidget"),
          ui.Row { Spacing = space.S,
            ui.TextWidget(ui.Strong { "mCharacterClassNameTextWidget", FontSize = 16 }),
            ui.TextWidget(ui.Strong { "mTierText", FontSize = 16, Color = color.Gold }),
          },
        },
      },
      ui.Row { Spacing = space.M,
        ui.Widget("/Game/UI/Cards/StarRating", { "mStarRatingWidget", Align = "Middle" }),
        ui.Spacer(),
        ui.Label { Text = text "Threat", Align = "Middle" },
        ui.TextWidget(ui.Number { "mThreatValueText", Color = color.Gold }),
      },
      ui.TextWidget(ui.Paragraph { "mSummaryTextWidget", FontSize = 18 }),
      ui.Row { Spacing = space.M,
        ui.Widget("/Game/UI/Items/CharacterShard", "mShardRewardContainer"),
        ui.Column { Fill = 1, Align = "Middle", Spacing = space.XS,
          ui.TextWidget(ui.Heading { "mShardsFoundTextWidget", Text = text "ShardsFound" }),
          ui.Overlay { "mShardMeterOverlay", ui.Bar { "mShardProgressBar", Height = 22, Tint = color.Cyan } },
          ui.Overlay { "mShardCountContainer", ui.TextWidget(ui.Strong { "mShardCountText", FontSize = 16 }) },
        },
      },
    },
  },
  Animations = { ui.Anim { "Raised", ui.Bump("mStarRatingWidget", 1.25, 0.3) } },
  Events = {
    SetStarRatingRaised = function(self, raised) if raised then self:Play(self.Raised) end end,
  },
}
