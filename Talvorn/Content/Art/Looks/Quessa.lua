-- The Forge Queen: a copper bob under welding goggles, a leather apron, and one great riveted gauntlet.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local COPPER, LEATHER, STEEL, SOOT, SPARK, TEAL = "#d8703a", "#7a4a2a", "#9aa6b4", "#3a3440", "#ffcf5a", "#3ab0a0"
local METAL, GLOW = { Surface = "Metal" }, { Surface = "Glow" }

return {
  Style = "Boxer", Glow = SPARK, Backdrop = { "#f0a040", "#2a2030" },
  Build = {
    bWoman = true, Height = 1.0, Shoulders = 18, Hips = 9,
    Girth = { Spine2 = 1.02, Spine1 = 1.0, Arm = 0.9, ForeArm = 0.9, Hand = 1.0, UpLeg = 1.02, Leg = 0.95 },
  },
  Colors = { Skin = "#e6b08c", Top = TEAL, Legs = SOOT, Feet = LEATHER, Hands = LEATHER },
  Dress = function(f)
    f:Eyes { Iris = TEAL, Brow = COPPER, Frown = 1.2 }
    f:Mouth("#b04a3a")
    f:Nose()
    f:Wrap("Head", 14, 25.3, 1.6, COPPER)
    f:Wrap("Head", 2, 16, { 3, 1.6 }, COPPER, { Arc = { 70, 290 } })
    f:Wrap("Head", 17, 19.5, 2, LEATHER)
    for _, y in ipairs { -4.8, 4.8 } do
      f:On("Head", S.Drum(3.4, 3.4, STEEL, { Location = { 9, y, 19.5 }, Rotation = { -70, 0, 0 }, Surface = "Metal", Sides = 10 }),
        S.Plate(S.Round(2.6, 10), "#4ad8ff", { Location = { 12.4, y, 20.8 }, Rotation = { 0, -20, 0 }, Surface = "Glow",
          bCoating = true }))
    end
    O.Top(f, "Tunic", TEAL, LEATHER)
    f:Wrap("Spine2", -4, 22, 1.2, LEATHER, { Arc = { -50, 50 } })
    f:Wrap("Spine1", -2, 20, 1.2, LEATHER, { Arc = { -55, 55 } })
    f:Drape("Apron", 46, { 9, 10, 10 }, LEATHER, SOOT, 10)
    O.Belt(f, SOOT, STEEL)
    f:On("Hips", S.Both(S.Box(6, 4, 12, STEEL, { Location = { -1, 17, -2 }, Surface = "Metal" })))
    f:Pauldron("RightArm", 12, STEEL, COPPER)
    f:Wrap("RightForeArm", -27, 0, { 6, 4 }, STEEL, METAL)
    f:Wrap("RightForeArm", -22, -18, 6.6, COPPER, METAL)
    f:Wrap("RightForeArm", -10, -8, 5, SPARK, GLOW)
    f:Wrap("RightHand", -14, 2, 2.4, STEEL, METAL)
    f:Wrap("LeftForeArm", -27, -12, 0.8, LEATHER)
    O.Boots(f, LEATHER)
  end,
}
