-- The Clockwork Duelist: a navy frock coat with brass buttons, round goggles and a swept topknot.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local NAVY, BRASS, CREAM, HAIR, LENS = "#27386a", "#d6a644", "#efe2c6", "#c2442e", "#7fe3ff"
local METAL = { Surface = "Metal" }

return {
  Style = "Boxer", Glow = LENS, Backdrop = { "#e0b35a", "#1f2746" },
  Build = {
    Height = 1.02, Shoulders = 19, Hips = 9,
    Girth = { Spine1 = 0.92, Spine2 = 0.98, Arm = 0.9, ForeArm = 0.92, UpLeg = 0.95, Leg = 0.92 },
  },
  Colors = { Skin = "#e9bd98", Top = NAVY, Legs = CREAM, Shins = "#3a2a22", Feet = "#3a2a22", Arms = NAVY, Hands = BRASS },
  Dress = function(f)
    f:Eyes { Iris = "#2f6f9e", Brow = HAIR, Frown = 1.2 }
    f:Mouth()
    f:Nose()
    O.Hair(f, "Topknot", HAIR, BRASS)
    f:Wrap("Head", 13, 15.4, 0.6, "#3a2a22", { Arc = { 40, 320 } })
    for _, y in ipairs { -4.6, 4.6 } do
      f:On("Head", S.Drum(3.2, 2.6, BRASS, { Location = { 10.4, y, 12 }, Rotation = { -90, 0, 0 }, Surface = "Metal", Sides = 10 }),
        S.Plate(S.Round(2.5, 10), LENS, { Location = { 13.1, y, 12 }, Rotation = { 0, 0, 0 }, Surface = "Glow", bCoating = true }))
    end
    O.Top(f, "Tunic", NAVY, BRASS)
    f:Wrap("Spine2", -4, 27.5, 1, CREAM, { Arc = { -10, 10 } })
    for z = 2, 20, 6 do f:Badge("Spine2", z, 14, S.Round(1.3, 6), BRASS, METAL) end
    f:Drape("Tail", 58, { 10, 13, 16 }, NAVY, BRASS, -18)
    O.Belt(f, "#3a2a22", BRASS)
    f:Pauldron("Arm", 9, BRASS, NAVY)
    f:Wrap("ForeArm", -27, -21, { 2.6, 3.2 }, CREAM)
    f:On("ForeArm", S.Both(S.Drum(3.4, 1.6, BRASS, { Location = { -2, 0, -14 }, Rotation = { 0, 0, 90 }, Sides = 12, Surface = "Metal" })))
    O.Boots(f, "#3a2a22")
    f:Wrap("Leg", -22, -19, 2.6, BRASS, METAL)
  end,
}
