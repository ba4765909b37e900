-- A monastery's courtyard high in the snow, at the cold end of the morning.
local S = require "Art.Shapes"
local Stage = require "Art.Stage"
local Append = require("Art.Tables").Append

local SNOW, SHADE, ICE, WOOD, PRAYER = "#eef6ff", "#8aa4c8", "#9ad8f0", "#6a4a3a", "#d8404a"
local EDGE, HALF_WIDTH = 560, 2500

local function pine(distance, bearing, height)
  local w = height * 0.3
  return Stage.CutOut(distance, bearing, -40, { -w * 0.12, 0, -w, height * 0.25, -w * 0.55, height * 0.3, -w * 0.8,
    height * 0.55, -w * 0.35, height * 0.6, -w * 0.5, height * 0.8, 0, height, w * 0.5, height * 0.8, w * 0.35,
    height * 0.6, w * 0.8, height * 0.55, w * 0.55, height * 0.3, w, height * 0.25, w * 0.12, 0 }, "#2e4a6a", "#5a7aa0")
end

local function lantern(y)
  return Stage.Prop(EDGE - 60, y, {
    Stage.Stack { { 18, 34, 34, SHADE }, { 60, 16, 16, "#a8bcd8" }, { 10, 30, 30, SNOW } },
    S.Box(26, 26, 30, "#6a7a9a", { Location = { 0, 0, 103 }, TopColor = "#8a9aba", bCoating = true }),
    S.Box(27, 14, 16, "#ffd27a", { Location = { 0, 0, 103 }, Surface = "Glow", bCoating = true }),
    S.Loft({ { 118, 30 }, { 136, 0 } }, SNOW, { Sides = 4, Arc = { 45, 405 }, bFaceted = true, bCoating = true }),
  })
end

local function icefall(y, roll)
  local shapes = { S.Ball({ 40, 70, 24 }, "#b8cce8", { Location = { 0, 0, 4 }, Sides = 6, bFaceted = true, Bias = -40 }) }
  for index = -2, 2 do
    Append(shapes, S.Crystal(roll(9, 14), 140 - 30 * math.abs(index) + roll(-16, 16), ICE, {
      Location = { math.abs(index) * -6, index * 16, 6 }, Rotation = { 0, 0, index * 12 }, TopColor = "#ffffff", Surface = "Metal",
    }))
  end
  return Stage.Prop(EDGE - 90, y, shapes)
end

local function prayerLine(y)
  local shapes = { S.Box(6, 6, 300, WOOD, { Location = { 0, -200, 150 } }), S.Box(6, 6, 300, WOOD, { Location = { 0, 200, 150 } }) }
  for flag = -170, 170, 34 do
    local colors = { PRAYER, "#f0c040", "#4a8ad8", "#f4f4f4", "#48a85a" }
    Append(shapes, S.Plate({ -12, 0, 12, 0, 12, -34, -12, -34 }, colors[(flag + 170) // 34 % 5 + 1],
      { Location = { 0, flag, 290 - math.abs(flag) * 0.25 }, Surface = "Flat", bOneSided = false }))
  end
  return Stage.Prop(EDGE + 40, y, shapes)
end

return {
  Sky = {
    Bands = { { -6, "#9ab8dc" }, { 0, "#f4fbff" }, { 4, "#cfe6fa" }, { 10, "#8ab8e8" }, { 20, "#4a7ac8" }, { 40, "#20407a" } },
    Ambient = "#f4f8ff", Rim = "#d8f0ffa0",
  },

  Backdrop = function(roll)
    local shapes = { Stage.Glow(20000, -4, 3200, 3000, "#fff8e090"),
      Stage.CutOut(20000, -4, 3200, S.Round(900, 40), "#fffbea", "#ffffff") }
    for bearing = -170, 180, 24 do
      Append(shapes, Stage.CutOut(18000, bearing + roll(-6, 6), roll(2400, 5200), Stage.Cloud(roll(1400, 2400), roll(160, 280)),
        "#ffffffa0", "#dceafaa0"))
    end
    Append(shapes, Stage.Ridge(15000, 2600, 3, "#a8c0e0", "#ffffff", roll), Stage.Ridge(11000, 1500, 4, "#7a98c4", "#e8f2ff", roll))
    for bearing = -178, 180, 6 do Append(shapes, pine(6000 + roll(0, 1500), bearing + roll(-2, 2), roll(380, 700))) end
    return Append(shapes, Stage.Ridge(4500, 260, 6, "#c8d8f0", "#f4f8ff", roll))
  end,

  Ground = function(roll)
    local shapes = { Stage.Slab(-10000, -12000, 10000, 12000, "#dfeaf8", "#b8c8e0") }
    return Append(shapes,
      Stage.Paving({ Near = -860, Far = EDGE + 40, HalfWidth = HALF_WIDTH, Size = 120, Color = "#6a84a8", FarColor = "#d8e6f6" }, roll),
      Stage.Tile(S.Round(180, 8), "#8aa0c4", "#5a7098"), Stage.Circle(185, 6, "#f4fbff"), Stage.Tile(S.Round(150, 8, 70), "#b8d8f040"))
  end,

  Scenery = function(roll)
    local shapes = {}
    for _, y in ipairs { -2200, -1300, 1300, 2200 } do Append(shapes, prayerLine(y)) end
    for y = -1980, 1980, 660 do Append(shapes, lantern(y)) end
    for _, y in ipairs { -2450, -700, 700, 2450 } do Append(shapes, icefall(y, roll)) end
    return shapes
  end,

  Effects = { { "Snowfall", { 200, 0, 200 } } },
}
