-- The Hedge Witch: small and round-cheeked, a wide pointed hat, plum skirts and an orange scarf.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local PLUM, DUSK, ORANGE, STRAW, SPARK = "#7d3c8c", "#3b1f4f", "#ff8f3a", "#f2d36b", "#ffd26b"

return {
  Style = "Caster", Glow = SPARK, Backdrop = { "#ffb45c", "#3b1f4f" },
  Build = {
    bWoman = true, Height = 0.9, Shoulders = 15, Hips = 9, HeadSize = 1.24, Bias = { Hips = 14, Leg = -9, Foot = -16 },
    Girth = { Hips = 1.1, Spine1 = 1.05, Spine2 = 1.0, Arm = 0.74, ForeArm = 0.76, Hand = 0.8, UpLeg = 0.95, Leg = 0.85 },
  },
  Colors = { Skin = "#f7cdae", Top = PLUM, Legs = DUSK, Feet = DUSK, Arms = PLUM, Hands = "#f7cdae" },
  Dress = function(f)
    f:Eyes { Iris = "#8a4fb0", Brow = STRAW }
    f:Mouth("#d45a6a")
    f:Nose()
    O.Hair(f, "Braid", STRAW, "#d9a84a")
    f:On("Head", S.Drum(19, 1.4, DUSK, { Location = { 0, 0, 19 }, Sides = 16 }),
      S.Loft({ { 0, 11.5 }, { 5, 10 }, { 16, 6, 6, -2 }, { 28, 2.6, 2.6, -8 }, { 36, 0, 0, -15 } }, DUSK,
        { Location = { 0, 0, 20 }, Sides = 12, TopColor = PLUM }),
      S.Wrap({ { 0, 11.5 }, { 5, 10 } }, 0.5, 3.5, 0.6, ORANGE, { Location = { 0, 0, 20 }, Sides = 12 }))
    f:Wrap("Neck", -3, 5, 1.6, ORANGE)
    f:On("Cape", S.Fin({ 2, 6, -6, 0, -10, -22, -4, -28, -2, -6 }, ORANGE, { Bias = -12 }))
    O.Top(f, "Tunic", PLUM, ORANGE)
    f:Badge("Spine2", 12, 0, S.Round(4, 5, 1.8), SPARK, { Surface = "Glow" })
    O.Robe(f, DUSK, ORANGE, 52)
    f:Wrap("ForeArm", -24, -2, { 5, 0.6 }, PLUM, { Ink = 0.85 })
    f:Wrap("ForeArm", -25, -21.5, { 5.4, 4.6 }, ORANGE)
    f:On("ForeArm", S.Halo(12, "#ffc04a90", { Location = { 0, 0, -33 }, Bias = 20 }))
  end,
}
