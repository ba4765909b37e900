-- The Sky Captain: Veyric in command of his airship, with a tricorne, a long scarlet coat, a brass eye and epaulettes.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local SCARLET, BLACK, BRASS, WHITE, HAIR, LENS = "#b8242e", "#262030", "#d8a844", "#f2ead8", "#c2442e", "#ffb03a"
local METAL = { Surface = "Metal" }

return {
  Style = "Boxer", Glow = LENS, Backdrop = { "#f08a5a", "#1e1a3a" },
  Build = {
    Height = 1.05, Shoulders = 21, Hips = 9.5,
    Girth = { Spine1 = 1.0, Spine2 = 1.08, Arm = 0.95, ForeArm = 0.95, UpLeg = 1.0, Leg = 0.95 },
  },
  Colors = { Skin = "#e4b08a", Top = SCARLET, Belly = WHITE, Legs = BLACK, Feet = BLACK, Arms = SCARLET, Hands = WHITE },
  Dress = function(f)
    f:Eyes { Iris = "#2f6f9e", Brow = HAIR, Frown = 1.8 }
    f:Mouth()
    f:Nose()
    f:Wrap("Head", 6, 17, 1.2, HAIR, { Arc = { 80, 280 } })
    f:Wrap("Head", -1.6, 6, { 2, 0.6 }, HAIR, { Arc = { 40, 100 } })
    f:Wrap("Head", -1.6, 6, { 2, 0.6 }, HAIR, { Arc = { 260, 320 } })
    f:On("Head", S.Drum(3.2, 3, BRASS, { Location = { 10.4, 4.6, 12 }, Rotation = { -90, 0, 0 }, Surface = "Metal", Sides = 10 }),
      S.Plate(S.Round(2.5, 10), LENS, { Location = { 13.5, 4.6, 12 }, Surface = "Glow", bCoating = true }))
    f:On("Head", S.Drum(12.4, 7, BLACK, { Location = { -1, 0, 17 }, Sides = 12 }, 14),
      S.Drum(14.2, 2, BRASS, { Location = { -1, 0, 17 }, Sides = 12, Surface = "Metal" }),
      S.Plate({ -9, 0, 9, 0, 7, 5, -7, 5 }, BLACK, { Location = { 12, 0, 17.5 }, Rotation = { 70, 90, 0 }, bOneSided = false }),
      S.Badge({ { 0, 12.4 }, { 7, 14 } }, 4, 0, S.Round(2.6, 5, 1.2), BRASS, { Location = { -1, 0, 17 }, Surface = "Metal" }))
    O.Top(f, "Tunic", SCARLET, BRASS)
    f:Wrap("Spine2", -4, 27.5, 1, WHITE, { Arc = { -14, 14 } })
    f:Wrap("Spine2", 4, 6, 1.2, BLACK)
    f:Drape("Tail", 80, { 11, 15, 20 }, SCARLET, BRASS, -18)
    f:Drape("Apron", 40, { 8, 9, 9 }, SCARLET, BRASS, 10)
    O.Belt(f, BLACK, BRASS)
    f:Pauldron("Arm", 10, BRASS, SCARLET)
    f:On("Arm", S.Both(S.Drum(1, 6, BRASS, { Location = { 0, 10, 0 }, Rotation = { 0, 0, 90 }, Sides = 4 })))
    f:Wrap("ForeArm", -27, -20, { 3, 3.6 }, BLACK)
    f:Wrap("ForeArm", -21, -19, 3.8, BRASS, METAL)
    O.Boots(f, BLACK)
    f:Wrap("Leg", -8, 4, 2, BLACK, { Arc = { -80, 80 } })
  end,
}
