-- The Scrap Goblin: tiny, big-eared and grinning, with a tinkerer's headlamp and a sputtering rocket pack.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local SKIN, OVERALL, RUST, TIN, FLAME, LAMP = "#8ac85a", "#3a6ac8", "#b8602a", "#a8acb8", "#ff9a3a", "#fff27a"
local METAL = { Surface = "Metal" }

return {
  Style = "Dancer", Glow = FLAME, Backdrop = { "#ffc85a", "#1e2a48" },
  Build = {
    Height = 0.84, Shoulders = 16, Hips = 8.5, HeadSize = 1.38,
    Girth = { Hips = 1.0, Spine1 = 1.0, Spine2 = 0.98, Arm = 0.8, ForeArm = 0.85, Hand = 1.05, UpLeg = 0.9, Leg = 0.85,
      Foot = 1.15 },
  },
  Colors = { Skin = SKIN, Top = OVERALL, Legs = OVERALL, Feet = RUST, Hands = SKIN },
  Dress = function(f)
    f:Eyes { Iris = "#d83a3a", Brow = "#3a5a2a", Frown = 1.4 }
    f:Mouth("#2a3a1a")
    f:Nose("#6aa840")
    f:On("Head", S.Both(S.Crystal(3.4, 16, SKIN, { Location = { 0, 9.5, 14 }, Rotation = { 10, 0, 84 }, Sides = 4, Ink = 0.6 })))
    f:Wrap("Head", 17, 20, 1.6, RUST)
    f:On("Head", S.Drum(3, 3, TIN, { Location = { 10, 0, 19 }, Rotation = { -90, 0, 0 }, Surface = "Metal", Sides = 10 }),
      S.Plate(S.Round(2.4, 10), LAMP, { Location = { 13.2, 0, 19 }, Surface = "Glow", bCoating = true }))
    f:Wrap("Spine2", -4, 20, 0.8, OVERALL)
    f:Wrap("Spine2", -4, 27.5, 1, OVERALL, { Arc = { 30, 46 } })
    f:Wrap("Spine2", -4, 27.5, 1, OVERALL, { Arc = { -46, -30 } })
    f:Badge("Spine2", 12, 0, { -4, -3, 4, -3, 4, 3, -4, 3 }, RUST, METAL)
    for _, y in ipairs { -7, 7 } do
      f:On("Spine2", S.Drum(4.4, 20, TIN, { Location = { -18, y, 4 }, Surface = "Metal", Sides = 8 }),
        S.Crystal(4.4, 8, RUST, { Location = { -18, y, 24 }, Surface = "Metal", Sides = 8 }),
        S.Crystal(3.4, 12, FLAME, { Location = { -18, y, 5 }, Rotation = { 180, 0, 0 }, Surface = "Glow", Sides = 6 }))
    end
    O.Belt(f, RUST, TIN)
    O.Gloves(f, RUST)
    f:Wrap("Leg", -41, -30, 1, RUST)
  end,
}
