-- The Umbral Colossus: a hulk of night-black stone held together by violet light, faceless but for two burning eyes.
local S = require "Art.Shapes"

local BASALT, SLATE, CRACK, SHARD = "#2e2c3e", "#4a4760", "#c77dff", "#8a5cd8"
local STONE, GLOW = { bFaceted = true, Ink = 0.85 }, { Surface = "Glow" }

return {
  Style = "Brute", Glow = CRACK, Backdrop = { "#9a6ad8", "#100c20" },
  Build = {
    Height = 1.1, Shoulders = 27, Hips = 10.5, HeadSize = 0.8,
    Girth = { Hips = 1.15, Spine1 = 1.3, Spine2 = 1.55, Neck = 1.5, Arm = 1.55, ForeArm = 1.7, Hand = 1.8, UpLeg = 1.15,
      Leg = 1.25, Foot = 1.3 },
  },
  Colors = { Skin = SLATE, Top = BASALT, Legs = BASALT, Feet = SLATE, Hands = SLATE },
  Dress = function(f)
    f:Eyes { Iris = CRACK, bGlowing = true, Frown = 2.4 }
    f:Wrap("Head", 4, 25.3, 1, BASALT, { Arc = { 45, 315 }, bFaceted = true })
    f:On("Head", S.Crystal(4, 12, SHARD, { Location = { -4, 0, 24 }, Rotation = { 30, 0, 0 }, Surface = "Metal" }))
    f:Wrap("Spine2", 4, 28, 1.2, BASALT, STONE)
    for _, angle in ipairs { -20, 10, 35 } do
      f:Wrap("Spine2", 6, 24, 1.5, CRACK, { Arc = { angle, angle + 3 }, Surface = "Glow" })
    end
    f:Badge("Spine2", 15, 0, S.Round(5, 5, 2.2), CRACK, GLOW)
    f:On("Spine2", S.Halo(20, "#b070ff60", { Location = { 16, 0, 15 } }))
    f:Wrap("Hips", 2, 10, 2, BASALT, STONE)
    f:On("Arm", S.Crystal(5, 22, SHARD, { Location = { 0, 6, 6 }, Rotation = { 0, 0, 30 }, TopColor = "#e0c0ff", Surface = "Metal", Bias = 14 }),
      S.Crystal(3.6, 14, SHARD, { Location = { -5, 8, 0 }, Rotation = { 24, 0, 66 }, Surface = "Metal", Bias = 14 }))
    f:Wrap("ForeArm", -27, -5, { 4, 2 }, BASALT, STONE)
    f:Wrap("ForeArm", -16, -14, 4.6, CRACK, GLOW)
    f:Wrap("Hand", -14, 2, 1, BASALT, STONE)
    f:Wrap("Leg", -41, -10, { 3, 1.4 }, BASALT, STONE)
    f:Wrap("Leg", -24, -22, 3.4, CRACK, GLOW)
  end,
}
