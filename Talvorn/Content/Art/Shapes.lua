-- The shapes that meshes are made of. Each function takes, last, any further fields of FShape.
--
-- A profile lists cross-sections from the bottom up, each as { z, depth, width, forward, right }: the two radii, then
-- how far the centre lies off the axis. The width defaults to the depth.
local Tables = require "Art.Tables"
local Merge, Map = Tables.Merge, Tables.Map

local Shapes = {}

local function complete(section)
  return { section[1], section[2], section[3] or section[2], section[4] or 0, section[5] or 0 }
end

function Shapes.Loft(profile, color, fields)
  local rings = Map(Map(profile, complete), function(s) return { { s[4], s[5], s[1] }, { s[2], s[3] } } end)
  return Merge({ Rings = rings, Color = color }, fields)
end

-- The profile's cross-section at a height.
function Shapes.SectionAt(profile, z)
  local upper = 2
  while upper < #profile and profile[upper][1] <= z do upper = upper + 1 end
  local low, high = complete(profile[upper - 1]), complete(profile[upper])
  local part = math.max(0, math.min(1, (z - low[1]) / math.max(high[1] - low[1], 1e-3)))
  local section = Map(low, function(value, index) return value + (high[index] - value) * part end)
  section[1] = z
  return section
end

-- Clothing for a profile between two heights. It stands off by `gap`, which may be { at the bottom, at the top }.
function Shapes.Wrap(profile, bottom, top, gap, color, fields)
  local low, high = table.unpack(type(gap) == "table" and gap or { gap, gap })
  local sections = { Shapes.SectionAt(profile, bottom) }
  for _, section in ipairs(profile) do
    if section[1] > bottom and section[1] < top then sections[#sections + 1] = complete(section) end
  end
  sections[#sections + 1] = Shapes.SectionAt(profile, top)
  for _, s in ipairs(sections) do
    local extra = low + (high - low) * (s[1] - bottom) / (top - bottom)
    if s[2] > 0 then s[2], s[3] = s[2] + extra, s[3] + extra else s[1] = s[1] + (s[1] == top and extra or -extra) end
  end
  return Shapes.Loft(sections, color, Merge({ bCoating = true, bOneSided = true }, fields))
end

-- `size` is a radius, or the three radii.
function Shapes.Ball(size, color, fields)
  local x, y, z = table.unpack(type(size) == "table" and size or { size, size, size })
  local profile = Map({ -90, -54, -18, 18, 54, 90 }, function(latitude)
    local reach = math.abs(latitude) == 90 and 0 or math.cos(math.rad(latitude)) * 1.05
    return { z * math.sin(math.rad(latitude)), x * reach, y * reach }
  end)
  return Shapes.Loft(profile, color, fields)
end

-- A closed, upright column from z = 0; `top` is the radius up there.
function Shapes.Drum(radius, height, color, fields, top)
  return Shapes.Loft({ { 0, 0 }, { 0, radius }, { height, top or radius }, { height, 0 } }, color, fields)
end

-- Flat-sided, with each cross-section giving half the depth and half the width.
function Shapes.Block(profile, color, fields)
  local corners = Map(Map(profile, complete), function(s) return { s[1], s[2] * 2 ^ 0.5, s[3] * 2 ^ 0.5, s[4], s[5] } end)
  return Shapes.Loft(corners, color, Merge({ Sides = 4, Arc = { 45, 405 }, bFaceted = true }, fields))
end

-- Centred on its location.
function Shapes.Box(depth, width, height, color, fields)
  local x, y, z = depth / 2, width / 2, height / 2
  return Shapes.Block({ { -z, 0 }, { -z, x, y }, { z, x, y }, { z, 0 } }, color, fields)
end

-- A pointed, faceted prism that grows up from its location.
function Shapes.Crystal(radius, length, color, fields)
  return Shapes.Loft({ { -length * 0.08, 0 }, { length * 0.3, radius }, { length, 0 } }, color,
    Merge({ Sides = 5, bFaceted = true }, fields))
end

-- `outline` is y, z, y, z, ...; the plate faces forward.
function Shapes.Plate(outline, color, fields)
  local points = {}
  for index = 1, #outline, 2 do points[#points + 1] = { outline[index], outline[index + 1] } end
  return Merge({ Points = points, Color = color }, fields)
end

-- A plate seen from the side: `outline` is x, z, x, z, ...
function Shapes.Fin(outline, color, fields)
  return Shapes.Plate(outline, color, Merge({ Rotation = { 0, -90, 0 } }, fields))
end

-- The outline of a regular polygon, or with `inner` of a star.
function Shapes.Round(radius, corners, inner)
  local outline, count = {}, inner and corners * 2 or corners
  for index = 0, count - 1 do
    local reach, angle = inner and index % 2 == 1 and inner or radius, 2 * math.pi * index / count
    table.insert(outline, reach * math.sin(angle))
    table.insert(outline, reach * math.cos(angle))
  end
  return outline
end

-- A plate that lies on a profile, at a height and an angle from the front.
function Shapes.Badge(profile, z, angle, outline, color, fields)
  local s = Shapes.SectionAt(profile, z)
  local cos, sin = math.cos(math.rad(angle)), math.sin(math.rad(angle))
  return Shapes.Plate(outline, color, Merge({
    Location = { s[4] + s[2] * cos * 0.98, s[5] + s[3] * sin * 0.98, z },
    Rotation = { 0, math.deg(math.atan(sin * s[2], cos * s[3])), 0 },
    bCoating = true, bOneSided = true,
  }, fields))
end

function Shapes.Halo(radius, color, fields)
  return Merge({ Halo = radius, Color = color, Surface = "Glow" }, fields)
end

-- The shape as it is on the other side of the body.
function Shapes.Mirror(shape)
  local at, turn, arc = shape.Location, shape.Rotation, shape.Arc
  return Merge(shape, {
    Location = at and { at[1], -at[2], at[3] },
    Rotation = turn and { turn[1], -turn[2], -turn[3] },
    Arc = arc and { -arc[2], -arc[1] },
    Rings = shape.Rings and Map(shape.Rings, function(r) return { { r[1][1], -r[1][2], r[1][3] }, r[2] } end),
    Points = shape.Points and Map(shape.Points, function(point) return { -point[1], point[2] } end),
  })
end

function Shapes.Both(shape) return { shape, Shapes.Mirror(shape) } end

function Shapes.Scale(shape, factor)
  local function scaled(values) return values and Map(values, function(value) return value * factor end) end
  return Merge(shape, {
    Location = scaled(shape.Location),
    Rings = shape.Rings and Map(shape.Rings, function(ring) return Map(ring, scaled) end),
    Points = shape.Points and Map(shape.Points, scaled),
    Thickness = shape.Thickness and shape.Thickness * factor,
    Halo = shape.Halo and shape.Halo * factor,
  })
end

-- A UStaticMesh of the shapes and lists of shapes.
function Shapes.Mesh(shapes, fields)
  return Merge({ Class = "UStaticMesh", Shapes = Tables.Append({}, shapes) }, fields)
end

return Shapes
