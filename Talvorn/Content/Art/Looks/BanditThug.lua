-- The Cutpurse: wiry, in rust and brown, with a scarf over his face.
local S = require "Art.Shapes"

local RUST, BROWN, SHIRT, HAIR, BRASS = "#cb5a2e", "#6d4a36", "#d8c6a2", "#2f2430", "#c9a04a"

return {
  Style = "Boxer", Glow = "#ffae5c", Backdrop = { "#d08a52", "#3a2226" },
  -- A long knife in his fist, blade forward. It flies when he throws it.
  Props = {
    Dagger = { Socket = "RightPalm", Shapes = {
      S.Drum(2.2, 11, BROWN, { Location = { 0, 0, -5 }, Sides = 6 }),
      S.Box(3, 9, 2.4, BRASS, { Location = { 0, 0, 6.5 }, Surface = "Metal" }),
      S.Crystal(2.6, 30, "#dfe6f0", { Location = { 0, 0, 7 }, Rotation = { 0, 0, 0 }, Surface = "Metal" }),
    } },
  },
  Build = {
    Height = 0.96, Shoulders = 18,
    Girth = { Hips = 0.88, Spine1 = 0.88, Spine2 = 0.88, Arm = 0.8, ForeArm = 0.85, Hand = 0.92, UpLeg = 0.9, Leg = 0.88 },
  },
  Colors = { Skin = "#dca57c", Top = SHIRT, Legs = "#54464f", Feet = BROWN },
  Dress = function(f)
    f:Eyes { Iris = "#5b3a22", Brow = HAIR, Frown = 1.7 }
    f:Wrap("Head", 8, 19, 0.6, HAIR, { Arc = { 80, 280 } })
    f:Wrap("Head", 18.5, 25.3, 0.8, HAIR)
    f:Wrap("Head", -1.6, 9.4, { 2, 1.2 }, RUST)
    for index, at in ipairs { { 7, 2, 21 }, { 2, -4, 23 }, { 0, 5, 23 }, { -5, 0, 22 }, { -8, 4, 18 } } do
      f:On("Head", S.Crystal(4.2, 12, HAIR, { Location = at, Rotation = { index * 24 - 62, 0, at[2] * 4 }, Ink = 0.5 }))
    end
    f:On("Cape", S.Fin({ 2, 8, -10, 3, -20, -14, -17, -30, -11, -14, -8, -24, -3, -6 }, RUST))

    f:Wrap("Spine2", -4, 27.5, 0.8, BROWN, { Arc = { 24, 336 } })
    f:Wrap("Spine2", 23, 29.5, 2.2, RUST)
    f:Wrap("Spine1", -2, 20, 0.8, BROWN, { Arc = { 36, 324 } })
    f:Wrap("Hips", 2, 9.5, 1.4, RUST)
    f:Badge("Hips", 6, 0, S.Round(3.4, 4), BRASS, { Surface = "Metal" })
    f:On("Hips", S.Both(S.Ball({ 5, 4, 6.5 }, "#b08850", { Location = { -3, 16, -3 }, Sides = 6 })))
    f:Wrap("Arm", -11, 6.5, 0.8, SHIRT)
    f:Wrap("ForeArm", -27, -11, 0.6, SHIRT)
    f:Wrap("ForeArm", -20, -17, 1, BROWN)
    f:Wrap("Hand", -9, 1, 0.3, BROWN)
    f:Wrap("UpLeg", -38, -27, 0.3, "#8a6a4c", { Arc = { 0, 70 } })
    f:Wrap("Leg", -41, -14, 0.8, BROWN)
    f:Wrap("Leg", -18, -10, { 1.2, 2.6 }, "#966a48")
  end,
}
