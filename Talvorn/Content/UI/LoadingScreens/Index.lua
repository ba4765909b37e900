-- The loading screens: one for each card class, with its emblem over a landscape in its colour, and a tip.

local art = require "UI.Theme.Art"
local palette = require "UI.Theme.Palette"
local ui = require "UI.Theme"

local color, alpha, darken, lighten, path = palette.Color, palette.Alpha, palette.Darken, palette.Lighten, art.Path

local FOLDER = "/Game/UI/LoadingScreens/"

local tips = {
  { "Might", "Hold two fingers down to block. Block just before a hit lands to take even less." },
  { "Agility", "Tap a teammate's portrait to tag in. Fighters on the bench recover health." },
  { "Tech", "Gear belongs to one fighter. Two, three and five pieces each unlock a set bonus." },
  { "Magic", "Power builds as you fight. Spend it on special attacks, or save it for the super move." },
  { "Ultrakin", "Every class has the advantage over another. Look at the emblems before you pick a team." },
}

local function backdrop(class)
  local tint = palette.ClassColor[class]
  local rays = {}
  for degrees = 0, 340, 20 do
    local from, to = math.rad(degrees), math.rad(degrees + 8)
    rays[#rays + 1] = ("M640 290L%.0f %.0fL%.0f %.0fz"):format(
      640 + 900 * math.cos(from), 290 + 900 * math.sin(from), 640 + 900 * math.cos(to), 290 + 900 * math.sin(to))
  end
  return art.Texture(1280, 720,
    art.Radial("sky", darken(tint, 0.45), color.Ink, 640, 290, 760),
    art.Radial("rays", alpha(tint, 0.25), alpha(tint, 0), 640, 290, 620),
    art.Gradient("emblem", lighten(tint, 0.35), darken(tint, 0.45), 480),
    path("M0 0h1280v720H0z", "url(#sky)"),
    path(table.concat(rays), "url(#rays)"),
    path("M640 120l147 85v170l-147 85-147-85V205z", "url(#emblem)", lighten(tint, 0.6), 6),
    art.Glyph(class, darken(tint, 0.65), 190, 640, 299), art.Glyph(class, color.White, 190, 640, 290),
    path("M0 520l130-90 120 70 110-46 170 96 230-8 150-92 120 56 130-96 120 84v226H0z", darken(tint, 0.82)),
    path("M0 580l190-50 210 52 240-22 250 26 220-62 170 44v152H0z", color.Ink))
end

local assets = { Dot = art.Texture(16, 16, path("M0 8a8 8 0 1 0 16 0a8 8 0 1 0-16 0z", color.White)) }
local screens = {}

for index, entry in ipairs(tips) do
  local class, tip = table.unpack(entry)
  assets[class] = function() return backdrop(class) end
  screens[index] = {
    BackgroundImage = FOLDER .. class,
    TipTextSettings = {
      Text = tip, FontSize = 22, HorizontalAlignment = "Center", VerticalAlignment = "Bottom", PositionOffset = { 0, 92 },
    },
    LoadingTextSettings = {
      Text = ui.L("General", "Loading"), FontSize = 20,
      HorizontalAlignment = "Right", VerticalAlignment = "Bottom", PositionOffset = { 88, 36 },
    },
    ThrobberSettings = {
      ThrobberImage = FOLDER .. "Dot", ImageSize = { 11, 11 }, Tint = lighten(palette.ClassColor[class], 0.3),
      NumberOfPieces = 8, Period = 1.1, Radius = 20,
      HorizontalAlignment = "Right", VerticalAlignment = "Bottom", PositionOffset = { 36, 28 },
    },
  }
end

assets.LoadingScreensLegend = { Class = "ULoadingScreenAssetLegend", Font = "Bold", LoadingScreens = screens }

return assets
