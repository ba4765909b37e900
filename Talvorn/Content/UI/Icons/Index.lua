-- The interface's pictures: every glyph in white, to be tinted, and the coloured ones below.

local art = require "UI.Theme.Art"
local glyphs = require "UI.Theme.Glyphs"
local palette = require "UI.Theme.Palette"

local color, alpha, darken, lighten = palette.Color, palette.Alpha, palette.Darken, palette.Lighten
local path, token = art.Path, art.Token

local icons = {}

local function icon(...) return art.Texture(64, 64, ...) end

for name in pairs(glyphs) do icons[name] = icon(art.Glyph(name, color.White)) end

local disc = "M4 32a28 28 0 1 0 56 0a28 28 0 1 0-56 0z"
local hexagon = "M32 2.5l26 14.5v30L32 61.5 6 47V17z"
local shine, shade = alpha(color.White, 0.45), alpha(color.Ink, 0.22)

-- Currencies, named as ECurrencyType names them, and other things to own.

icons.SoftCurrency = icon(
  token(disc, color.Gold),
  path("M12 32a20 20 0 1 0 40 0a20 20 0 1 0-40 0z", color.Accent, darken(color.Accent, 0.3), 2),
  art.Glyph("Spark", lighten(color.Gold, 0.6), 30))

local rose = palette.Rgb "#ff5fa8"
icons.HardCurrency = icon(
  token("M17 9h30l14 17-29 33L3 26z", rose),
  path("M17 9h30l-5 17H22z", shine), path("M42 26h19L32 59z", shade), path("M3 26h19l10 33z", alpha(color.White, 0.15)))

icons.LeagueCurrency = icon(token(glyphs.Shield.fill, color.Good), art.Glyph("Flag", color.White, 26, 33, 30))

icons.ArenaCurrency = icon(
  path("M11 3h16l5 12 5-12h16L41 28H23z", color.Bad, darken(color.Bad, 0.7)),
  token("M12 41a20 20 0 1 0 40 0a20 20 0 1 0-40 0z", palette.TierColor.Silver),
  art.Glyph("StarGlyph", darken(color.Bad, 0.1), 26, 32, 40))

icons.SimKey = icon(token(
  "M43 4a17 17 0 1 1-6 33l-5 5h-6v6h-6v6l-6 6H4V50l23-23A17 17 0 0 1 43 4zM42 17a5 5 0 1 0 10 0a5 5 0 1 0-10 0z",
  color.Cyan))

icons.ModMaterial = icon(
  token("M22 4h20v7h-3v12l18 29c2 4 0 8-5 8H12c-5 0-7-4-5-8l18-29V11h-3z", color.Muted),
  path("M20 37h24l10 17c0 2-1 3-3 3H13c-2 0-3-1-3-3z", color.Violet), art.Glyph("Spark", color.White, 14, 32, 47))

icons.AccountEnergy = icon(token("M40 3L10 38h18l-5 23 31-37H36z", palette.Rgb "#b6f23c"))

icons.XP = icon(token(hexagon, color.Azure), art.Glyph("Upgrade", color.White, 32))

icons.Shard = icon(
  token("M38 3l14 21-8 27-18 10-13-23 7-23z", color.Cyan),
  path("M38 3l-5 25-20 10 7-23z", shine), path("M33 28l19-4-8 27-18 10z", shade))

icons.Star = icon(token(glyphs.StarGlyph.fill, color.Gold))
icons.StarEmpty = icon(path(glyphs.StarGlyph.fill, alpha(color.Ink, 0.7), color.Line, 3))

icons.Chest = icon(
  token("M5 28C5 16 11 10 20 10h24c9 0 15 6 15 18v28H5z", palette.Rgb "#a8622f"),
  path("M5 28h54v6H5z", color.Gold, darken(color.Gold, 0.7), 2),
  path("M13 11h6v45h-6zM45 11h6v45h-6z", color.Gold, darken(color.Gold, 0.7), 2),
  path("M26 25h12v13l-6 5-6-5z", lighten(color.Gold, 0.4), darken(color.Gold, 0.7), 2))

-- "ClassMight" and so on: each class's emblem.
for name, tint in pairs(palette.ClassColor) do
  local mark = glyphs[name] and name or "Skull"
  icons["Class" .. name] = icon(
    token(hexagon, darken(tint, 0.1)),
    art.Glyph(mark, darken(tint, 0.55), 35, 32, 34), art.Glyph(mark, color.White, 35))
end

-- "FrameGold" and so on: the rim of a card of 3 by 4, to lay over its portrait. The better tiers have more ornament.
for name, tint in pairs(palette.TierColor) do
  local edge = darken(tint, 0.7)
  local corners = name ~= "Silver" and "M2 18L18 2h26L2 44zM148 182l-16 16h-26l42-42z"
  local crest = name ~= "Silver" and name ~= "Gold" and "M53 2h44l-10 12H81l-6 8-6-8H63z"
  icons["Frame" .. name] = art.Texture(150, 200,
    art.Gradient("rim", lighten(tint, 0.45), darken(tint, 0.25), 200),
    path("M18 2h130v180l-16 16H2V18zM20.5 8L8 20.5V192h121.5l12.5-12.5V8z", "url(#rim)", edge, 1.5),
    corners and path(corners, "url(#rim)", edge, 1.5) or "",
    crest and path(crest, "url(#rim)", edge, 1.5) or "")
end

-- Light and shade, to be tinted.

icons.Glow = icon(
  art.Radial("glow", color.White, alpha(color.White, 0), 32, 32, 32), path("M0 0h64v64H0z", "url(#glow)"))

local rays = {}
for index = 0, 11 do
  local from, to = math.rad(index * 30), math.rad(index * 30 + 13)
  rays[#rays + 1] = ("M128 128L%.1f %.1fL%.1f %.1fz"):format(
    128 + 128 * math.cos(from), 128 + 128 * math.sin(from), 128 + 128 * math.cos(to), 128 + 128 * math.sin(to))
end
icons.Rays = art.Texture(256, 256,
  art.Radial("rays", color.White, alpha(color.White, 0), 128, 128, 126), path(table.concat(rays), "url(#rays)"))

icons.Spinner = icon(
  path("M6 32a26 26 0 1 0 52 0a26 26 0 1 0-52 0z", "none", color.Raised, 6),
  path("M32 6a26 26 0 0 1 26 26", "none", color.Accent, 6))

icons.Backdrop = art.Texture(1280, 720,
  art.Radial("sky", palette.Mix(color.Raised, color.Violet, 0.08), darken(color.Night, 0.4), 640, 140, 900),
  art.Gradient("beam", alpha(color.Azure, 0.1), alpha(color.Azure, 0), 720),
  path("M0 0h1280v720H0z", "url(#sky)"),
  path("M250 0h170L240 720H70zM470 0h36L326 720h-36zM1080 0h260l-180 720H900zM1010 0h24L854 720h-24z", "url(#beam)"),
  path("M0 610l150-70 110 44 190-96 170 104 140-50 200 70 170-98 150 66v140H0z", alpha(color.Ink, 0.22)),
  path("M0 670l210-56 200 52 230-40 250 54 220-62 170 40v62H0z", alpha(color.Ink, 0.3)))

-- The game's mark: a leaning T and a spark on a hexagon.
icons.Logo = icon(
  art.Gradient("mark", lighten(color.Gold, 0.4), darken(color.Accent, 0.1)),
  path(hexagon, color.Night, "url(#mark)", 2.5),
  path("M18 19h32l-3 9H36l-7 22H19l7-22H15z", "url(#mark)"), art.Glyph("Spark", color.Cyan, 14, 43, 39))

return icons
