-- The Tidecaller: an indigo robe edged with silver, and a deep hood.
local S = require "Art.Shapes"

local ROBE, NIGHT, SILVER, TIDE, HAIR = "#4b4fc4", "#262560", "#c9d3e6", "#72e4ff", "#e6eefc"
local METAL, GLOW = { Surface = "Metal" }, { Surface = "Glow" }

local HOOD = { { -4, 9, 10, -1 }, { 4, 13, 13.5 }, { 14, 14.6, 14 }, { 21, 14, 12.4, 0.5 }, { 27, 10.5, 8, -1.5 },
  { 32, 0, 0, -11 } }

return {
  Style = "Caster", Glow = TIDE, Backdrop = { "#62b8f0", "#201a5c" },
  Build = {
    bWoman = true, Shoulders = 16, Hips = 8.5, Bias = { Hips = 14, Leg = -9, Foot = -16 },
    Girth = { Spine2 = 0.96, Arm = 0.72, ForeArm = 0.74, Hand = 0.74, UpLeg = 0.92, Leg = 0.82, Foot = 0.8 },
  },
  Colors = { Skin = "#b98f86", Top = ROBE, Belly = NIGHT, Arms = ROBE, Legs = NIGHT, Feet = SILVER, Neck = NIGHT },
  Dress = function(f)
    f:Eyes { Iris = TIDE, Brow = HAIR, bGlowing = true, Frown = 0.5 }
    f:Mouth("#5a3f86")
    f:Wrap("Head", 17.6, 25.3, 0.5, HAIR)
    f:Wrap("Head", 0.5, 18, { 3.4, 0.6 }, HAIR, { Arc = { 52, 308 } })
    f:Badge("Head", 17.4, 0, { 0, -2.6, 1.6, 0.4, 0, 2.6, -1.6, 0.4 }, TIDE, GLOW)
    f:On("Head", S.Wrap(HOOD, -4, 21, 0, ROBE, { Arc = { 58, 302 }, Sides = 8, Ink = 0.85 }),
      S.Wrap(HOOD, 20, 32, 0, ROBE, { Sides = 12, Ink = 0.85 }),
      S.Both(S.Wrap(HOOD, -4, 21, 0.3, SILVER, { Arc = { 56, 68 }, Sides = 1, Surface = "Metal" })),
      S.Wrap(HOOD, 19.4, 21.8, 0.4, SILVER, { Arc = { -68, 68 }, Sides = 5, Surface = "Metal" }))
    f:Nose()
    f:On("Head", S.Loft(HOOD, "#151338", { Sides = 12, Bias = -20 }))

    f:Wrap("Spine2", -2, 20, 0.3, SILVER, { Arc = { -9, 9 }, Surface = "Metal" })
    f:Wrap("Spine2", 16, 28, { 4.5, 1 }, NIGHT)
    f:Wrap("Spine2", 15, 17.5, { 4.6, 4.2 }, SILVER, METAL)
    f:Badge("Spine2", 19, 0, S.Round(3.4, 6), TIDE, { Location = { 15, 0, 19 }, Surface = "Glow" })
    f:Wrap("Spine1", 5, 8, 0.5, SILVER, METAL)
    f:Wrap("Hips", -11, 6, { 7, 0.6 }, ROBE)
    f:Wrap("Hips", 4, 9.5, 1.4, SILVER, METAL)
    f:Drape("Apron", 60, { 6, 7, 8 }, "#3aa6d8", SILVER, 20)
    f:Drape("Tail", 72, { 13, 21, 27 }, ROBE, SILVER, -18)

    f:Wrap("ForeArm", -23, -2, { 7.5, 0.6 }, ROBE, { Ink = 0.85 })
    f:Wrap("ForeArm", -24, -20.5, { 8, 6.8 }, SILVER, METAL)
    f:On("ForeArm", S.Halo(15, "#48c8ff90", { Location = { 0, 0, -33 }, Bias = 20 }))
    f:Wrap("UpLeg", -45, -2, { 10, 1.5 }, ROBE, { Ink = 0.85 })
    f:Wrap("UpLeg", -45, -41, { 10.3, 9.5 }, SILVER, METAL)
    f:Wrap("Leg", -35, 0, { 10, 5 }, "#35388f", { Ink = 0.85 })
    f:Wrap("Leg", -35, -32, { 10.3, 9.8 }, TIDE, GLOW)
    f:On("Cape", S.Ball(5, "#d6f8ff", { Location = { -26, 0, 22 }, Surface = "Glow" }),
      S.Halo(20, "#38b4ffc0", { Location = { -26, 0, 22 }, bCoating = true }))
  end,
}
