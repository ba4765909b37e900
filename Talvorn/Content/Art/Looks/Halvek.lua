-- The Iron Warlord: a giant under a horned helm, a bear-fur mantle and a beard in two braids, in crimson and iron.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local IRON, CRIMSON, FUR, BEARD, EMBER, GOLD = "#7c8394", "#9e2430", "#5a4232", "#a8632e", "#ff6a3a", "#d0a24a"
local METAL = { Surface = "Metal" }

return {
  Style = "Brute", Glow = EMBER, Backdrop = { "#d06a4a", "#2a1418" },
  Build = {
    Height = 1.16, Shoulders = 28, Hips = 11.5, HeadSize = 0.98,
    Girth = { Hips = 1.35, Spine1 = 1.55, Spine2 = 1.45, Neck = 1.6, Arm = 1.45, ForeArm = 1.45, Hand = 1.5, UpLeg = 1.3,
      Leg = 1.25, Foot = 1.3 },
  },
  Colors = { Skin = "#d69a78", Top = CRIMSON, Legs = "#3a2a2a", Feet = IRON, Hands = IRON },
  Dress = function(f)
    f:Eyes { Iris = "#8a2a1a", Brow = BEARD, Frown = 2.2 }
    f:Nose()
    O.Helm(f, IRON, GOLD)
    O.Horns(f, "#e8dcc0", 26, 62, "#8a7a60")
    O.Beard(f, BEARD, 16)
    f:On("Head", S.Both(S.Drum(1.6, 3, GOLD, { Location = { 7, 3.5, -13 }, Sides = 6, Surface = "Metal" })))
    O.Mantle(f, FUR, "#8a6a50")
    O.Top(f, "Plate", IRON, GOLD)
    f:Badge("Spine2", 14, 0, S.Round(6, 3), CRIMSON, METAL)
    f:Badge("Spine2", 14, 0, S.Round(2.4, 3), EMBER, { Surface = "Glow" })
    O.Belt(f, "#4a3428", GOLD)
    f:Drape("Apron", 40, { 11, 12, 10 }, CRIMSON, GOLD, 6)
    O.Cape(f, CRIMSON, "#5a1218", 96, 1.25)
    f:Pauldron("Arm", 14, IRON, GOLD)
    O.Bracers(f, IRON, METAL)
    f:Wrap("ForeArm", -20, -17, 3, GOLD, METAL)
    O.Boots(f, IRON, METAL)
    f:Wrap("Leg", -4, 4, 1.8, IRON, { Arc = { -80, 80 }, Surface = "Metal" })
  end,
}
