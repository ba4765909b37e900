-- The Quarryman: moss green and granite, bald, with a jaw guard.
local S = require "Art.Shapes"

local MOSS, DEEP, GRANITE, LEATHER, ROPE, RUNE = "#6b9a45", "#40583a", "#9b9ca6", "#70492f", "#d9bf86", "#c4ff6b"
local SKIN = "#cf9468"
local STONE, GLOW = { bFaceted = true, Ink = 0.85 }, { Surface = "Glow" }

local function boulder(size, at, bias)
  return S.Ball(size, GRANITE, { Location = at, Rotation = { 20, 15, 10 }, Sides = 6, bFaceted = true, Bias = bias })
end

return {
  Style = "Brute", Glow = RUNE, Backdrop = { "#a9c46a", "#263b2e" },
  -- A war drum slung on his back, skin to the rear.
  Props = {
    Drum = { Socket = "Cape", Shapes = {
      S.Drum(17, 22, LEATHER, { Location = { -30, 0, -14 }, Rotation = { 90, 0, 0 }, Sides = 12 }),
      S.Drum(17.6, 3, ROPE, { Location = { -30, 0, -14 }, Rotation = { 90, 0, 0 }, Sides = 12 }),
      S.Drum(17.6, 3, ROPE, { Location = { -11, 0, -14 }, Rotation = { 90, 0, 0 }, Sides = 12 }),
      S.Drum(15, 0.6, "#e8dcc0", { Location = { -33.2, 0, -14 }, Rotation = { 90, 0, 0 }, Sides = 12, Surface = "Flat" }),
      S.Drum(4, 0.8, RUNE, { Location = { -34, 0, -14 }, Rotation = { 90, 0, 0 }, Sides = 6, Surface = "Glow" }),
    } },
  },
  Build = {
    Height = 1.12, Shoulders = 28, Hips = 11, HeadSize = 0.92,
    Girth = { Hips = 1.2, Spine1 = 1.4, Spine2 = 1.42, Neck = 1.6, Arm = 1.5, ForeArm = 1.5, Hand = 1.65, UpLeg = 1.22,
      Leg = 1.25, Foot = 1.25 },
  },
  Colors = { Skin = SKIN, Top = MOSS, Legs = DEEP, Feet = LEATHER, Hands = GRANITE },
  Dress = function(f)
    f:Eyes { Iris = "#4d7a2c", Brow = "#3c2a20", Frown = 1.8 }
    f:Wrap("Head", 17.5, 25.3, 0.1, DEEP, { Arc = { -9, 9 }, Ink = 0 })
    f:Wrap("Head", -1.6, 7.4, { 4.4, 2 }, "#7d8290", { Arc = { -120, 120 }, bFaceted = true, Surface = "Metal", Ink = 0.85 })
    for _, angle in ipairs { 10, 32 } do
      f:Badge("Head", 3.4, angle, { -0.6, -2.6, 0.6, -2.6, 0.6, 2.6, -0.6, 2.6 }, "#2a2836", { Surface = "Flat" })
    end
    f:Ears()

    f:Wrap("Spine2", 6, 27.5, 0.2, SKIN, { Arc = { -30, 30 } })
    f:Wrap("Spine2", -4, 27.5, 0.8, LEATHER, { Arc = { 28, 44 } })
    f:Wrap("Spine2", -4, 27.5, 0.8, LEATHER, { Arc = { -44, -28 } })
    f:Badge("Spine2", 12, 36, S.Round(3.4, 6), GRANITE, { Surface = "Metal" })
    f:Wrap("Spine1", 0, 12, 1.2, LEATHER)
    f:Wrap("Hips", 3, 10, 2.4, ROPE)
    f:Badge("Hips", 6, 0, S.Round(8.5, 6), GRANITE, STONE)
    f:Badge("Hips", 6, 0, S.Round(3.6, 3), RUNE, GLOW)
    f:Drape("Apron", 36, { 11, 12, 10 }, MOSS, ROPE, 6)

    f:Wrap("Arm", -22, -18.5, 0.3, DEEP, { Ink = 0 })
    f:On("Arm", boulder({ 14, 13, 12 }, { 0, 3, 3 }, 12), boulder({ 8, 7, 7 }, { -3, 5, 14 }, 10),
      S.Ball({ 7, 6, 3 }, MOSS, { Location = { 4, 7, 12 }, Sides = 6, Bias = 16, Ink = 0.5 }))
    f:Wrap("ForeArm", -27, -8, { 5, 3 }, GRANITE, STONE)
    f:Wrap("ForeArm", -19, -17, 4.4, RUNE, GLOW)
    f:Wrap("ForeArm", -9, -4.5, 1.6, ROPE)
    f:Wrap("Hand", -21, -13, 1, "#7d8290", STONE)
    f:Wrap("Leg", -41, -18, { 2.4, 1 }, LEATHER)
    f:Wrap("Leg", -22, -16, 2, ROPE)
    f:On("Leg", boulder({ 7, 9, 9.5 }, { 5, 0, -2 }, 5))
  end,
}
