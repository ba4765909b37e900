-- The Viper of the Dunes: a hooded assassin in emerald scales, masked to the eyes, with a long tail.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local EMERALD, JADE, SAND, GOLD, VENOM = "#1f8f62", "#0f4a3a", "#d8b878", "#e0b03a", "#d8ff4a"
local METAL = { Surface = "Metal" }

return {
  Style = "Dancer", Glow = VENOM, Backdrop = { "#e6c266", "#0f2e2a" },
  Build = {
    Height = 1.0, Shoulders = 17, Hips = 8.5,
    Girth = { Spine1 = 0.84, Spine2 = 0.9, Neck = 0.9, Arm = 0.78, ForeArm = 0.8, Hand = 0.86, UpLeg = 0.92, Leg = 0.86 },
  },
  Colors = { Skin = "#5e9a6a", Top = EMERALD, Belly = SAND, Legs = JADE, Feet = GOLD, Hands = JADE },
  Dress = function(f)
    f:Eyes { Iris = VENOM, Brow = JADE, bGlowing = true, Frown = 2 }
    O.Hood(f, JADE, GOLD)
    O.Mask(f, "Veil", SAND)
    f:Badge("Head", 19.5, 0, { 0, -3, 3, 1, 0, 4, -3, 1 }, GOLD, METAL)
    for z = -2, 24, 5.2 do
      f:Wrap("Spine2", z, z + 2.6, 0.5, z % 2 < 1 and EMERALD or "#2aa876", { Arc = { 40, 320 }, bFaceted = true })
    end
    f:Wrap("Spine2", -2, 26, 0.6, SAND, { Arc = { -36, 36 } })
    f:Wrap("Spine2", 22, 28, 1.8, GOLD, METAL)
    O.Belt(f, GOLD, VENOM)
    f:Drape("Apron", 34, { 6, 6.5, 2 }, SAND, GOLD, 8)
    O.Tail(f, EMERALD, JADE)
    f:Wrap("Arm", -20, 6.5, 0.6, JADE)
    O.Bracers(f, GOLD, METAL)
    f:On("ForeArm", S.Crystal(1.8, 16, "#dfe6f0", { Location = { -3, 0, -27 }, Rotation = { 180, 0, 0 }, Surface = "Metal" }))
    f:Wrap("Leg", -41, -8, { 1.2, 0.6 }, EMERALD, { bFaceted = true })
    f:Wrap("Leg", -10, -7, 1.6, GOLD, METAL)
  end,
}
