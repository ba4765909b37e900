-- The Bull of the Arena: Brakkus in the champion's harness of the great games, under a bull-horned helm, with a tower shield.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local GOLD, BLACK, PURPLE, SKIN, HORN = "#e0a838", "#2a2228", "#6a2a7a", "#b0724e", "#efe4cc"
local METAL = { Surface = "Metal" }

return {
  Style = "Brute", Glow = "#ffd06a", Backdrop = { "#d8a05a", "#2a1430" },
  Props = {
    Shield = { Socket = "LeftPalm", Shapes = {
      S.Box(4, 34, 56, PURPLE, { Location = { 6, 0, 0 }, Rotation = { 0, 90, 0 } }),
      S.Box(5, 36, 4, GOLD, { Location = { 6, 0, 27 }, Rotation = { 0, 90, 0 }, Surface = "Metal" }),
      S.Box(5, 36, 4, GOLD, { Location = { 6, 0, -27 }, Rotation = { 0, 90, 0 }, Surface = "Metal" }),
      S.Ball({ 3, 7, 7 }, GOLD, { Location = { 9, 0, 0 }, Surface = "Metal", Sides = 8 }),
    } },
  },
  Build = {
    Height = 1.1, Shoulders = 26, Hips = 10.5,
    Girth = { Hips = 1.12, Spine1 = 1.12, Spine2 = 1.38, Neck = 1.45, Arm = 1.38, ForeArm = 1.32, Hand = 1.3, UpLeg = 1.2,
      Leg = 1.18, Foot = 1.18 },
  },
  Colors = { Skin = SKIN, Top = BLACK, Legs = BLACK, Feet = GOLD, Hands = BLACK },
  Dress = function(f)
    f:Eyes { Iris = "#ff9a3a", Brow = "#2a1a12", bGlowing = true, Frown = 2.4 }
    O.Helm(f, GOLD, BLACK)
    f:Wrap("Head", 6, 15, 2.2, GOLD, { Arc = { -20, 20 }, Surface = "Metal" })
    f:Wrap("Head", -1.6, 5, 2.4, BLACK, { Arc = { -70, 70 } })
    O.Horns(f, HORN, 34, 84, "#8a7a60")
    f:On("Head", S.Drum(2.2, 1.4, GOLD, { Location = { 13, 0, 1 }, Rotation = { -90, 0, 0 }, Sides = 10, Surface = "Metal" }))
    O.Top(f, "Plate", BLACK, GOLD)
    f:Badge("Spine2", 14, 0, S.Round(7, 4, 3), GOLD, METAL)
    O.Mantle(f, PURPLE, "#9a4aaa")
    O.Belt(f, GOLD, PURPLE)
    f:Drape("Apron", 42, { 10, 11, 10 }, PURPLE, GOLD, 6)
    f:Drape("Tail", 42, { 11, 12, 11 }, PURPLE, GOLD, -8)
    f:Pauldron("Arm", 14, GOLD, BLACK)
    O.Bracers(f, GOLD, METAL)
    O.Boots(f, GOLD, METAL)
  end,
}
