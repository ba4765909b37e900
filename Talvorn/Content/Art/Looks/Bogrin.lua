-- The Bog Ogre: squat, green and tusked, bald as a stone, in a sackcloth kilt with a rope of fishing floats.
local S = require "Art.Shapes"

local SKIN, SACK, ROPE, TUSK, MUD, FLOAT = "#7aa050", "#a08a5a", "#d0b070", "#f2ead0", "#4a3a2a", "#e84a3a"

return {
  Style = "Brute", Glow = "#d8ff6a", Backdrop = { "#a8b86a", "#1e2a1a" },
  Build = {
    Height = 0.98, Shoulders = 27, Hips = 12, HeadSize = 1.1,
    Girth = { Hips = 1.5, Spine1 = 1.85, Spine2 = 1.5, Neck = 1.7, Arm = 1.45, ForeArm = 1.55, Hand = 1.7, UpLeg = 1.35,
      Leg = 1.35, Foot = 1.4 },
  },
  Colors = { Skin = SKIN, Top = SKIN, Belly = "#9ab870", Legs = SKIN, Feet = SKIN },
  Dress = function(f)
    f:Eyes { Iris = "#e8c030", Brow = "#3a4a20", Frown = 2.4 }
    f:Nose("#6a9040")
    f:Mouth("#3a2a1a")
    f:Ears()
    f:On("Head", S.Both(S.Crystal(1.8, 8, TUSK, { Location = { 9, 4, 2 }, Rotation = { -20, 0, -10 }, Sides = 5 })))
    f:Wrap("Head", 24, 25.3, 0.2, "#5a7a3a", { Ink = 0 })
    f:Wrap("Spine2", 10, 13, 1.4, ROPE, { Arc = { -60, 60 } })
    for index, angle in ipairs { -45, -15, 15, 45 } do
      f:Badge("Spine2", 11.5, angle, S.Round(2.4, 8), index % 2 == 0 and FLOAT or "#f2ead0")
    end
    f:Wrap("Hips", -4, 10, 3, SACK)
    f:Drape("Apron", 40, { 12, 13, 12 }, SACK, MUD, 6)
    f:Drape("Tail", 40, { 13, 14, 13 }, SACK, MUD, -8)
    f:Wrap("Hips", 7, 10, 3.4, ROPE)
    f:Wrap("ForeArm", -22, -17, 2, ROPE)
    f:Wrap("Leg", -41, -30, 1.8, MUD)
    f:Wrap("Hand", -14, -8, 0.6, MUD, { Arc = { 120, 240 } })
  end,
}
