-- The Sunforged: Amarael kindled by the gate's last beacon, her armour white gold, her hair a flame and her wings of fire.
local S = require "Art.Shapes"
local O = require "Art.Outfits"

local WHITEGOLD, SUN, FLAME, EMBER, SUIT = "#f4e4b0", "#ffd24a", "#ff8a2a", "#e8402a", "#6a2a3a"
local METAL, GLOW = { Surface = "Metal" }, { Surface = "Glow" }

return {
  Style = "Boxer", Glow = SUN, Backdrop = { "#ffb04a", "#5a1424" },
  Build = { bWoman = true, Height = 1.06, Shoulders = 19, Girth = { Spine2 = 1.1, Arm = 0.88, Hand = 1.3, Leg = 0.98 } },
  Colors = { Skin = "#c98d66", Top = SUIT, Legs = SUIT, Feet = WHITEGOLD, Hands = WHITEGOLD, Neck = SUIT },
  Dress = function(f)
    f:Eyes { Iris = SUN, Brow = FLAME, bGlowing = true, Frown = 1.4 }
    f:Mouth("#8e3b3b")
    f:Nose()
    O.Hair(f, "Long", FLAME, SUN)
    f:Wrap("Head", 16, 19, 2, WHITEGOLD, METAL)
    for angle = -60, 60, 30 do
      f:On("Head", S.Crystal(1.8, 12, SUN, { Location = { 8 * math.cos(math.rad(angle)), 8 * math.sin(math.rad(angle)), 23 },
        Rotation = { 0, 0, angle * 0.4 }, Surface = "Glow" }))
    end
    O.Top(f, "Plate", WHITEGOLD, SUN)
    f:Badge("Spine2", 14, 0, S.Round(7, 12, 4), SUN, GLOW)
    O.Wings(f, "Feather", "#ff7a2ad0", SUN)
    f:Wrap("Hips", 3, 9.5, 1.6, WHITEGOLD, METAL)
    f:Drape("Apron", 42, { 7, 7.5, 5 }, EMBER, SUN, 8)
    f:Pauldron("Arm", 11, WHITEGOLD, SUN)
    f:Wrap("ForeArm", -27, -3, { 3, 2.6 }, WHITEGOLD, METAL)
    f:Wrap("ForeArm", -14, -12, 3.6, FLAME, GLOW)
    f:Wrap("Leg", -40, -3, 1.1, WHITEGOLD, METAL)
    f:Wrap("Leg", -22, -20, 1.8, SUN, GLOW)
  end,
}
