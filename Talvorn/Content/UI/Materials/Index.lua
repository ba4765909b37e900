-- The materials of cards: stacks of pictures, some of which a widget sets through a texture parameter.

local art = require "UI.Theme.Art"
local palette = require "UI.Theme.Palette"

local color, darken, lighten, path = palette.Color, palette.Darken, palette.Lighten, art.Path

local materials = {}

local function material(layers, scalars) return { Class = "UMaterial", Layers = layers, Scalars = scalars } end

--- A layer that shows the parameter, with that share of the whole left free on every side.
local function parameter(name, inset)
  return { Parameter = name, Position = { inset, inset }, Size = { 1 - 2 * inset, 1 - 2 * inset } }
end

--- A square shape that glows in the colour from its middle, with a rim.
local function plate(shape, tint)
  local glow = art.Radial("plate", darken(tint, 0.35), darken(tint, 0.8), 32, 26, 38)
  return { Texture = art.Texture(64, 64, glow, path(shape, "url(#plate)", tint, 2.5)) }
end

local function rim(shape, tint) return { Texture = art.Texture(64, 64, path(shape, "none", tint, 3)) } end

local disc = "M2 32a30 30 0 1 0 60 0a30 30 0 1 0-60 0z"
local tile = "M9 2h53v53l-7 7H2V9z"

for tier, tint in pairs(palette.TierColor) do
  local backing = art.Texture(150, 200,
    art.Gradient("card", darken(tint, 0.55), color.Night, 200), path("M18 3h129v179l-15 15H3V18z", "url(#card)"))
  local card = { { Texture = backing }, parameter("CharPortrait", 0.06), { Texture = "/Game/UI/Icons/Frame" .. tier } }

  materials["Card" .. tier] = material(card)
  materials["LockedCard" .. tier] = material(card, { Grey = 1 })
  materials["Class" .. tier] = material { plate(disc, tint), parameter("Icon", 0.14) }
  materials["Shard" .. tier] = material {
    plate(tile, tint), parameter("Portrait", 0.08), rim(tile, tint),
    { Texture = "/Game/UI/Icons/Shard", Position = { 0, 0.58 }, Size = { 0.42, 0.42 } },
  }
end

for rarity, tint in pairs(palette.RarityColor) do
  materials["Gear" .. rarity] = material { plate(tile, tint), parameter("Icon", 0.16) }
end

-- A capsule of a finer colour for each size.
local capsule = "M14 20a18 18 0 0 1 36 0v24a18 18 0 0 1-36 0z"
local sizes = {
  { "ExtraSmall", color.Muted }, { "Small", color.Good }, { "Medium", color.Azure },
  { "Large", color.Violet }, { "ExtraLarge", color.Accent }, { "ExtraExtraLarge", color.Bad },
}
for _, size in ipairs(sizes) do
  local name, tint = table.unpack(size)
  local picture = art.Texture(64, 64, art.Token(capsule, tint), path("M20 19a12 12 0 0 1 9-11", "none", lighten(tint, 0.8), 3))
  materials["XP" .. name] = material { { Texture = picture }, parameter("Icon", 0.28) }
end

materials.Avatar = material { parameter("Portrait", 0) }

return materials
