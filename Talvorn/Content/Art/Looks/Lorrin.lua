-- The Lantern Monk: tall and spare, shaven-headed under a glowing mark, a long white beard, saffron robes and a lantern.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local SAFFRON, RUST, WHITE, BRASS, FLAME = "#f0a030", "#a8501e", "#f2efe6", "#c8a050", "#ffe58a"
local GLOW = { Surface = "Glow" }

return {
  Style = "Caster", Glow = FLAME, Backdrop = { "#ffd27a", "#4a2410" },
  Props = {
    Lantern = { Socket = "LeftPalm", Shapes = {
      S.Drum(0.6, 14, BRASS, { Location = { 0, 0, -14 }, Sides = 4, Surface = "Metal" }),
      S.Drum(5, 9, "#fff2b0", { Location = { 0, 0, -24 }, Sides = 6, Surface = "Glow" }),
      S.Drum(6, 1.4, BRASS, { Location = { 0, 0, -25 }, Sides = 6, Surface = "Metal" }),
      S.Crystal(6, 6, BRASS, { Location = { 0, 0, -15.5 }, Sides = 6, Surface = "Metal" }),
      S.Halo(16, "#ffd86a90", { Location = { 0, 0, -20 } }),
    } },
  },
  Build = {
    Height = 1.08, Shoulders = 18, Hips = 9, HeadSize = 1.04, Bias = { Hips = 14, Leg = -9, Foot = -16 },
    Girth = { Spine1 = 0.9, Spine2 = 0.95, Arm = 0.8, ForeArm = 0.8, Hand = 0.9, UpLeg = 0.9, Leg = 0.85 },
  },
  Colors = { Skin = "#c48a64", Top = SAFFRON, Belly = RUST, Arms = SAFFRON, Legs = RUST, Feet = "#6a3a1e" },
  Dress = function(f)
    f:Eyes { Iris = "#6a4a2a", Brow = WHITE, Frown = 0.6 }
    f:Nose()
    f:Ears()
    O.Beard(f, WHITE, 26)
    f:Badge("Head", 19, 0, { 0, -3, 1.6, 0, 0, 3, -1.6, 0 }, FLAME, GLOW)
    f:Wrap("Head", 21, 22.2, 0.2, FLAME, { Arc = { -40, 40 }, Surface = "Glow" })
    f:Wrap("Spine2", -4, 27.5, 0.8, SAFFRON)
    f:Wrap("Spine2", -4, 27.5, 1.4, RUST, { Arc = { 20, 60 } })
    f:On("Spine2", S.Loft({ { -4, 0 }, { 0, 11, 14 }, { 26, 11, 13 }, { 29, 0 } }, RUST,
      { Arc = { 300, 360 }, Sides = 3, bOneSided = false, Bias = 4 }))
    for index = 0, 6 do
      f:Badge("Spine2", 25 - index * 1.6, -20 + index * 6.5, S.Round(1.4, 6), "#5a2a14", { Surface = "Metal" })
    end
    O.Robe(f, SAFFRON, RUST, 70)
    f:Wrap("ForeArm", -24, -2, { 6, 0.6 }, SAFFRON, { Ink = 0.85 })
    f:Wrap("ForeArm", -25, -21.5, { 6.4, 5.4 }, RUST)
    f:Wrap("Leg", -35, 0, { 9, 5 }, SAFFRON, { Ink = 0.85 })
  end,
}
