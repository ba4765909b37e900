-- The Bone Regent: tall and gaunt, a skull for a face under a crown of thorns, in a tattered robe of grave green.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local BONE, ROBE, MOSS, GRAVE, GOLD = "#e4dcc4", "#23332c", "#3e5a44", "#7dff9c", "#b89a4a"

return {
  Style = "Caster", Glow = GRAVE, Backdrop = { "#6fae7e", "#0e1a18" },
  Build = {
    Height = 1.14, Shoulders = 19, Hips = 8, HeadSize = 1.0, Bias = { Hips = 14, Leg = -9, Foot = -16 },
    Girth = { Hips = 0.8, Spine1 = 0.7, Spine2 = 0.9, Neck = 0.8, Arm = 0.62, ForeArm = 0.6, Hand = 0.9, UpLeg = 0.8,
      Leg = 0.7, Foot = 0.8 },
  },
  Colors = { Skin = "#b9b8a4", Top = ROBE, Belly = MOSS, Arms = ROBE, Legs = ROBE, Feet = BONE, Hands = BONE },
  Dress = function(f)
    O.Mask(f, "Skull", BONE, GRAVE)
    O.Crown(f, GOLD, 7, 11)
    f:Wrap("Head", 3, 20, { 1.6, 0.8 }, ROBE, { Arc = { 80, 280 } })
    f:On("Hair", S.Loft({ { -40, 2, 10, -4 }, { -20, 5, 12, -6 }, { 2, 5, 10 }, { 7, 0 } }, "#9aa296", { Bias = -14 }))
    O.Mantle(f, "#17221e", MOSS)
    f:Badge("Spine2", 14, 0, S.Round(6, 4, 2.4), GRAVE, { Surface = "Glow" })
    f:Wrap("Spine2", -2, 22, 0.4, BONE, { Arc = { -12, 12 } })
    for z = 4, 18, 7 do f:Wrap("Spine2", z, z + 1.6, 0.9, BONE, { Arc = { -50, 50 } }) end
    O.Robe(f, ROBE, MOSS, 66)
    O.Cape(f, "#1a2622", MOSS, 118, 1.1)
    f:Wrap("ForeArm", -24, -2, { 7, 0.6 }, ROBE, { Ink = 0.85 })
    f:Wrap("ForeArm", -25, -21.5, { 7.4, 6.4 }, GOLD, { Surface = "Metal" })
    f:On("ForeArm", S.Halo(14, "#5dff8a90", { Location = { 0, 0, -33 }, Bias = 20 }))
    f:Wrap("Leg", -35, 0, { 9, 5 }, "#1c2a25", { Ink = 0.85 })
  end,
}
