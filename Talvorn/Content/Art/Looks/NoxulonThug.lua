-- The Noxulon Drone: a chitin-plated soldier of the swarm, four glowing eyes and a pair of feelers.
local S = require "Art.Shapes"

local CHITIN, UNDER, VEIN, EYE = "#5a3a7a", "#9a7aa8", "#2a1a3a", "#aaff3a"
local SHELL, GLOW = { Surface = "Metal", bFaceted = true }, { Surface = "Glow" }

return {
  Style = "Dancer", Glow = EYE, Backdrop = { "#9ad85a", "#1a0e2a" },
  Build = {
    Height = 1.0, Shoulders = 18, Hips = 8, HeadSize = 0.9,
    Girth = { Hips = 0.8, Spine1 = 0.7, Spine2 = 1.0, Neck = 0.7, Arm = 0.7, ForeArm = 0.75, Hand = 0.8, UpLeg = 0.85, Leg = 0.75 },
  },
  Colors = { Skin = UNDER, Top = CHITIN, Legs = CHITIN, Feet = VEIN, Hands = VEIN },
  Dress = function(f)
    for _, at in ipairs { { 12.5, 18 }, { 10, 34 } } do f:Badge("Head", at[1], at[2], S.Round(1.8, 6), EYE, GLOW) end
    f:Wrap("Head", 14, 25.3, 1.4, CHITIN, SHELL)
    f:Wrap("Head", -1.6, 6, { 3, 1 }, CHITIN, { Arc = { -80, 80 }, Surface = "Metal", bFaceted = true })
    f:On("Head", S.Both(S.Crystal(1, 24, VEIN, { Location = { 4, 4, 24 }, Rotation = { -30, 0, 20 }, Sides = 4 })),
      S.Crystal(5, 16, CHITIN, { Location = { -6, 0, 20 }, Rotation = { 60, 0, 0 }, Surface = "Metal", bFaceted = true }))
    for z = -4, 24, 7 do f:Wrap("Spine2", z, z + 5, 1.2, CHITIN, SHELL) end
    f:Wrap("Spine1", 0, 18, 1, CHITIN, SHELL)
    f:On("Spine2", S.Both(S.Crystal(3, 18, CHITIN, { Location = { -10, 8, 18 }, Rotation = { 50, 0, 30 }, Surface = "Metal" })))
    f:Wrap("ForeArm", -27, -4, { 2.4, 1 }, CHITIN, SHELL)
    f:On("ForeArm", S.Crystal(2, 14, VEIN, { Location = { -3, 0, -27 }, Rotation = { 180, 0, 0 } }))
    f:Wrap("Leg", -41, -4, { 2, 1 }, CHITIN, SHELL)
    f:Wrap("UpLeg", -40, 2, 1, CHITIN, SHELL)
  end,
}
