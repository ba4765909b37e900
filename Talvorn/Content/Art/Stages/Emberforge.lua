-- A foundry cut into a volcano, where the river of fire is the forge.
local Color = require "Art.Color"
local S = require "Art.Shapes"
local Stage = require "Art.Stage"
local Append = require("Art.Tables").Append

local IRON, RUST, LAVA, SOOT, BRASS = "#4a4450", "#8a4a32", "#ff7a2a", "#241c24", "#c89040"
local EDGE, HALF_WIDTH = 520, 2480

local function anvil(y)
  return Stage.Prop(EDGE - 120, y, {
    Stage.Stack { { 30, 30, 40, SOOT }, { 22, 18, 24, IRON } },
    S.Box(34, 86, 22, "#5a5462", { Location = { 0, 8, 63 }, TopColor = "#8a8492", Surface = "Metal", bCoating = true }),
    S.Crystal(11, 28, "#5a5462", { Location = { 0, -34, 63 }, Rotation = { 0, 0, 90 }, Surface = "Metal", Sides = 4 }),
  })
end

local function chimney(y, height)
  return Stage.Prop(EDGE + 60, y, {
    S.Loft({ { 0, 70 }, { height, 46 }, { height + 30, 54 } }, RUST, { Sides = 8, bFaceted = true, TopColor = SOOT }),
    S.Loft({ { height - 40, 48 }, { height - 20, 48 } }, BRASS, { Sides = 8, Surface = "Metal", bCoating = true }),
    S.Halo(90, "#ff6a2a50", { Location = { -10, 0, height + 40 }, bCoating = true }),
  })
end

local function crucible(y)
  return Stage.Prop(EDGE - 60, y, {
    Stage.Stack { { 14, 34, 34, SOOT } },
    S.Loft({ { 14, 20 }, { 40, 32 }, { 62, 36 }, { 62, 0 } }, IRON, { Sides = 10, Surface = "Metal", bCoating = true }),
    S.Loft({ { 60, 33 }, { 61, 0 } }, LAVA, { Sides = 10, Surface = "Glow", bCoating = true }),
  })
end

return {
  Sky = {
    Bands = { { -8, "#3a1418" }, { 0, "#ff8a3a" }, { 3, "#c8402a" }, { 9, "#6a1e28" }, { 18, "#2a1420" }, { 40, "#120a12" } },
    Ambient = "#ffe2cc", Rim = "#ff8a4ab0",
  },

  Backdrop = function(roll)
    local shapes = { Stage.Glow(19000, 0, 600, 5000, "#ff5a2a70") }
    for bearing = -170, 180, 18 do
      Append(shapes, Stage.CutOut(18000, bearing + roll(-5, 5), roll(1800, 5000), Stage.Cloud(roll(1800, 3000), roll(300, 520)),
        "#3a2228c0", "#8a3a2ac0"))
    end
    Append(shapes, Stage.CutOut(16000, 4, -200, { -3600, 0, -700, 3000, -300, 3200, 300, 3100, 700, 2900, 3800, 0 },
      "#2a1a20", "#5a2a24"), Stage.Glow(16000, 4, 3100, 900, "#ff8a3a90"))
    Append(shapes, Stage.Ridge(12000, 1300, 4, "#3a1e22", "#6a2a26", roll))
    for bearing = -175, 180, 9 do
      Append(shapes, Stage.CutOut(7000, bearing + roll(-3, 3), -120, Stage.Spire(roll(50, 90), roll(500, 1100)), "#2a1c22", "#4a2a28"))
    end
    return shapes
  end,

  Ground = function(roll)
    local shapes = { Stage.Slab(-10000, -12000, -860, 12000, "#2a1a1e", "#3a2024"),
      Stage.Slab(EDGE, -12000, 10000, 12000, "#ffb04a", LAVA) }
    -- Crust drifting on the river of fire.
    for _ = 1, 40 do
      local x, y, r = EDGE + 200 * 10 ^ roll(0, 1), roll(-3000, 3000), roll(40, 140)
      local outline = {}
      for corner = 0, 5 do
        table.insert(outline, x + r * math.cos(corner * math.pi / 3) * 0.5)
        table.insert(outline, y + r * math.sin(corner * math.pi / 3))
      end
      Append(shapes, Stage.Tile(outline, Color.Alpha("#2a1a1e", roll(0.5, 0.9))))
    end
    return Append(shapes,
      Stage.Paving({ Near = -860, Far = EDGE, HalfWidth = HALF_WIDTH, Size = 105, Color = "#2e2630", FarColor = "#6a5058" }, roll),
      Stage.Tile(S.Round(180, 6), "#3a3038", "#221a22"), Stage.Circle(182, 5, Color.Alpha(LAVA, 0.8), "Glow"))
  end,

  Scenery = function(roll)
    local shapes = {}
    for _, y in ipairs { -2300, -1200, 1200, 2300 } do Append(shapes, chimney(y, roll(420, 620))) end
    for _, y in ipairs { -1750, -600, 600, 1750 } do Append(shapes, anvil(y)) end
    for _, y in ipairs { -2000, -150, 950, 2050 } do Append(shapes, crucible(y)) end
    return shapes
  end,

  Effects = { { "Embers", { 200, 0, 120 } }, { "Flame", { EDGE - 60, -2000, 66 } }, { "Flame", { EDGE - 60, 950, 66 } } },
}
