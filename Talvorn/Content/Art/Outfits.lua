-- Pieces of dress that many fighters share: hair, headgear, faces and clothes in a call each. A fighter picks a few and
-- colours them, and adds what is its own (see Art/Looks).
local S = require "Art.Shapes"
local Merge = require("Art.Tables").Merge

local Outfits = {}

local METAL, GLOW = { Surface = "Metal" }, { Surface = "Glow" }

local function with(fields, more) return Merge(fields or {}, more or {}) end

-- style: Crop, Long, Bun, Mohawk, Spikes, Topknot or Braid.
function Outfits.Hair(f, style, color, tip)
  if style ~= "Mohawk" then
    f:Wrap("Head", 16, 25.3, 1.2, color)
    f:Wrap("Head", 5, 17, { 1.2, 1.4 }, color, { Arc = { 78, 282 } })
  end
  if style == "Long" then
    f:On("Hair", S.Loft({ { -46, 2, 9, -4 }, { -30, 5, 11.5, -6 }, { -12, 6.5, 12, -5 }, { 2, 6, 10.5, -1 }, { 8, 0 } },
      color, { TopColor = tip, Bias = -14 }))
  elseif style == "Braid" then
    f:On("Hair", S.Loft({ { -60, 0, 0, -6 }, { -55, 2.6, 2.6, -6 }, { -30, 3.2, 3.2, -5 }, { -8, 4.2, 4.2, -3 }, { 6, 0 } },
      color, { TopColor = tip, Sides = 6, Bias = -14 }))
  elseif style == "Bun" then
    f:On("Head", S.Ball({ 6.5, 7, 6 }, color, { Location = { -8, 0, 25 }, Sides = 8, Bias = -2 }))
  elseif style == "Topknot" then
    f:On("Head", S.Drum(3.2, 9, tip or color, { Location = { -2, 0, 24 }, Rotation = { 20, 0, 0 }, Sides = 8 }),
      S.Ball({ 4, 4, 7 }, color, { Location = { -4.5, 0, 34 }, Sides = 8 }))
  elseif style == "Mohawk" then
    f:On("Head", S.Fin({ 9, 22, 8, 31, 0, 37, -9, 36, -16, 30, -15, 19, -6, 26, 2, 27 }, color,
      { Thickness = 4, TopColor = tip }))
  elseif style == "Spikes" then
    for index, at in ipairs { { 7, 2, 21 }, { 2, -4, 23 }, { 0, 5, 23 }, { -5, 0, 22 }, { -8, 4, 18 }, { -7, -5, 17 } } do
      f:On("Head", S.Crystal(4.4, 13, color,
        { Location = at, Rotation = { index * 22 - 62, 0, at[2] * 5 }, TopColor = tip, Ink = 0.5 }))
    end
  end
end

function Outfits.Beard(f, color, length)
  f:Wrap("Head", -1.6, 8, { 2.6, 0.6 }, color, { Arc = { -110, 110 } })
  if length then
    f:On("Head", S.Loft({ { -length, 0, 0, 4 }, { -length * 0.6, 4, 6, 3 }, { 0, 6, 8.5, 1 }, { 4, 0 } }, color,
      { Location = { 7, 0, 1 }, Sides = 8, Bias = 8 }))
  end
end

-- kind: Dome, Crested or Spiked; the face stays open.
function Outfits.Helm(f, color, trim, kind)
  f:Wrap("Head", 2, 18, { 2, 1.2 }, color, { Arc = { 62, 298 }, Surface = "Metal" })
  f:Wrap("Head", 17, 25.3, 1.5, color, METAL)
  f:Wrap("Head", 16.4, 19, 2.2, trim, METAL)
  if kind == "Crested" then
    f:On("Head", S.Fin({ 10, 26, 8, 33, -2, 40, -16, 36, -22, 24, -12, 27, -2, 29 }, trim,
      { Thickness = 3, Surface = "Metal" }))
  elseif kind == "Spiked" then
    f:On("Head", S.Crystal(3, 16, trim, { Location = { 0, 0, 26 }, Surface = "Metal" }))
  end
end

-- Two horns from the temples, curling up and out; `spread` leans them outward, in degrees.
function Outfits.Horns(f, color, length, spread, tip)
  f:On("Head", S.Both(S.Crystal(3.6, length, color,
    { Location = { -1, 8.5, 20 }, Rotation = { 25, 0, spread }, TopColor = tip, Surface = "Metal", Sides = 6 })))
