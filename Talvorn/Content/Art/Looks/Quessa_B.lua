-- The Starforged: Quessa remade in her own furnace, skin of white-hot metal, hair of flame and a hammer of fallen star.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local STAR, CORE, FLAME, EMBER, NIGHT = "#f2ecff", "#b8a8ff", "#ffb03a", "#ff5a2a", "#2a2050"
local METAL, GLOW = { Surface = "Metal" }, { Surface = "Glow" }

return {
  Style = "Boxer", Glow = "#c8b8ff", Backdrop = { "#b8a0ff", "#140e30" },
  Props = {
    Hammer = { Socket = "Cape", Shapes = {
      S.Drum(1.6, 60, "#6a5aa8", { Location = { -8, 0, -50 }, Rotation = { 0, 0, 20 }, Sides = 6, Surface = "Metal" }),
      S.Box(14, 26, 14, CORE, { Location = { -8, -4, 12 }, Rotation = { 0, 0, 20 }, Surface = "Metal" }),
      S.Box(15, 4, 15, FLAME, { Location = { -8, -4, 12 }, Rotation = { 0, 0, 20 }, Surface = "Glow" }),
    } },
  },
  Build = {
    bWoman = true, Height = 1.06, Shoulders = 19, Hips = 9,
    Girth = { Spine2 = 1.06, Spine1 = 1.0, Arm = 0.95, ForeArm = 0.98, Hand = 1.05, UpLeg = 1.05, Leg = 1.0 },
  },
  Colors = { Skin = "#cfc4f0", Top = NIGHT, Legs = NIGHT, Feet = CORE, Hands = CORE },
  Dress = function(f)
    f:Eyes { Iris = "#ffffff", Brow = FLAME, bGlowing = true, Frown = 1.2 }
    f:Mouth("#6a5aa8")
    f:Nose()
    O.Hair(f, "Spikes", FLAME, "#fff07a")
    f:Wrap("Head", 14, 25.3, 1.4, EMBER)
    f:Wrap("Spine2", 1, 26, 1, CORE, METAL)
    for _, angle in ipairs { -40, -10, 20, 45 } do
      f:Wrap("Spine2", 4, 22, 1.3, STAR, { Arc = { angle, angle + 3 }, Surface = "Glow" })
    end
    f:Badge("Spine2", 14, 0, S.Round(6, 5, 2.6), STAR, GLOW)
    f:On("Spine2", S.Halo(18, "#d0c0ff70", { Location = { 16, 0, 14 } }))
    O.Belt(f, CORE, FLAME)
    f:Drape("Apron", 40, { 8, 9, 8 }, NIGHT, FLAME, 8)
    f:Pauldron("Arm", 11, CORE, FLAME)
    f:Wrap("ForeArm", -27, -4, { 3, 2 }, CORE, METAL)
    f:Wrap("ForeArm", -14, -12, 3.8, FLAME, GLOW)
    f:Wrap("Leg", -41, -8, { 2.4, 1 }, CORE, METAL)
    f:Wrap("Leg", -20, -18, 2.8, FLAME, GLOW)
  end,
}
