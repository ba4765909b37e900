-- The Dawn Seraph: a tall figure of gold and white with a sunburst halo and wide feathered wings.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local GOLD, WHITE, SKY, SUN, PALE = "#e8b840", "#f6f2e8", "#6ab8ff", "#fff0a0", "#f3dcc0"
local METAL, GLOW = { Surface = "Metal" }, { Surface = "Glow" }

return {
  Style = "Caster", Glow = SUN, Backdrop = { "#ffe08a", "#3a6ab0" },
  Build = {
    Height = 1.12, Shoulders = 21, Hips = 9.5, HeadSize = 1.0,
    Girth = { Spine2 = 1.08, Spine1 = 0.95, Arm = 0.95, ForeArm = 0.95, UpLeg = 1.0, Leg = 0.95 },
  },
  Colors = { Skin = PALE, Top = WHITE, Legs = WHITE, Feet = GOLD, Hands = PALE },
  Dress = function(f)
    f:Eyes { Iris = SUN, Brow = GOLD, bGlowing = true, Frown = 0.8 }
    f:Mouth()
    f:Nose()
    O.Hair(f, "Crop", GOLD, SUN)
    f:Wrap("Head", 16.5, 19, 1.8, GOLD, METAL)
    for angle = -80, 80, 20 do
      f:On("Head", S.Crystal(1.6, 12, SUN, { Location = { -6, 14 * math.sin(math.rad(angle)), 22 + 14 * math.cos(math.rad(angle)) },
        Rotation = { 0, 0, angle }, Surface = "Glow", Bias = -12 }))
    end
    f:On("Head", S.Halo(26, "#ffe07a70", { Location = { -6, 0, 22 }, Bias = -14 }))
    O.Top(f, "Plate", GOLD, WHITE)
    f:Badge("Spine2", 14, 0, S.Round(6, 8, 3), SUN, GLOW)
    O.Wings(f, "Feather", WHITE, SKY)
    O.Belt(f, GOLD, SKY)
    f:Drape("Apron", 56, { 7, 8, 6 }, WHITE, GOLD, 8)
    f:Pauldron("Arm", 10, GOLD, WHITE)
    O.Bracers(f, GOLD, METAL)
    O.Boots(f, GOLD, METAL)
    f:On("Foot", S.Fin({ -4, 2, -12, 8, -8, 0 }, WHITE, { Location = { -4, 0, 0 } }))
  end,
}
