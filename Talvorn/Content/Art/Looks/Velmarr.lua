-- The Frost Titan: a towering, ice-pale giant with a crown of icicles, a glacier for armour and wings of frozen light.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local ICE, DEEP, FROST, WHITE, GLACIER = "#a8e0f8", "#2a5a9a", "#e8fbff", "#f8feff", "#5ab0e8"
local GLOW = { Surface = "Glow" }

return {
  Style = "Caster", Glow = FROST, Backdrop = { "#9ad8ff", "#0e1e48" },
  Build = {
    Height = 1.18, Shoulders = 25, Hips = 10.5, HeadSize = 0.95,
    Girth = { Hips = 1.1, Spine1 = 1.15, Spine2 = 1.35, Neck = 1.3, Arm = 1.25, ForeArm = 1.3, Hand = 1.3, UpLeg = 1.15,
      Leg = 1.15, Foot = 1.15 },
  },
  Colors = { Skin = "#bcd8ec", Top = DEEP, Legs = DEEP, Feet = ICE, Hands = ICE },
  Dress = function(f)
    f:Eyes { Iris = FROST, Brow = WHITE, bGlowing = true, Frown = 2 }
    f:Nose()
    O.Beard(f, WHITE, 12)
    f:Wrap("Head", 15, 25.3, 1, WHITE)
    for index = 0, 8 do
      local angle = -100 + index * 25
      f:On("Head", S.Crystal(2.2, 10 + (4 - math.abs(index - 4)) * 4, ICE, { Location = { 9 * math.cos(math.rad(angle)),
        9 * math.sin(math.rad(angle)), 23 }, Rotation = { 0, 0, 0 }, TopColor = WHITE, Surface = "Metal", Sides = 4 }))
    end
    f:Wrap("Spine2", 2, 27, 1.4, GLACIER, { bFaceted = true, Surface = "Metal" })
    f:Badge("Spine2", 14, 0, S.Round(7, 6, 3), FROST, GLOW)
    f:On("Spine2", S.Halo(20, "#b0f0ff60", { Location = { 18, 0, 14 } }))
    O.Wings(f, "Crystal", "#7ad0ffb0", WHITE)
    O.Belt(f, WHITE, GLACIER)
    f:Drape("Apron", 50, { 10, 11, 10 }, DEEP, ICE, 8)
    f:On("Arm", S.Crystal(4.6, 20, ICE, { Location = { 0, 6, 6 }, Rotation = { 0, 0, 28 }, TopColor = WHITE, Surface = "Metal", Bias = 14 }))
    f:Wrap("ForeArm", -27, -6, { 3, 1.4 }, GLACIER, { bFaceted = true, Surface = "Metal" })
    f:Wrap("Leg", -41, -10, { 3, 1.4 }, GLACIER, { bFaceted = true, Surface = "Metal" })
  end,
}
