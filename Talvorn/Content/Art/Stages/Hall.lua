-- Behind the menus: a dark hall that opens on the night. It is quiet, so that text stays readable over it.
local Color = require "Art.Color"
local S = require "Art.Shapes"
local Stage = require "Art.Stage"
local Append = require("Art.Tables").Append

local STONE, SHADE, AMBER = "#39407e", "#1f2450", "#ffa928"
local EDGE = 800

local function bay(y)
  local opening = { -230, 0, -190, 0, -190, 250, -160, 340, -90, 410, 0, 450, 90, 410, 160, 340, 190, 250, 190, 0, 230, 0,
    230, 1100, -230, 1100 }
  return Stage.Prop(EDGE + 20, y, { S.Plate(opening, SHADE, { Surface = "Flat", TopColor = "#080a18" }) })
end

local function pier(y)
  return Stage.Prop(EDGE - 30, y, {
    Stage.Stack { { 44, 40, 46, SHADE }, { 200, 26, 30, STONE }, { 16, 34, 40, STONE }, { 800, 22, 24, SHADE } },
    S.Plate({ 0, 160, 9, 182, 0, 204, -9, 182 }, "#ffe0a0", { Location = { -28, 0, 0 }, Surface = "Glow", bCoating = true }),
    S.Halo(85, Color.Alpha(AMBER, 0.5), { Location = { -30, 0, 182 }, bCoating = true }),
  })
end

return {
  Sky = {
    Bands = { { -1, "#2a2a66" }, { 0, "#8a5aa6" }, { 4, "#4c449a" }, { 11, "#262c70" }, { 26, "#0c1030" } },
    Rim = "#9fc4ff90",
  },

  Backdrop = function(roll)
    local shapes = {}
    for _ = 1, 140 do
      Append(shapes, Stage.CutOut(22000, roll(-70, 70), roll(1500, 7000), S.Round(roll(20, 44), 4),
        Color.Alpha("#e4e6ff", roll(0.3, 0.9))))
    end
    Append(shapes, Stage.Ridge(15000, 1000, 4, "#7654a4", "#423c8c", roll))
    for bearing = -176, 180, 7 do
      local height = roll(600, 1700)
      Append(shapes, Stage.CutOut(11000, bearing + roll(-3, 3), -200, Stage.Spire(height * 0.08, height), "#54428e", "#2c2e72"))
    end
    return Append(shapes, Stage.Ridge(8000, 300, 3, "#2a2a66", "#2e2c6c", roll))
  end,

  Ground = function(roll)
    return {
      Stage.Paving({ Near = -980, Far = EDGE + 20, HalfWidth = 2310, Size = 150, Color = "#11152e", FarColor = "#343a7a" }, roll),
      Stage.Tile(S.Round(230, 40), "#4650a060", "#2a326660"),
      Stage.Circle(226, 5, Color.Alpha(AMBER, 0.6), "Glow"),
      Stage.Tile(S.Round(200, 8, 96), "#63e4ff14"),
    }
  end,

  Scenery = function()
    local shapes = {}
    for y = -2300, 2300, 460 do Append(shapes, bay(y), pier(y + 230)) end
    return shapes
  end,

  Effects = { { "Embers", { 300, 0, 120 } } },
}
