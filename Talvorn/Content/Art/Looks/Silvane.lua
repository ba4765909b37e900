-- The Thornwood Ranger: slight and long-limbed, pointed ears, long hair the colour of birch, and a cape of leaves.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local LEAF, FERN, BARK, BIRCH, SAP = "#4f9a4a", "#2c5a3a", "#6a4a32", "#efe6c8", "#b6ff7a"

return {
  Style = "Dancer", Glow = SAP, Backdrop = { "#9fd27a", "#18331f" },
  Build = {
    bWoman = true, Height = 1.04, Shoulders = 15, Hips = 8,
    Girth = { Spine2 = 0.9, Spine1 = 0.9, Arm = 0.66, ForeArm = 0.68, Hand = 0.74, UpLeg = 0.9, Leg = 0.8, Foot = 0.78 },
  },
  Colors = { Skin = "#f1d2b4", Top = FERN, Legs = FERN, Shins = BARK, Feet = BARK, Hands = "#f1d2b4" },
  Dress = function(f)
    f:Eyes { Iris = "#3fb04a", Brow = "#c9bd96" }
    f:Mouth("#b45a5a")
    f:Nose()
    O.Hair(f, "Long", BIRCH, "#c9bd96")
    O.Ears(f, "Pointed", "#f1d2b4")
    f:Wrap("Head", 18.5, 20.5, 1.6, LEAF)
    f:On("Head", S.Both(S.Fin({ 0, 0, 6, 4, 10, 0, 6, -3 }, LEAF, { Location = { -2, 10.6, 19 }, Rotation = { 0, -60, 0 } })))
    O.Top(f, "Vest", LEAF, BARK)
    f:Wrap("Spine2", 8, 27.5, 0.4, FERN, { Arc = { -28, 28 } })
    f:Wrap("Spine2", -4, 27.5, 1.1, BARK, { Arc = { 40, 52 } })
    O.Belt(f, BARK, "#c9a04a")
    f:Drape("Apron", 30, { 7, 8, 4 }, LEAF, FERN, 8)
    for index, angle in ipairs { -30, -10, 10, 30 } do
      f:On("Cape", S.Fin({ 0, 0, -8, -20, -4, -52 - index * 4, 4, -24 }, index % 2 == 0 and LEAF or FERN,
        { Location = { -2, angle * 0.4, 0 }, Rotation = { angle, -90, 0 }, Bias = -16 - index }))
    end
    O.Bracers(f, BARK)
    f:Wrap("Hand", -6, 1, 0.3, BARK)
    O.Boots(f, BARK)
    f:Wrap("Leg", -20, -16, { 2.4, 3 }, LEAF)
  end,
}