end

function Outfits.Crown(f, color, count, height)
  f:Wrap("Head", 21, 24, 1.8, color, METAL)
  for index = 0, count - 1 do
    local angle = 360 * index / count
    f:On("Head", S.Crystal(1.8, height, color, { Location = { 9.5 * math.cos(math.rad(angle)),
      9.5 * math.sin(math.rad(angle)), 23.5 }, Rotation = { 0, 0, 0 }, Surface = "Metal", Sides = 4 }))
  end
end

function Outfits.Hood(f, color, trim)
  local hood = { { -4, 9, 10, -1 }, { 4, 13, 13.5 }, { 14, 14.6, 14 }, { 21, 14, 12.4, 0.5 }, { 27, 10.5, 8, -1.5 },
    { 32, 0, 0, -11 } }
  f:On("Head", S.Wrap(hood, -4, 21, 0, color, { Arc = { 58, 302 }, Sides = 8, Ink = 0.85 }),
    S.Wrap(hood, 20, 32, 0, color, { Sides = 12, Ink = 0.85 }),
    S.Wrap(hood, 19.4, 21.8, 0.4, trim, { Arc = { -68, 68 }, Sides = 5, Surface = "Metal" }),
    S.Loft(hood, "#151338", { Sides = 12, Bias = -20 }))
end

-- kind: Pointed or Cat.
function Outfits.Ears(f, kind, color, inner)
  if kind == "Cat" then
    f:On("Head", S.Both(S.Crystal(4.6, 12, color, { Location = { -2, 6.5, 22 }, Rotation = { -6, 0, 24 }, Sides = 3,
      TopColor = inner })))
  else
    f:On("Head", S.Both(S.Crystal(2, 13, color, { Location = { -1, 10.4, 11 }, Rotation = { 40, 0, 72 }, Sides = 4,
      Ink = 0.45 })))
  end
end

-- kind: Beak, Skull, Scarf, Visor or Veil.
function Outfits.Mask(f, kind, color, accent)
  if kind == "Beak" then
    f:Wrap("Head", 2, 19, 0.8, color, { Arc = { -75, 75 } })
    f:On("Head", S.Crystal(4.2, 20, color, { Location = { 10, 0, 8 }, Rotation = { -100, 0, 0 }, Sides = 6, Surface = "Metal" }))
    for _, y in ipairs { -4, 4 } do
      f:On("Head", S.Plate(S.Round(2.4, 8), accent, { Location = { 11.6, y, 12.5 }, Rotation = { 0, 16 * y / 4, 0 },
        Surface = "Glow", bCoating = true }))
    end
  elseif kind == "Skull" then
    f:Wrap("Head", -1, 20, 0.6, color, { Arc = { -70, 70 } })
    for _, angle in ipairs { -27, 27 } do
      f:Badge("Head", 12, angle, S.Round(2.8, 6), "#140c1c", { Surface = "Flat" })
      f:Badge("Head", 12, angle, S.Round(1, 5), accent, GLOW)
    end
    f:Badge("Head", 4.5, 0, { -3, -1, 3, -1, 3, 1, -3, 1 }, "#140c1c", { Surface = "Flat" })
  elseif kind == "Scarf" then
    f:Wrap("Head", -1.6, 9.4, { 2, 1.2 }, color)
  elseif kind == "Visor" then
    f:Wrap("Head", 10.4, 15.5, 1.8, color, { Arc = { -72, 72 }, Surface = "Glow" })
  elseif kind == "Veil" then
    f:Wrap("Head", -1.6, 10, { 1, 3 }, color, { Arc = { -80, 80 } })
  end
end

