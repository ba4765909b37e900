-- The figure kit: a body of a given build, and the means to dress it. Art/Looks has examples.
local Color = require "Art.Color"
local Humanoid = require "Art.Humanoid"
local Shapes = require "Art.Shapes"
local Tables = require "Art.Tables"
local Merge, Map = Tables.Merge, Tables.Map

local Figure = {}
Figure.__index = Figure

local INK, FINE_INK = 0.85, 0.45

local BODY = {
  Hips = { { -15, 0 }, { -12, 7, 8 }, { -3, 11, 15.5 }, { 5, 10.4, 14 }, { 10, 9.4, 12.4 }, { 10.5, 0 } },
  Spine1 = { { -4, 0 }, { -2, 9.2, 12 }, { 9, 9.4, 12 }, { 20, 10.5, 14 }, { 23, 0 } },
  Spine2 = { { -7, 0, 0, 2 }, { -4, 9.4, 11.5, 0.5 }, { 3, 12, 15.5, 0.5 }, { 13, 14, 19.5, 1 }, { 22, 12, 20 },
    { 27.5, 7.5, 12, -1 }, { 29.5, 0, 0, -1 } },
  Neck = { { -6, 8 }, { 2, 5.9 }, { 12, 5.6 } },
  Head = { { -1.6, 0, 0, 7 }, { -0.8, 3.2, 3.6, 6.2 }, { 3, 7.8, 7.6, 3.2 }, { 8, 10.2, 9.6, 1.4 }, { 13, 11.2, 10.2, 0.6 },
    { 18, 11, 10 }, { 22, 8.6, 7.9, -0.3 }, { 24.6, 4.4, 4, -0.5 }, { 25.3, 0, 0, -0.5 } },
  Arm = { { -33, 0 }, { -30.5, 4.4 }, { -24, 5.4 }, { -15, 6.9 }, { -3, 7.6 }, { 4, 5.4 }, { 6.5, 0 } },
  ForeArm = { { -28, 0 }, { -27, 4 }, { -17, 5.1 }, { -7, 6.2 }, { 0.5, 5 }, { 4, 0 } },
  Hand = { { -14, 0 }, { -13.2, 4.8, 4.4 }, { -9, 6.8, 6 }, { -3, 6, 5.4 }, { 1, 4 }, { 2, 0 } },
  UpLeg = { { -48, 0 }, { -45, 5.6 }, { -35, 7.4 }, { -16, 10 }, { -2, 9.4 }, { 4, 5.5 }, { 5.5, 0 } },
  Leg = { { -43, 0 }, { -41, 4.8 }, { -30, 5.3 }, { -13, 7.6, 7.1, -1 }, { -1, 6.5 }, { 4, 4 }, { 5, 0 } },
  Foot = { { -8, 0, 0, 6 }, { -8, 14, 6.2, 6 }, { -4, 13.4, 6.4, 5.8 }, { 0, 8.4, 5.6, 2 }, { 5, 5, 5 }, { 6, 0 } },
}

local WOMAN = {
  Hips = { { -14, 0 }, { -11, 7, 8 }, { -3, 11, 15.5, -0.5 }, { 5, 9.6, 13 }, { 10, 7.8, 10 }, { 10.5, 0 } },
  Spine1 = { { -4, 0 }, { -2, 8, 10.6 }, { 8, 7.2, 9 }, { 20, 8.4, 11 }, { 23, 0 } },
  Spine2 = { { -5, 0, 0, 1 }, { -2, 7.8, 9.6 }, { 5, 9.6, 12, 0.6 }, { 12, 12.6, 14.4, 2.2 }, { 21, 9.6, 15.4 },
    { 26, 6, 10.5, -1 }, { 28, 0, 0, -1 } },
  Neck = { { -6, 6 }, { 1, 4.4 }, { 12, 4.2 } },
  Head = { { -0.6, 0, 0, 7 }, { 0.2, 2.2, 2.2, 6.4 }, { 3.6, 6.6, 6.2, 3.6 }, { 8, 9.8, 9.1, 1.5 },
    { 13, 11.2, 10.2, 0.6 }, { 18, 11, 10 }, { 22, 8.6, 7.9, -0.3 }, { 24.6, 4.4, 4, -0.5 }, { 25.3, 0, 0, -0.5 } },
}

-- In drawing order for a figure seen from the side: each part's colour, its sides, and how far it is sorted forward, so
-- that parts at nearly the same depth never swap places.
local PARTS = {
  { "Hips", "Legs", 10, 5 }, { "Spine1", "Belly", 10, -4 }, { "Spine2", "Top", 12, 4 }, { "Neck", "Neck", 8, -5 },
  { "Head", "Skin", 12, 10 }, { "Arm", "Arms", 8, 0 }, { "ForeArm", "ForeArms", 8, 2 }, { "Hand", "Hands", 8, 4 },
  { "UpLeg", "Legs", 8, -3 }, { "Leg", "Shins", 8, 0 }, { "Foot", "Feet", 8, -5 },
}
local PAIRED = { Arm = true, ForeArm = true, Hand = true, UpLeg = true, Leg = true, Foot = true }

