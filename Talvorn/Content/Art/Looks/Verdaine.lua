-- The Antlered Druid: bark for armour, moss for a mantle, antlers in flower, and a robe of fallen leaves.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local BARK, MOSS, LEAF, BLOOM, ANTLER, SAP = "#6e4a30", "#5a7a34", "#8aa83a", "#ff8ab4", "#dcc8a0", "#a8ff6a"
local GLOW = { Surface = "Glow" }

return {
  Style = "Caster", Glow = SAP, Backdrop = { "#b8d86a", "#1e3018" },
  Build = {
    bWoman = true, Height = 1.06, Shoulders = 17, Hips = 9, HeadSize = 1.06, Bias = { Hips = 14, Leg = -9, Foot = -16 },
    Girth = { Spine2 = 0.98, Arm = 0.78, ForeArm = 0.8, Hand = 0.82, UpLeg = 0.95, Leg = 0.85 },
  },
  Colors = { Skin = "#9cb878", Top = BARK, Legs = MOSS, Feet = BARK, Arms = "#9cb878", Hands = "#9cb878" },
  Dress = function(f)
    f:Eyes { Iris = SAP, Brow = MOSS, bGlowing = true, Frown = 0.4 }
    f:Mouth("#5a4a2a")
    f:Nose()
    O.Hair(f, "Long", MOSS, LEAF)
    for _, side in ipairs { -1, 1 } do
      f:On("Head", S.Crystal(2.4, 30, ANTLER, { Location = { -2, 6 * side, 22 }, Rotation = { 10, 0, 34 * side }, Sides = 5 }),
        S.Crystal(1.6, 14, ANTLER, { Location = { -2, 12 * side, 33 }, Rotation = { -10, 0, -10 * side }, Sides = 4 }),
        S.Crystal(1.6, 12, ANTLER, { Location = { -3, 15 * side, 28 }, Rotation = { 20, 0, 70 * side }, Sides = 4 }),
        S.Ball(2.6, BLOOM, { Location = { 0, 9 * side, 28 }, Sides = 6 }))
    end
    O.Mantle(f, MOSS, LEAF)
    f:Wrap("Spine2", -2, 26, 1, BARK, { bFaceted = true })
    for z = 2, 20, 6 do f:Wrap("Spine2", z, z + 1.2, 1.3, "#4a3020", { Arc = { -60, 40 }, bFaceted = true }) end
    f:Badge("Spine2", 14, 0, S.Round(4, 6, 1.6), SAP, GLOW)
    O.Robe(f, "#5e7a2e", LEAF, 62)
    f:Wrap("ForeArm", -26, -10, { 2, 1 }, BARK, { bFaceted = true })
    f:On("ForeArm", S.Fin({ -2, -6, -10, -3, -16, 6, -24, 10, -18, 0, -12, -8 }, LEAF, { Bias = -6, Ink = 0.5 }))
    f:Wrap("Leg", -35, 0, { 9, 5 }, "#4e6a26", { Ink = 0.85 })
  end,
}
