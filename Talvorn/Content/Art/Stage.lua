-- The stage kit. A stage (see Art/Stages) has a Sky, functions that give the shapes of its Backdrop, Ground and Scenery,
-- and Effects. The fight runs along Y through the origin and is seen from -X; the backdrop goes all the way round, for
-- the cameras of cinematics.
local Color = require "Art.Color"
local Shapes = require "Art.Shapes"
local Tables = require "Art.Tables"
local Merge, Map = Tables.Merge, Tables.Map

local Stage = {
  Names = { "Sunspire", "Moonwell", "Frostpeak", "Emberforge", "Thornwood", "Hall" },
  -- Where fights are held; Hall is the menus'.
  Arenas = { "Sunspire", "Moonwell", "Frostpeak", "Emberforge", "Thornwood" },
  -- The meshes of a stage, and the layer that each is painted in.
  Parts = { Backdrop = "Backdrop", Ground = "Ground", Scenery = "Solid" },
}

function Stage.Get(name) return require("Art.Stages." .. name) end

-- The placed actors that show a stage, followed by the others. With `origin`, the stage lies around that place.
function Stage.Actors(name, others, origin)
  local stage, actors = Stage.Get(name), {}
  origin = origin or { 0, 0, 0 }
  local function place(actor, at, actorName)
    local location = Map(origin, function(value, axis) return value + (at and at[axis] or 0) end)
    table.insert(actors, { Name = actorName, Actor = actor, Location = location })
  end
  place(Merge(stage.Sky, { Extends = "ASky" }))
  for part in pairs(Stage.Parts) do
    place({ Extends = "AStaticMeshActor", Mesh = ("/Game/Stages/%s_%s"):format(name, part) }, nil, name .. part)
  end
  for _, effect in ipairs(stage.Effects) do
    place({ Extends = "AEmitter", Template = "/Game/Effects/" .. effect[1] }, effect[2])
  end
  return Tables.Append(actors, others or {})
end

