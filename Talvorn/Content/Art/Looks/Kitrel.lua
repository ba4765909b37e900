-- The Alley Cat: a lithe acrobat with cat ears and a striped tail, a short jacket and a mask of black fur round the eyes.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local TAWNY, STRIPE, JACKET, CREAM, PINK = "#e8a050", "#4a2e22", "#c8345a", "#f6e6cc", "#ff9ab0"

return {
  Style = "Dancer", Glow = "#ffe05a", Backdrop = { "#f0c070", "#3a1a30" },
  Build = {
    bWoman = true, Height = 0.94, Shoulders = 15, Hips = 8.5, HeadSize = 1.16,
    Girth = { Spine2 = 0.9, Spine1 = 0.86, Arm = 0.68, ForeArm = 0.7, Hand = 0.78, UpLeg = 0.98, Leg = 0.86, Foot = 0.86 },
  },
  Colors = { Skin = TAWNY, Top = JACKET, Belly = CREAM, Legs = "#2e2438", Feet = STRIPE, Hands = CREAM },
  Dress = function(f)
    f:Badge("Head", 12.6, 27, { -5, -1.8, -5, 2.6, 0, 3.6, 6, 5, 4.6, -1.8, 0.4, -3.6 }, STRIPE)
    f:Eyes { Iris = "#8ad83a" }
    f:Mouth("#a04a4a")
    f:Nose(PINK)
    f:Wrap("Head", 17, 25.3, 1, STRIPE)
    f:Wrap("Head", 6, 17, 0.9, STRIPE, { Arc = { 90, 270 } })
    O.Ears(f, "Cat", TAWNY, PINK)
    for z = 17.5, 23, 2.7 do f:Wrap("Head", z, z + 1, 1.2, TAWNY, { Arc = { -30, 30 } }) end
    f:Wrap("Spine2", 6, 27.5, 0.9, JACKET, { Arc = { 34, 326 } })
    f:Wrap("Spine2", 22, 28, 1.6, CREAM)
    f:Wrap("Spine1", -2, 12, 0.3, CREAM, { Arc = { -40, 40 } })
    O.Belt(f, STRIPE, "#e0c040")
    f:Wrap("Arm", -10, 6.5, 0.9, JACKET)
    f:Wrap("ForeArm", -27, -22, 1.4, CREAM)
    O.Tail(f, TAWNY, STRIPE)
    for z = -60, -10, 12 do f:On("Tail", S.Ball({ 5, 5, 1.6 }, STRIPE, { Location = { 0, 0, z }, Sides = 6, Bias = -19 })) end
    f:Wrap("UpLeg", -30, -26, 1, STRIPE)
    f:Wrap("Leg", -41, -18, { 1.4, 0.6 }, STRIPE)
  end,
}
