-- A ruined causeway in a still sea, under the moon.
local Color = require "Art.Color"
local S = require "Art.Shapes"
local Stage = require "Art.Stage"
local Append = require("Art.Tables").Append

local STONE, SHADE, GLOW = "#5f86a6", "#38557c", "#6ff0e0"
local EDGE = 460

local function arch(y)
  local outline = { -190, 0, -140, 0, -140, 190, -118, 262, -66, 316, 0, 342, 66, 316, 118, 262, 140, 190, 140, 0, 190, 0,
    190, 300, 160, 318, 150, 372, 70, 388, 40, 420, -90, 420, -110, 390, -190, 380 }
  return Stage.Prop(1300, y, {
    S.Plate(outline, "#2f5a80", { Thickness = 60, TopColor = STONE }),
    S.Plate({ 0, 358, 13, 380, 0, 402, -13, 380 }, GLOW, { Location = { -31, 0, 0 }, Surface = "Glow", bCoating = true }),
    S.Halo(70, Color.Alpha(GLOW, 0.4), { Location = { -32, 0, 380 }, bCoating = true }),
  })
end

local function brokenColumn(y, height)
  return Stage.Prop(EDGE - 40, y, {
    Stage.Stack { { 26, 38, 38, SHADE }, { 10, 32, 32, STONE } },
    S.Loft({ { 36, 26 }, { height, 24 }, { height + 26, 0, 0, 6, 14 } }, SHADE,
      { TopColor = STONE, Sides = 7, bFaceted = true, bCoating = true }),
  })
end

local function crystals(y, roll)
  local shapes = { S.Ball({ 34, 50, 16 }, SHADE, { Location = { 0, 0, 4 }, Sides = 6, bFaceted = true, Bias = -40 }) }
  for index = -2, 2 do
    Append(shapes, S.Crystal(roll(8, 12), 104 - 24 * math.abs(index) + roll(-12, 12), "#2a8fb8", {
      Location = { math.abs(index) * -5, index * 13, 8 }, Rotation = { 0, 0, index * 17 }, TopColor = "#b8fff2", Surface = "Metal",
    }))
  end
  return Stage.Prop(EDGE - 70, y, Append(shapes, S.Halo(120, Color.Alpha(GLOW, 0.3), { Location = { -30, 0, 44 } })))
end

return {
  Sky = {
    Bands = { { -10, "#16365c" }, { 0, "#56b4c0" }, { 3, "#3480a8" }, { 9, "#22467f" }, { 17, "#161f54" }, { 40, "#090b28" } },
    Ambient = "#e6f0ff", Rim = "#8ff5ffa0",
  },

  Backdrop = function(roll)
    local shapes = {}
    for _ = 1, 260 do
      Append(shapes, Stage.CutOut(22000, roll(-180, 180), roll(1600, 8000), S.Round(roll(20, 48), 4),
        Color.Alpha("#dff4ff", roll(0.35, 1))))
    end
    Append(shapes, Stage.Glow(20000, -7, 2500, 3600, "#6fd0ff90"),
      Stage.CutOut(20000, -7, 2500, S.Round(1250, 40), "#a9dcec", "#f4fdff"))
    for _, crater in ipairs { { -8.4, 2900, 260 }, { -5.6, 2250, 330 }, { -7.9, 1900, 150 }, { -6, 3150, 120 } } do
      Append(shapes, Stage.CutOut(20000, crater[1], crater[2], S.Round(crater[3], 14), "#7fb4d440"))
    end
    for bearing = -172, 180, 20 do
      Append(shapes, Stage.CutOut(18000, bearing, roll(1100, 2600), Stage.Cloud(roll(1600, 2600), roll(200, 340)),
        "#27508cb0", "#6fb0d4b0"))
    end
    return Append(shapes, Stage.Ridge(15000, 1000, 3, "#4aa0b8", "#2c6498", roll),
      Stage.Ridge(10000, 380, 5, "#2f7ca2", "#1f4a7c", roll))
  end,

  Ground = function(roll)
    local shapes = { Stage.Slab(-10000, -12000, -860, 12000, "#153560", "#2f7ca2"), Stage.Slab(-860, 2464, EDGE, 12000, "#17406c"),
      Stage.Slab(-860, -12000, EDGE, -2464, "#17406c"), Stage.Slab(EDGE, -12000, 10000, 12000, "#4fb2c6", "#17406c") }
    for _ = 1, 60 do
      local x = 600 * 13 ^ roll(0, 1)
      local y, half = x * (-0.12 + roll(-1, 1) ^ 3 * 0.7), x * roll(0.025, 0.07)
      Append(shapes, Stage.Tile({ x, y - half, x * 1.025, y, x, y + half, x * 0.985, y }, Color.Alpha("#bff4ff", roll(0.2, 0.6))))
    end
    return Append(shapes,
      Stage.Paving({ Near = -860, Far = EDGE, HalfWidth = 2464, Size = 110, Color = "#232f56", FarColor = "#5384a4" }, roll),
      Stage.Circle(200, 5, Color.Alpha(GLOW, 0.55), "Glow"), Stage.Circle(178, 2.5, Color.Alpha(GLOW, 0.4), "Glow"))
  end,

  Scenery = function(roll)
    local shapes = {}
    for _, y in ipairs { -2500, -1500, -640, 520, 1400, 2400 } do Append(shapes, arch(y)) end
    for y = -2280, 2200, 660 do Append(shapes, brokenColumn(y, roll(90, 230))) end
    for y = -2030, 2200, 800 do Append(shapes, crystals(y, roll)) end
    return shapes
  end,

  Effects = { { "Fireflies", { 200, 0, 110 } } },
}