-- The chest and belly: Plate (armour), Tunic, Vest (open at the front) or Harness (straps on bare skin).
function Outfits.Top(f, kind, color, trim)
  if kind == "Plate" then
    f:Wrap("Spine2", 1, 26, 1, color, METAL)
    f:Wrap("Spine2", 22.5, 26.5, 1.8, trim, METAL)
    f:Wrap("Spine2", -1, 3.5, 1.6, trim, METAL)
  elseif kind == "Tunic" then
    f:Wrap("Spine2", -4, 27.5, 0.8, color)
    f:Wrap("Spine1", -2, 20, 0.8, color)
    f:Wrap("Spine2", 23, 29, 1.6, trim)
  elseif kind == "Vest" then
    f:Wrap("Spine2", -4, 27.5, 0.8, color, { Arc = { 28, 332 } })
    f:Wrap("Spine1", -2, 20, 0.8, color, { Arc = { 36, 324 } })
    f:Wrap("Spine2", -4, 27.5, 1, trim, { Arc = { 26, 34 } })
    f:Wrap("Spine2", -4, 27.5, 1, trim, { Arc = { 326, 334 } })
  elseif kind == "Harness" then
    f:Wrap("Spine2", -4, 27.5, 0.8, color, { Arc = { 24, 40 } })
    f:Wrap("Spine2", -4, 27.5, 0.8, color, { Arc = { -40, -24 } })
    f:Badge("Spine2", 12, 0, S.Round(4.5, 6), trim, METAL)
  end
end

function Outfits.Belt(f, color, buckle)
  f:Wrap("Hips", 3, 9.5, 1.6, color)
  f:Badge("Hips", 6, 0, S.Round(4.5, 4), buckle, METAL)
end

-- A long skirt or robe, front and back.
function Outfits.Robe(f, color, trim, length)
  f:Wrap("Hips", -11, 6, { 7, 0.6 }, color)
  f:Drape("Apron", length or 60, { 6, 7, 8 }, color, trim, 20)
  f:Drape("Tail", length or 60, { 12, 18, 24 }, color, trim, -18)
  f:Wrap("UpLeg", -45, -2, { 9, 1.5 }, color, { Ink = 0.85 })
  f:Wrap("UpLeg", -45, -41, { 9.3, 8.5 }, trim, METAL)
end

function Outfits.Cape(f, color, hem, length, width)
  local w = width or 1
  f:Drape("Cape", length or 100, { 14 * w, 20 * w, 25 * w }, color, hem, -16)
end

-- A ruff of fur or feathers round the shoulders.
function Outfits.Mantle(f, color, tip)
  f:On("Neck", S.Loft({ { -7, 9, 13 }, { 0, 16, 22, -1 }, { 6, 14, 19, -2 }, { 10, 9, 12, -2 } }, color,
    { Sides = 10, bFaceted = true, TopColor = tip, Bias = 6 }))
end

function Outfits.Bracers(f, color, fields)
  f:Wrap("ForeArm", -27, -12, { 2, 1 }, color, with(fields))
end

function Outfits.Boots(f, color, fields)
  f:Wrap("Leg", -41, -20, { 2.2, 1 }, color, with(fields))
  f:Wrap("Foot", -8, 6, 0.6, color, with(fields))
end

function Outfits.Gloves(f, color, fields) f:Wrap("Hand", -14, 2, 0.5, color, with(fields)) end

function Outfits.Trousers(f, color)
  f:Wrap("UpLeg", -44, 4, 0.8, color)
  f:Wrap("Leg", -41, 4, 0.8, color)
end

function Outfits.Emblem(f, outline, color, surface)
  f:Badge("Spine2", 14, 0, outline, color, { Surface = surface or "Glow" })
end

-- Wings from between the shoulder blades: `kind` Feather, Bat or Crystal.
function Outfits.Wings(f, kind, color, tip)
  local outlines = {
    Feather = { 4, 0, 24, 16, 48, 30, 66, 30, 60, 16, 52, 2, 44, -14, 34, -26, 22, -30, 12, -18 },
    Bat = { 4, 0, 22, 18, 46, 26, 62, 14, 52, 2, 56, -16, 40, -8, 34, -24, 22, -12, 14, -22 },
    Crystal = { 4, 0, 20, 22, 40, 42, 44, 20, 56, 8, 40, -6, 30, -28, 16, -12 },
  }
  f:On("Cape", S.Both(S.Plate(outlines[kind], color,
    { Location = { -3, 0, -14 }, Rotation = { 0, 0, -14 }, TopColor = tip, Surface = kind == "Crystal" and "Glow" or nil,
      Bias = -24 })))
end

function Outfits.Tail(f, color, tip)
  f:On("Tail", S.Loft({ { -66, 0, 0, -30 }, { -58, 2.4, 2.4, -26 }, { -36, 3.4, 3.4, -16 }, { -14, 4.2, 4.2, -6 },
    { 2, 4.6, 4.6 }, { 5, 0 } }, color, { TopColor = tip, Sides = 6, Bias = -20 }))
end

return Outfits