-- build: bWoman, Height, Shoulders, Hips, HeadSize, and by bone names Girth, a factor, and Bias, for the sorting.
-- colors: Skin, Top, Legs and Feet; the other parts' default to their neighbours'.
function Figure.New(build, colors)
  local self = setmetatable({ build = build, shapes = {}, sides = {} }, Figure)
  colors = Merge({
    Belly = colors.Top, Neck = colors.Skin, Arms = colors.Skin, ForeArms = colors.Arms or colors.Skin,
    Hands = colors.Skin, Shins = colors.Legs,
  }, colors)

  for _, part in ipairs(PARTS) do
    local bone, color, sides, bias = table.unpack(part)
    bias = build.Bias and build.Bias[bone] or bias
    local girth = build.Girth and build.Girth[bone] or 1
    self.sides[bone] = sides
    self[bone] = Map(build.bWoman and WOMAN[bone] or BODY[bone], function(s)
      return { s[1] * (bone == "Hand" and girth or 1), s[2] * girth, (s[3] or s[2]) * girth, (s[4] or 0) * girth }
    end)
    self:On(bone, Shapes.Loft(self[bone], colors[color], { Sides = sides, Bias = bias }))
    self[bone].Bias = bias
  end
  self:Wrap("Foot", -8, -5.6, 0.4, Color.Darker(colors.Feet, 0.55))
  self.colors = colors
  return self
end

-- Adds shapes to a bone. A limb named without its side gets them on the right, and mirrored on the left. Coatings lie on
-- the shape added before them, so a part is clothed first and gets what sticks out of it afterwards.
function Figure:On(bone, ...)
  for _, shape in ipairs(Tables.Append({}, ...)) do
    local bLit = shape.Surface ~= "Flat" and shape.Surface ~= "Glow"
    local body = self[bone:gsub("^Left", ""):gsub("^Right", "")]
    shape = Merge({ Ink = bLit and (shape.bCoating and FINE_INK or INK) or 0 }, shape)
    shape.Bias = (shape.Bias or 0) + (body and body.Bias or 0)
    if bone == "Head" or bone == "Hair" then shape = Shapes.Scale(shape, self.build.HeadSize or 1.12) end
    shape = Shapes.Scale(shape, self.build.Height or 1)
    if PAIRED[bone] then
      table.insert(self.shapes, Merge(shape, { Bone = "Right" .. bone }))
      table.insert(self.shapes, Merge(Shapes.Mirror(shape), { Bone = "Left" .. bone }))
    else
      table.insert(self.shapes, Merge(shape, { Bone = bone }))
    end
  end
end

-- Clothes a part between two heights; see Shapes.Wrap. An Arc leaves the rest of the way round bare.
function Figure:Wrap(bone, bottom, top, gap, color, fields)
  local part = bone:gsub("^Left", ""):gsub("^Right", "")
  local arc = fields and fields.Arc or { 0, 360 }
  local sides = math.max(1, math.ceil(self.sides[part] * (arc[2] - arc[1]) / 360))
  self:On(bone, Shapes.Wrap(self[part], bottom, top, gap, color, Merge({ Sides = sides }, fields)))
end

function Figure:Badge(bone, z, angle, outline, color, fields)
  local badge = Shapes.Badge(self[bone], z, angle, outline, color, fields)
  self:On(bone, angle ~= 0 and not PAIRED[bone] and Shapes.Both(badge) or badge)
end

-- look: Iris, Brow, and optionally Lips, White, Frown (how far the brows drop) and bGlowing.
function Figure:Eyes(look)
  local function paint(outline, color, surface)
    self:Badge("Head", 12, 27, outline, color, { Surface = surface or "Flat" })
  end
  local frown, dark = look.Frown or 1, "#241626"
  local lid = self.build.bWoman and 0.5 or 0
  paint({ -2.7, -0.9, -1.6, 1.2 + lid, 1.4, 1.9 + lid, 3.3 + lid * 2, 1.6 + lid * 1.6, 2.3, -1.1, 0.2, -1.6 }, dark)
  if look.bGlowing then
    paint({ -2.2, -0.8, -1.4, 0.8, 2.7, 1.3, 1.9, -0.8, 0.2, -1.2 }, look.Iris, "Glow")
  else
    paint({ -2.3, -0.9, -1.4, 0.7, 1.2, 1.2, 2.6, 0.9, 2, -1, 0.2, -1.45 }, look.White or "#f6f1ec")
    paint({ -1.5, 0.7, 0.9, 1.2, 1, -0.5, 0.4, -1.35, -0.9, -1.2, -1.5, -0.4 }, look.Iris)
    paint({ -0.85, 0.85, 0.3, 1.05, 0.3, -0.4, -0.25, -0.7, -0.85, -0.35 }, dark)
  end
  local thickness = self.build.bWoman and 0.9 or 1.7
  if look.Brow then
    paint({ -3.1, 3.1 - frown, 2, 3.7, 3.9, 3.1, 2.2, 3.7 + thickness * 0.8, -3, 3.1 - frown + thickness }, look.Brow)
  end
