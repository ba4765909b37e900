-- Pictures of each fighter's mesh: KEY_Card_GRADE, KEY_Head_GRADE, and KEY_Body_GRADE, the whole figure on nothing.
local Color = require "Art.Color"
local Moves = require "Art.Moves"
local Roster = require "Art.Roster"

-- Rays of the fighter's colour, from behind the head.
local function backdrop(fighter, width, height)
  local light, dark = table.unpack(fighter.Backdrop)
  local x, y, rays = width / 2, height * 0.36, {}
  for angle = 0, 330, 30 do
    local function far(degrees)
      return ("%.0f %.0f"):format(x + 600 * math.cos(math.rad(degrees)), y + 600 * math.sin(math.rad(degrees)))
    end
    table.insert(rays, ("M%.0f %.0fL%sL%sZ"):format(x, y, far(angle + 8), far(angle + 21)))
  end
  return ([[<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="%.0f" cy="%.0f" r="%.0f">
    <stop offset="0" stop-color="%s"/><stop offset="0.4" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>
    <rect width="%d" height="%d" fill="url(#g)"/><path d="%s" fill="#ffffff" opacity="0.07"/>]])
    :format(x, y, height * 0.72, Color.Lighter(light, 0.45), light, dark, width + 4, height + 4, table.concat(rays))
end

-- Span is how much of the figure's width is seen, around the height Center.
local SHOTS = {
  Card = { Width = 300, Height = 400, Center = 152, Span = 68, bBackdrop = true },
  Head = { Width = 256, Height = 256, Center = 165, Span = 50, bBackdrop = true },
  Body = { Width = 300, Height = 500, Center = 104, Span = 132 },
}
local DISTANCE, ANGLE = 320, 116

local function picture(key, grade, shot)
  local fighter = Roster.Get(key)
  local scale = fighter.Build.Height or 1
  local span = shot.Span * math.max(scale, 1)
  return {
    Class = "UMeshPortrait",
    Svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>')
      :format(shot.Width, shot.Height, shot.bBackdrop and backdrop(fighter, shot.Width, shot.Height) or ""),
    Mesh = Roster.MeshPath(key, grade),
    Pose = "/Game/Characters/Portraits/Pose",
    View = {
      Location = { DISTANCE * math.cos(math.rad(ANGLE)), DISTANCE * math.sin(math.rad(ANGLE)), shot.Center * scale },
      Rotation = { 0, ANGLE - 180, 0 },
      FOV = 2 * math.deg(math.atan(span / 2, DISTANCE)),
    },
  }
end

local assets = { Pose = function() return Moves.Loop("Portrait", "Boxer") end }
for _, key in ipairs(Roster.Keys) do
  for _, grade in ipairs(Roster.Grades) do
    for kind, shot in pairs(SHOTS) do
      assets[("%s_%s_%s"):format(key, kind, grade)] = function() return picture(key, grade, shot) end
    end
  end
end
return assets
