-- A clearing in an old forest at dusk, ringed by standing stones and toadstools taller than a man.
local Color = require "Art.Color"
local S = require "Art.Shapes"
local Stage = require "Art.Stage"
local Append = require("Art.Tables").Append

local MOSS, STONE, CAP, SPOT, GLOW = "#4a7a3a", "#8a8a7a", "#c8463a", "#f4e8d0", "#c8ff7a"
local EDGE, HALF_WIDTH = 580, 2500

local function tree(distance, bearing, height, color, top)
  local w = height * 0.09
  return Stage.CutOut(distance, bearing, -60, { -w, 0, -w * 0.8, height * 0.55, -w * 5, height * 0.62, -w * 6, height * 0.8,
    -w * 3, height * 0.98, 0, height, w * 3.4, height * 0.95, w * 6, height * 0.78, w * 4.6, height * 0.6, w * 0.8,
    height * 0.55, w, 0 }, color, top)
end

local function standingStone(y, roll)
  local height = roll(150, 240)
  return Stage.Prop(EDGE - 40, y, {
    S.Loft({ { 0, 26, 34 }, { height * 0.6, 22, 30 }, { height, 12, 20, 4 } }, STONE,
      { Sides = 6, bFaceted = true, TopColor = "#b0b0a0" }),
    S.Wrap({ { 0, 26, 34 }, { height * 0.6, 22, 30 }, { height, 12, 20, 4 } }, 0, height * 0.3, 1, MOSS,
      { Sides = 6, bFaceted = true }),
    S.Plate(S.Round(9, 5, 4), GLOW, { Location = { -24, 0, height * 0.55 }, Surface = "Glow", bCoating = true }),
  })
end

local function toadstool(y, roll)
  local height, width = roll(90, 160), roll(50, 80)
  local shapes = {
    S.Loft({ { 0, 14 }, { height, 10 } }, "#e8dcc0", { Sides = 8 }),
    S.Loft({ { height - 6, width * 0.9 }, { height + 6, width }, { height + width * 0.5, width * 0.6 }, { height + width * 0.7, 0 } },
      CAP, { Sides = 10, TopColor = "#e85a4a", bCoating = true }),
  }
  for index = 0, 4 do
    local angle = index * 72 + 20
    Append(shapes, S.Ball(roll(6, 10), SPOT, { Location = { width * 0.7 * math.cos(math.rad(angle)),
      width * 0.7 * math.sin(math.rad(angle)), height + width * 0.35 }, Sides = 5, bCoating = true }))
  end
  return Stage.Prop(EDGE - 110, y, shapes)
end

return {
  Sky = {
    Bands = { { -6, "#2a3a2a" }, { 0, "#f0d27a" }, { 3, "#c8a060" }, { 9, "#6a7a5a" }, { 18, "#2e3a4a" }, { 40, "#141a2a" } },
    Ambient = "#fff4dc", Rim = "#e8ff9aa0",
  },

  Backdrop = function(roll)
    local shapes = { Stage.Glow(20000, 12, 700, 3000, "#ffd27a80"), Stage.CutOut(20000, 12, 700, S.Round(1100, 40), "#ffe8a0", "#fff8d8") }
    for bearing = -176, 180, 5 do
      Append(shapes, tree(14000, bearing + roll(-2, 2), roll(2200, 3600), "#3a4a3e", "#4e5e48"))
    end
    for bearing = -178, 180, 7 do
      Append(shapes, tree(8000, bearing + roll(-3, 3), roll(1200, 2000), "#24301e", "#34422a"))
    end
    for _ = 1, 120 do
      Append(shapes, Stage.CutOut(7000, roll(-180, 180), roll(100, 900), S.Round(roll(8, 16), 5), Color.Alpha(GLOW, roll(0.4, 0.9))))
    end
    return shapes
  end,

  Ground = function(roll)
    local shapes = { Stage.Slab(-10000, -12000, 10000, 12000, "#2e4a26", "#4a6a34") }
    for _ = 1, 50 do
      local x = 700 * 12 ^ roll(0, 1)
      local y, r = x * roll(-0.8, 0.8), x * roll(0.03, 0.07)
      Append(shapes, Stage.Tile({ x - r, y, x, y - r * 1.6, x + r, y, x, y + r * 1.6 }, Color.Alpha("#6a9a4a", roll(0.3, 0.7))))
    end
    return Append(shapes,
      Stage.Paving({ Near = -860, Far = EDGE + 20, HalfWidth = HALF_WIDTH, Size = 130, Color = "#3a4430", FarColor = "#8a9470" }, roll),
      Stage.Circle(190, 8, Color.Alpha(GLOW, 0.5), "Glow"), Stage.Tile(S.Round(170, 24), "#4a5a3a", "#2e3a24"))
  end,

  Scenery = function(roll)
    local shapes = {}
    for y = -2250, 2250, 750 do Append(shapes, standingStone(y, roll)) end
    for _, y in ipairs { -1850, -1050, -380, 380, 1050, 1850 } do Append(shapes, toadstool(y, roll)) end
    return shapes
  end,

  Effects = { { "Spores", { 200, 0, 100 } } },
}
