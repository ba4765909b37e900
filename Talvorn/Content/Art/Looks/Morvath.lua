-- The Starborn: violet and pale cyan, with crystal for horns.
local S = require "Art.Shapes"

local VIOLET, VOID, SKIN, CRYSTAL, LIGHT = "#7b45cf", "#2c1d57", "#a08be0", "#9fe6ee", "#c8fbff"
local METAL, GLOW = { Surface = "Metal" }, { Surface = "Glow" }

local function crystal(radius, length, at, turn, bias)
  return S.Crystal(radius, length, "#5fb6dc",
    { Location = at, Rotation = turn, TopColor = LIGHT, Surface = "Metal", Ink = 0.6, Bias = bias })
end

return {
  Style = "Caster", Glow = "#c58bff", Backdrop = { "#a668ee", "#170f3c" },
  Build = {
    Height = 1.08, Shoulders = 22, HeadSize = 1.02,
    Girth = { Hips = 0.9, Spine1 = 0.88, Spine2 = 1.06, Arm = 0.95, Hand = 1.05, UpLeg = 0.95 },
  },
  Colors = { Skin = SKIN, Top = VOID, Legs = VOID, Feet = VIOLET, Hands = CRYSTAL },
  Dress = function(f)
    f:Eyes { Iris = LIGHT, Brow = VOID, bGlowing = true, Frown = 1.5 }
    f:Mouth()
    f:Wrap("Head", 3, 19, 0.7, VOID, { Arc = { 68, 292 }, Surface = "Metal" })
    f:Wrap("Head", 18.5, 25.3, 0.8, VOID, METAL)
    f:Badge("Head", 19, 0, { 0, -4.5, 2.2, 0, 0, 5, -2.2, 0 }, LIGHT, GLOW)
    f:Nose()
    f:On("Head", S.Both(crystal(4, 30, { 2, 7, 20 }, { 18, 0, 24 })), S.Both(crystal(2.8, 17, { -2, 9.5, 15 }, { 42, 0, 48 })),
      crystal(2.2, 9, { 8, 0, 0 }, { -165, 0, 0 }))

    f:Wrap("Spine2", 5, 26, 0.9, VIOLET, METAL)
    f:Wrap("Spine2", 3.6, 5.6, 1.1, CRYSTAL, GLOW)
    f:Badge("Spine2", 14, 0, S.Round(9.5, 4, 3.8), VOID)
    f:Badge("Spine2", 14, 0, S.Round(7.4, 4, 2.2), LIGHT, GLOW)
    f:On("Spine2", S.Halo(17, "#7fdcff70", { Location = { 16, 0, 14 } }))
    f:On("Neck", S.Loft({ { -5, 9, 12 }, { 6, 12, 15, -2 }, { 19, 15, 20, -5 } }, VIOLET,
      { Arc = { 105, 255 }, Sides = 4, Surface = "Metal", Bias = -10 }))
    f:Wrap("Spine1", -2, 18, 0.2, CRYSTAL, { Arc = { -5, 5 }, Surface = "Glow" })
    f:Wrap("Hips", 3, 9.5, 1.4, VIOLET, METAL)
    f:Badge("Hips", 6, 0, S.Round(5, 4), CRYSTAL, METAL)
    f:Drape("Apron", 50, { 7, 6, 1 }, VIOLET, nil, 8)
    f:Drape("Cape", 116, { 16, 24, 30 }, "#40288a", CRYSTAL, -16)

    f:Wrap("Arm", -21, -19.5, 0.2, LIGHT, GLOW)
    f:Pauldron("Arm", 10.5, VIOLET, VOID)
    f:On("Arm", crystal(4, 21, { 0, 6, 5 }, { 0, 0, 32 }, 14), crystal(3, 14, { -4, 9, 1 }, { 20, 0, 62 }, 14))
    f:Wrap("ForeArm", -27, -5, { 1, 2 }, VIOLET, METAL)
    f:On("ForeArm", crystal(3, 20, { -5, 0, -12 }, { 28, 0, 0 }))
    f:Wrap("UpLeg", -40, -2, 0.2, CRYSTAL, { Arc = { 85, 95 }, Surface = "Glow" })
    f:Wrap("Leg", -41, -3, 1, VIOLET, METAL)
    f:On("Leg", crystal(4, 18, { 6, 0, -7 }, { -14, 0, 0 }, 4))
  end,
}
