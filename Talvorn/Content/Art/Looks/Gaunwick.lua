-- The Plague Alchemist: a beaked mask with glowing lenses, a wide-brimmed hat, a long oilcloth coat and vials on a bandolier.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local OILCLOTH, HAT, LEATHER, BRASS, TONIC, BONE = "#3e3a4a", "#24222e", "#6a4a34", "#c8a050", "#5affb0", "#e8dcc4"
local METAL = { Surface = "Metal" }

return {
  Style = "Boxer", Glow = TONIC, Backdrop = { "#8ad8a8", "#161a22" },
  Build = {
    Height = 1.07, Shoulders = 17, Hips = 9,
    Girth = { Spine1 = 0.85, Spine2 = 0.9, Neck = 0.9, Arm = 0.76, ForeArm = 0.78, Hand = 0.86, UpLeg = 0.85, Leg = 0.8 },
  },
  Colors = { Skin = "#d8c0a8", Top = OILCLOTH, Legs = OILCLOTH, Feet = LEATHER, Arms = OILCLOTH, Hands = LEATHER },
  Dress = function(f)
    O.Mask(f, "Beak", BONE, TONIC)
    f:Wrap("Head", 2, 19, 1.4, HAT, { Arc = { 76, 284 } })
    f:On("Head", S.Drum(21, 1.2, HAT, { Location = { 0, 0, 20 }, Sides = 16 }),
      S.Drum(11, 11, HAT, { Location = { 0, 0, 20.5 }, Sides = 12 }, 10),
      S.Drum(11.2, 2.4, BRASS, { Location = { 0, 0, 21 }, Sides = 12, Surface = "Metal" }))
    O.Top(f, "Tunic", OILCLOTH, LEATHER)
    f:Wrap("Spine2", -4, 27.5, 1.2, LEATHER, { Arc = { 20, 40 } })
    for index = 0, 3 do
      f:On("Spine2", S.Drum(1.4, 5, TONIC, { Location = { 13, -8 + index * 4.4, 4 + index * 4.8 }, Rotation = { 0, 0, 0 },
        Sides = 6, Surface = "Glow", Bias = 6 }))
    end
    O.Belt(f, LEATHER, BRASS)
    f:Drape("Apron", 64, { 8, 10, 12 }, OILCLOTH, LEATHER, 10)
    f:Drape("Tail", 72, { 12, 16, 20 }, OILCLOTH, LEATHER, -18)
    O.Gloves(f, LEATHER)
    f:Wrap("ForeArm", -27, -20, { 2.4, 3 }, LEATHER)
    O.Boots(f, LEATHER)
    f:Wrap("Leg", -24, -21, 2.6, BRASS, METAL)
  end,
}
