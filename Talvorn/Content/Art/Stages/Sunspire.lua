-- A temple terrace above the clouds, at sunset.
local Color = require "Art.Color"
local S = require "Art.Shapes"
local Stage = require "Art.Stage"
local Append = require("Art.Tables").Append

local STONE, SHADE, GOLD, BANNER = "#c99486", "#95627c", "#e9b45e", "#7a2f5c"
local EDGE, HALF_WIDTH = 600, 2520

local function pillar(y)
  return Stage.Prop(EDGE - 30, y, {
    Stage.Stack { { 50, 44, 44, SHADE }, { 14, 38, 38, STONE } },
    S.Loft({ { 64, 31 }, { 620, 25 } }, SHADE, { TopColor = STONE, Sides = 8, bFaceted = true, bCoating = true }),
    S.Loft({ { 80, 33 }, { 92, 33 } }, GOLD, { Surface = "Metal", bCoating = true }),
    S.Plate({ -24, 420, 24, 420, 24, 190, 0, 160, -24, 190 }, BANNER,
      { Location = { -34, 0, 0 }, Surface = "Flat", TopColor = "#4c2350", bCoating = true }),
    S.Plate(S.Round(16, 8, 8), GOLD, { Location = { -35, 0, 225 }, Surface = "Flat", bCoating = true }),
  })
end

local function brazier(y)
  return Stage.Prop(EDGE - 170, y, {
    Stage.Stack { { 12, 24, 24, SHADE }, { 58, 13, 13, STONE } },
    S.Loft({ { 68, 10 }, { 80, 27 }, { 94, 33 }, { 94, 0 } }, GOLD, { Surface = "Metal", Sides = 10, bCoating = true }),
  })
end

local function balustrade(y)
  local shapes = { S.Box(26, 420, 12, SHADE, { Location = { 0, 0, 6 } }) }
  for post = -175, 175, 70 do
    Append(shapes, S.Plate({ -11, 12, 11, 12, 7, 20, 13, 32, 6, 52, 10, 60, -10, 60, -6, 52, -13, 32, -7, 20 },
      Color.Darker(SHADE, 0.2), { Location = { 0, post, 0 }, Surface = "Flat", TopColor = SHADE, bCoating = true }))
  end
  Append(shapes, S.Box(30, 420, 11, STONE, { Location = { 0, 0, 65 }, bCoating = true }))
  return Stage.Prop(EDGE + 30, y, shapes)
end

return {
  Sky = {
    Bands = { { -2, "#b86a8c" }, { 0, "#ffcf8a" }, { 3, "#fb9f6e" }, { 8, "#c9628a" }, { 15, "#653f8c" }, { 34, "#261f5c" } },
    Ambient = "#fff6ee", Rim = "#ffc48a90",
  },

  Backdrop = function(roll)
    local shapes = {
      Stage.Glow(20000, 7, 1300, 4000, "#ffb05090"),
      Stage.CutOut(20000, 7, 1300, S.Round(1350, 40), "#ffdf9a", "#fff8dc"),
    }
    for bearing = -170, 180, 16 do
      local height = roll(1500, 4300)
      Append(shapes, Stage.CutOut(18000, bearing + roll(-4, 4), height, Stage.Cloud(roll(1500, 2700), roll(260, 480)),
        Color.Mix("#ffc795", "#e585a0", height / 4300) .. "d0", Color.Mix("#f3917c", "#8b4f92", height / 4300) .. "b0"))
    end
    Append(shapes, Stage.Ridge(15000, 1150, 4, "#f6b08a", "#d47c88", roll))
    for bearing = -176, 180, 11 do
      local height = roll(700, 1750)
      Append(shapes, Stage.CutOut(11000, bearing + roll(-4, 4), -200, Stage.Spire(height * 0.075, height), "#e0908a", "#9c5a86"))
    end
    Append(shapes, Stage.Ridge(8000, 400, 3, "#c97c8c", "#8d5384", roll))
    for bearing = -180, 170, 12 do
      Append(shapes, Stage.CutOut(5000, bearing, roll(-260, -130), Stage.Cloud(roll(800, 1100), roll(170, 250)), "#bb6f8e", "#ffc7a4"))
    end
    return shapes
  end,

  Ground = function(roll)
    return {
      Stage.Paving({ Near = -840, Far = EDGE + 60, HalfWidth = HALF_WIDTH, Size = 125, Color = "#5c3c68", FarColor = "#dd9c88" }, roll),
      Stage.Tile(S.Round(175, 40), "#96607a", "#6c446a"),
      Stage.Tile(S.Round(160, 12, 95), "#e9b45e40"),
      Stage.Circle(170, 9, "#e0a866"),
    }
  end,

  Scenery = function()
    local shapes = {}
    for y = -2310, 2310, 420 do Append(shapes, balustrade(y)) end
    for y = -2100, 2100, 840 do Append(shapes, pillar(y)) end
    for _, y in ipairs { -1090, -270, 270, 1090 } do Append(shapes, brazier(y)) end
    return shapes
  end,

  Effects = {
    { "Flame", { EDGE - 170, -1090, 98 } }, { "Flame", { EDGE - 170, -270, 98 } }, { "Flame", { EDGE - 170, 270, 98 } },
    { "Flame", { EDGE - 170, 1090, 98 } }, { "Embers", { 200, 0, 120 } },
  },
}
