-- What the gear widgets share: the face of a piece, and the roster entry with or without its effects.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Gear", key) end

local M = {}

--- The picture of a piece on its rarity's plate, with its level.
function M.Face(size)
  return ui.Overlay { Size = size,
    ui.Image "mRarityImage",
    ui.Image { "mGearImage", Margin = size * 0.16 },
    ui.TextWidget(ui.Number { "mLevelTxt", FontSize = 22, Outline = true, Align = "BottomRight", Margin = { 9, 2 } }),
  }
end

--- A roster entry: its tile above its names, and, when it has them, its effects.
function M.RosterEntry(with_effects)
  return {
    Extends = "UGearRosterContainer",
    EffectDescriptionBlueprint = "/Game/UI/Gear/EffectRow",
    bShouldShowHighlightState = true,
    -- As narrow as a tile in a list, where four go across a page, with or without the effects under it.
    Tree = ui.Card { Padding = space.S,
      ui.Column { Spacing = space.XS,
        ui.Overlay { Align = "Center",
          ui.Touchable { "mButton", ui.Widget("/Game/UI/Gear/RosterTile", "mGearBase") },
          ui.Widget("UOverlay", { "mEquippedOverlay", Align = "BottomCenter", Position = { 0, 10 },
            ui.Pill { ui.Label { Text = text "Equipped", FontSize = 11, Color = color.Good } },
          }),
          ui.CheckBox { "mCheckBox", Size = 30, Align = "TopLeft", Position = { -8, -8 }, Visibility = "HitTestInvisible" },
          ui.Highlight { "mHighlightState" },
        },
        ui.SizeBox { MinSize = { 165 - 2 * space.S, 0 },
          ui.TextWidget(ui.Label { "mVarName", FontSize = 11, Justify = "Center" }),
        },
        ui.TextWidget(ui.Strong { "mCharName", FontSize = 16, Justify = "Center" }),
        with_effects and ui.Column { "mEffectsBox", Spacing = space.XS,
          ui.Divider {},
          ui.Column { "mCoreEffectsBox", Spacing = space.XS },
          ui.Column { "mChanceBox", Spacing = space.XS,
            ui.Label { Text = text "RandomEffects" },
            ui.Column { "mChanceEffectsBox", Spacing = space.XS },
          },
        } or false,
      },
    },
  }
end
return M