-- Gives a function that rolls numbers between two bounds. Scenery must not draw on the game's own dice.
function Stage.Dice(seed)
  return function(low, high)
    seed = (seed * 1103515245 + 12345) % 2147483648
    return low + (high - low) * (seed // 256) / 8388608
  end
end

local function around(distance, bearing, height)
  return { distance * math.cos(math.rad(bearing)), distance * math.sin(math.rad(bearing)), height }
end

-- A flat cut-out that faces the middle of the stage from afar. Bearing 0 is straight behind the fighters.
function Stage.CutOut(distance, bearing, height, outline, color, top)
  return Shapes.Plate(outline, color,
    { Location = around(distance, bearing, height), Rotation = { 0, bearing, 0 }, TopColor = top, Surface = "Flat" })
end

function Stage.Glow(distance, bearing, height, radius, color)
  return Shapes.Halo(radius, color, { Location = around(distance, bearing, height), Surface = "Flat" })
end

-- A ring of mountains, from `color` at their feet to `top` at the peaks.
function Stage.Ridge(distance, height, peaks, color, top, roll)
  local panels, half = {}, distance * math.tan(math.rad(22.5))
  for bearing = 0, 315, 45 do
    local outline, steps = { half, -200, -half, -200, -half, height * 0.45 }, peaks * 4
    local highest = math.floor(roll(0, peaks)) * 4 + 2
    for step = 1, steps - 1 do
      local rise = step == highest and 1 or ({ 0.3, 0.55, 0.78, 0.52 })[step % 4 + 1] + roll(-0.14, 0.14)
      table.insert(outline, half * (2 * (step + roll(-0.35, 0.35)) / steps - 1))
      table.insert(outline, height * rise)
    end
    table.insert(outline, half)
    table.insert(outline, height * 0.45)
    table.insert(panels, Stage.CutOut(distance, bearing, 0, outline, color, top))
  end
  return panels
end

-- The outline of a long cloud with a flat underside.
function Stage.Cloud(width, height)
  local outline = { -1, 0, -0.72, 0.22, -0.5, 0.3, -0.42, 0.58, -0.26, 0.7, -0.14, 0.62, -0.04, 0.92, 0.12, 1, 0.28, 0.82,
    0.34, 0.5, 0.5, 0.52, 0.62, 0.26, 1.1, 0.02, 0.3, -0.14, -0.4, -0.1 }
  return Map(outline, function(value, index) return value * (index % 2 == 1 and width or height) end)
end

-- The outline of a slender tower.
function Stage.Spire(width, height)
  local outline = { -1, 0, -0.8, 0.5, -1.1, 0.54, -0.55, 0.58, -0.45, 0.76, -0.7, 0.79, -0.25, 0.84, 0, 1.08, 0.25, 0.84,
    0.7, 0.79, 0.45, 0.76, 0.55, 0.58, 1.1, 0.54, 0.8, 0.5, 1, 0 }
  return Map(outline, function(value, index) return value * (index % 2 == 1 and width or height) end)
end

-- A flat shape on the ground: `outline` is x, y, x, y, ... With `near`, the colour runs to that on the camera's side.
function Stage.Tile(outline, color, near, surface)
  local turned = {}
  for index = 1, #outline, 2 do
    table.insert(turned, outline[index + 1])
    table.insert(turned, -outline[index])
  end
  return Shapes.Plate(turned, color, { Rotation = { 90, 0, 0 }, TopColor = near, Surface = surface or "Flat" })
end

function Stage.Slab(x1, y1, x2, y2, color, near)
  return Stage.Tile({ x1, y1, x2, y1, x2, y2, x1, y2 }, color, near)
end

-- A ring on the ground around the origin.
function Stage.Circle(radius, width, color, surface)
  return Shapes.Loft({ { 0, radius + width }, { 0, radius } }, color, { Sides = 56, Surface = surface or "Flat" })
end

-- Courses of flagstones, lighter toward the far edge. floor: Near, Far, HalfWidth, Size, Color, FarColor.
-- Each course is one slab, with only its joints and a few worn stones painted over it: painting is what a frame costs.
function Stage.Paving(floor, roll)
  local size, length, joint = floor.Size, floor.Size * 1.4, 4
  local function colorAt(x) return Color.Mix(floor.Color, floor.FarColor, ((x - floor.Near) / (floor.Far - floor.Near)) ^ 2) end
  local shapes = {}
  for x = floor.Near, floor.Far - size, size do
    local dark = Color.Darker(colorAt(x), 0.32)
    Tables.Append(shapes, Stage.Slab(x, -floor.HalfWidth, x + size, floor.HalfWidth, colorAt(x + size), Color.Darker(colorAt(x), 0.05)),
      Stage.Slab(x, -floor.HalfWidth, x + joint * 1.6, floor.HalfWidth, dark))
    for y = -floor.HalfWidth + (x - floor.Near) // size % 2 * length / 2, floor.HalfWidth - length, length do
      Tables.Append(shapes, roll(0, 1) < 0.25 and Stage.Slab(x, y, x + size, y + length, Color.Alpha(dark, roll(0.15, 0.35))),
        Stage.Slab(x, y, x + size, y + joint, dark))
    end
  end
  return shapes
end

-- Shapes that stand together at a place, and are sorted as one.
function Stage.Prop(x, y, shapes)
  return Map(Tables.Append({}, shapes), function(shape)
    local at = shape.Location or { 0, 0, 0 }
    return Merge(shape, { Bone = ("At%dx%d"):format(x, y), Location = { at[1] + x, at[2] + y, at[3] } })
  end)
end

-- Blocks on top of each other, each { height, half depth, half width, colour }, painted from the bottom up.
function Stage.Stack(blocks)
  local z = 0
  return Map(blocks, function(block, index)
    local height, depth, width, color = table.unpack(block)
    z = z + height
    return Shapes.Box(depth * 2, width * 2, height, Color.Darker(color, 0.1),
      { Location = { 0, 0, z - height / 2 }, TopColor = color, bCoating = index > 1 })
  end)
end

return Stage