end

function Figure:Mouth(color)
  local outline = self.build.bWoman and { -2.2, 0.1, -0.7, 0.7, 0.7, 0.7, 2.2, 0.1, 0.9, -0.9, -0.9, -0.9 }
    or { -2.9, -0.4, -1, 0.35, 1, 0.35, 2.9, -0.4, 0, -0.3 }
  self:Badge("Head", 4.2, 0, outline, color or Color.Darker(self.colors.Skin, 0.6), { Surface = "Flat" })
end

function Figure:Nose(color)
  local size = self.build.bWoman and 0.72 or 1
  self:On("Head", Shapes.Loft({ { -0.6, 0, 0, 0.5 }, { 0.4, 2.3 * size, 1.7 * size, 0.3 }, { 5.5, 0 } },
    color or Color.Darker(self.colors.Skin, 0.06), { Location = { 11.4, 0, 7 }, Sides = 4, bFaceted = true, Ink = 0 }))
end

function Figure:Ears()
  self:On("Head", Shapes.Both(Shapes.Ball({ 1.9, 1.2, 3 }, self.colors.Skin,
    { Location = { -0.5, 10.2, 11 }, Sides = 6, Ink = FINE_INK })))
end

-- A rounded plate over the shoulder, with an edge in a second colour.
function Figure:Pauldron(bone, size, color, trim)
  local dome = { { -size * 0.9, size * 1.02 }, { -size * 0.1, size }, { size * 0.5, size * 0.72 }, { size * 0.82, 0 } }
  local place = { Location = { 0, bone == "LeftArm" and -1.5 or 1.5, 1 }, Surface = "Metal", Sides = 10 }
  self:On(bone, Shapes.Loft(dome, color, Merge(place, { Bias = 12 })),
    Shapes.Wrap(dome, -size * 0.9, -size * 0.58, 0.5, trim, place))
end

-- Cloth that hangs from Cape, Tail or Apron and curves round the body. `widths` are half widths from the top down.
function Figure:Drape(bone, length, widths, color, hem, bias)
  local profile, facing = {}, bone == "Apron" and 0 or 180
  for index = #widths, 1, -1 do
    local depth = widths[index] * (bone == "Apron" and 0.55 or 0.85)
    local flare = (index - 1) * (bone == "Apron" and 2 or 7) - depth
    table.insert(profile, { -length * (index - 1) / (#widths - 1), depth, widths[index], facing == 0 and flare or -flare })
  end
  local arc = { Arc = { facing - 85, facing + 85 }, Sides = 5, bOneSided = false }
  self:On(bone, Shapes.Loft(profile, color, Merge(arc, { Bias = bias })),
    hem and Shapes.Wrap(profile, -length, -length + 4.5, 0.1, hem, arc) or false)
end

-- What marks the higher grades: glowing bands from the second, and a ring of shards behind the head for the third.
function Figure:Decorate(grade, glow)
  if grade < 2 then return end
  for _, bone in ipairs { "ForeArm", "Leg" } do
    local radius = Shapes.SectionAt(self[bone], -21)[2] + 4.5
    self:On(bone, Shapes.Loft({ { -23, radius }, { -20.5, radius } }, glow, { Surface = "Glow", Bias = 20 }))
  end
  if grade < 3 then return end
  for angle = -60, 60, 30 do
    local y, z = 27 * math.sin(math.rad(angle)), 27 * math.cos(math.rad(angle))
    self:On("Neck", Shapes.Crystal(2.6, 15, glow,
      { Location = { -17, y, z + 16 }, Rotation = { 0, 0, angle }, Surface = "Glow" }))
  end
end

-- Drawn last, so that they show on whatever covers the hand.
function Figure:Fingers()
  local size = self.build.Girth and self.build.Girth.Hand or 1
  for _, angle in ipairs { 62, 90, 118, 242, 270, 298 } do
    self:Wrap("Hand", -13.2 * size, -8.5 * size, 0.2, "#1c122690", { Arc = { angle - 2.5, angle + 2.5 }, Surface = "Flat" })
  end
  self:On("Hand", Shapes.Ball({ 2.6 * size, 3 * size, 4.6 * size }, self.colors.Hands,
    { Location = { 5.4 * size, -1.2 * size, -7 * size }, Sides = 6, Ink = FINE_INK }))
end

function Figure:Mesh()
  return {
    Class = "USkeletalMesh", Skeleton = Humanoid.Skeleton(self.build), Shapes = self.shapes,
    ShadowRadius = 46 * (self.build.Height or 1),
  }
end

return Figure
