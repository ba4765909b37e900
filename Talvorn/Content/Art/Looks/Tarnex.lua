-- The Arc Engineer: a slate and amber rig, a single-lens visor and piston fists.
local S = require "Art.Shapes"

local SLATE, DARK, AMBER, STEEL, ARC, BEARD = "#5f7593", "#333d54", "#f5a623", "#aab6c4", "#8ff0ff", "#9a4a26"
local METAL, GLOW = { Surface = "Metal" }, { Surface = "Glow" }

return {
  Style = "Boxer", Glow = ARC, Backdrop = { "#6fa5d8", "#1d2748" },
  Build = {
    Height = 0.93, Shoulders = 24, Hips = 11, HeadSize = 1.16,
    Girth = { Hips = 1.25, Spine1 = 1.45, Spine2 = 1.2, Neck = 1.3, Arm = 1.15, ForeArm = 1.2, Hand = 1.45, UpLeg = 1.2,
      Leg = 1.2, Foot = 1.22 },
  },
  Colors = { Skin = "#e8ad88", Top = SLATE, Belly = DARK, Legs = DARK, Feet = SLATE, Hands = STEEL },
  Dress = function(f)
    f:Wrap("Head", -1.6, 7, { 2.6, 0.6 }, BEARD, { Arc = { -105, 105 } })
    f:Mouth("#40201a")
    f:Wrap("Head", 6, 20, 0.5, BEARD, { Arc = { 95, 265 } })
    f:Wrap("Head", 18, 25.3, 1.4, AMBER, METAL)
    f:Wrap("Head", 18, 25.3, 2, DARK, { Arc = { -14, 14 } })
    f:Wrap("Head", 10.4, 17.5, 1.8, DARK, METAL)
    f:Wrap("Head", 13.2, 14.6, 2, ARC, { Arc = { -62, 62 }, Surface = "Glow" })
    f:On("Head", S.Drum(5.4, 5, STEEL, { Location = { 10, 3, 14 }, Rotation = { -90, 16, 0 }, Surface = "Metal" }),
      S.Plate(S.Round(3.9, 10), ARC, { Location = { 15, 4.4, 14 }, Rotation = { 0, 16, 0 }, Surface = "Glow",
        bCoating = true, bOneSided = true }),
      S.Halo(11, "#5fd8ff80", { Location = { 16, 4.6, 14 } }))
    f:On("Head", S.Both(S.Drum(4.6, 3.5, AMBER, { Location = { -1, 10.5, 13 }, Rotation = { 0, 0, 90 }, Surface = "Metal" })))

    f:Wrap("Spine2", -3, 27.5, 0.6, AMBER, { Arc = { 30, 48 } })
    f:Wrap("Spine2", -3, 27.5, 0.6, AMBER, { Arc = { -48, -30 } })
    f:Wrap("Spine2", 24, 28.5, { 1, 3 }, DARK, METAL)
    f:Badge("Spine2", 12, 0, S.Round(7.6, 6), DARK, METAL)
    f:Badge("Spine2", 12, 0, { 1.6, 5.6, -3.4, -0.8, -0.4, -0.8, -1.6, -5.6, 3.4, 1, 0.4, 1 }, ARC, GLOW)
    f:On("Spine2", S.Box(15, 32, 32, DARK, { Location = { -22, 0, 14 }, Surface = "Metal", Bias = -4 }))
    for _, y in ipairs { -11, 11 } do
      local coil, at = { { 0, 5 }, { 26, 4.2 }, { 29, 0 } }, { -24, y, 29 }
      f:On("Spine2", S.Loft(coil, STEEL, { Location = at, Surface = "Metal", Bias = -6 }),
        S.Wrap(coil, 5, 9, 2, AMBER, { Location = at }), S.Wrap(coil, 13, 17, 2, AMBER, { Location = at }),
        S.Wrap(coil, 21, 29, 0.6, ARC, { Location = at, Surface = "Glow" }),
        S.Halo(15, "#5fd8ff90", { Location = { -24, y, 55 }, bCoating = true }))
    end
    f:Wrap("Hips", 2, 10, 1.6, "#8a5a34")
    f:Badge("Hips", 6, 0, { -5, -4, 5, -4, 5, 4, -5, 4 }, AMBER, METAL)
    f:On("Hips", S.Both(S.Box(11, 6, 13, "#a87040", { Location = { -2, 20, 0 } })))

    f:Wrap("Arm", -14, 6.5, 0.8, SLATE)
    f:Pauldron("Arm", 11, AMBER, DARK)
    f:Wrap("ForeArm", -27, -3, { 6, 3 }, SLATE, METAL)
    f:Wrap("ForeArm", -27.5, -21, { 7, 6 }, AMBER, METAL)
    f:Wrap("ForeArm", -14, -11.5, 4.6, ARC, GLOW)
    f:Wrap("Hand", -18, -13, 0.6, DARK, METAL)
    f:On("ForeArm", S.Drum(2.6, 26, STEEL, { Location = { -11, 0, -20 }, Sides = 6, Surface = "Metal" }))
    f:Wrap("UpLeg", -30, -14, 1, SLATE, { Arc = { 45, 135 } })
    f:Wrap("Leg", -41, -16, { 3, 1.4 }, SLATE, METAL)
    f:Wrap("Leg", -19, -14, 2, STEEL, METAL)
    f:Wrap("Leg", -8, 4, 1.6, AMBER, { Arc = { -80, 80 }, Surface = "Metal" })
    f:Wrap("Foot", -5.6, -0.5, 0.5, AMBER, { Arc = { -45, 45 }, Surface = "Metal" })
  end,
}
