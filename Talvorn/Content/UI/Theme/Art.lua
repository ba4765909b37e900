-- Helpers for pictures that are generated as SVG. The rasteriser knows shapes, paths, transforms and gradients, but no
-- text, clipping, filters or <use>.

local glyphs = require "UI.Theme.Glyphs"
local palette = require "UI.Theme.Palette"

local hex = palette.Hex

local M = {}

--- A texture asset of that size, from pieces of SVG.
function M.Texture(width, height, ...)
  local document = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
  return { Class = "UTexture2D", Svg = document:format(width, height, width, height, table.concat { ... }) }
end

local function paint(fill) return type(fill) == "table" and hex(fill) or fill end

local function stops(from, to)
  local stop = '<stop offset="%d" stop-color="%s" stop-opacity="%g"/>'
  return stop:format(0, hex(from), from.A) .. stop:format(1, hex(to), to.A)
end

--- Defines the paint "url(#id)", running from one colour at y = 0 to another at y = height.
function M.Gradient(id, from, to, height)
  return ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="%g">%s'
    .. "</linearGradient></defs>"):format(id, height or 64, stops(from, to))
end

--- Defines the paint "url(#id)", running outward from a point.
function M.Radial(id, from, to, x, y, radius)
  return ('<defs><radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">%s'
    .. "</radialGradient></defs>"):format(id, x, y, radius, stops(from, to))
end

--- A path filled with a colour or a paint, with an optional outline.
function M.Path(data, fill, outline, width)
  local stroke = outline and ('stroke="%s" stroke-width="%g"'):format(paint(outline), width or 3) or ""
  local opacity = type(fill) == "table" and fill.A or 1
  return ('<path d="%s" fill="%s" fill-opacity="%g" fill-rule="evenodd" stroke-linejoin="round" stroke-linecap="round" '
    .. "%s/>"):format(data, paint(fill), opacity, stroke)
end

--- One of the glyphs in a colour; with a size, scaled to it and centred on (x, y).
function M.Glyph(name, fill, size, x, y)
  local glyph = assert(glyphs[name], "no such glyph: " .. name)
  local shapes = (glyph.fill and M.Path(glyph.fill, fill) or "")
    .. (glyph.line and M.Path(glyph.line, "none", fill, glyph.width or 7) or "")
  if not size then return shapes end
  local placed = '<g transform="translate(%g %g) scale(%g)">%s</g>'
  return placed:format((x or 32) - size / 2, (y or 32) - size / 2, size / 64, shapes)
end

--- A shape on the 64-unit square as a lit, outlined token. One document can hold one.
function M.Token(data, tint)
  return M.Gradient("token", palette.Lighten(tint, 0.3), palette.Darken(tint, 0.25))
    .. M.Path(data, "url(#token)", palette.Darken(tint, 0.7), 3)
end

return M
