-- Particle systems in any colour. Effects/Index.lua names the ones that the game uses.
local Color = require "Art.Color"
local Tables = require "Art.Tables"
local Alpha, Lighter, Merge = Color.Alpha, Color.Lighter, Tables.Merge

local Effects = {}

-- An emitter that grows from one size to the other while its colour fades.
local function emitter(shape, color, size, endSize, lifetime, fields)
  return Merge({ Shape = shape, Color = color, EndColor = Alpha(color, 0), Size = size, EndSize = endSize, Lifetime = lifetime }, fields)
end

local function stream(shape, color, size, endSize, lifetime, fields)
  return emitter(shape, color, size, endSize, lifetime, Merge({ bLooping = true }, fields))
end

local SOLID = { bAdditive = false }

local function system(emitters) return { Class = "UParticleSystem", Emitters = emitters } end

-- `power` is 1 for a jab, and 2 for the heaviest blow.
function Effects.Impact(color, power)
  return system {
    emitter("Glow", color, 40 * power, 75 * power, 0.2),
    emitter("Ring", Lighter(color, 0.4), 8, 44 * power, 0.22),
    emitter("Star", color, 30 * power, 56 * power, 0.13, SOLID),
    emitter("Star", "#ffffff", 24 * power, 38 * power, 0.11, SOLID),
    emitter("Spark", Lighter(color, 0.5), 2.4, 0.6, 0.34, { Count = math.floor(11 * power), Speed = 520 * power, Gravity = 400, bAdditive = false }),
  }
end

function Effects.Guard(color, power)
  return system {
    emitter("Disc", Alpha(color, 0.45), 22 * power, 34 * power, 0.16),
    emitter("Ring", Lighter(color, 0.5), 20 * power, 40 * power, 0.22),
    emitter("Spark", Lighter(color, 0.6), 1.6, 0.5, 0.22, { Count = 7, Speed = 420 }),
  }
end

function Effects.Explosion(color)
  return system {
    emitter("Disc", Alpha(Color.Darker(color, 0.6), 0.6), 16, 44, 0.6, { Count = 7, Speed = 300, Velocity = { 0, 0, 70 }, bAdditive = false }),
    emitter("Glow", color, 90, 190, 0.35),
    emitter("Disc", Lighter(color, 0.4), 26, 4, 0.36, { Count = 9, Speed = 480 }),
    emitter("GroundRing", color, 20, 190, 0.45),
    emitter("Star", "#ffffff", 50, 100, 0.14),
    emitter("Spark", Lighter(color, 0.6), 3, 0.8, 0.55, { Count = 22, Speed = 900, Gravity = 600 }),
  }
end

function Effects.Projectile(color)
  return system {
    stream("Glow", color, 46, 40, 0.2, { Count = 2 }),
    stream("Disc", Alpha(color, 0.8), 13, 2, 0.2, { Count = 14, Trail = 1, Area = { 3, 3, 3 }, bAdditive = false }),
    stream("Spark", Lighter(color, 0.6), 1.6, 0.4, 0.3, { Count = 8, Trail = 0.8, Speed = 150 }),
    stream("Disc", Lighter(color, 0.85), 11, 9, 0.12, { Count = 3, bAdditive = false }),
  }
end

function Effects.Beam(color)
  return system {
    stream("Beam", Alpha(color, 0.35), 26, 32, 0.14),
    stream("Beam", color, 13, 16, 0.1, SOLID),
    stream("Beam", "#ffffff", 6, 8, 0.08, SOLID),
    stream("Glow", Alpha(color, 0.6), 44, 56, 0.16, { Count = 2 }),
    stream("Star", "#ffffff", 20, 36, 0.12, { Count = 2 }),
  }
end

-- Where a beam meets something.
function Effects.Scorch(color)
  return system {
    stream("Glow", Alpha(color, 0.6), 44, 70, 0.2, { Count = 2 }),
    stream("Star", "#ffffff", 18, 44, 0.12, { Count = 2 }),
    stream("Spark", Lighter(color, 0.5), 2.2, 0.5, 0.3, { Count = 14, Speed = 620, Gravity = 400 }),
  }
end

-- Light drawn into a hand.
function Effects.Charge(color)
  return system {
    stream("Glow", color, 26, 44, 0.25, { Count = 2 }),
    stream("Ring", Lighter(color, 0.4), 46, 6, 0.3, { Count = 2 }),
    stream("Disc", Lighter(color, 0.5), 6, 1, 0.25, { Count = 10, Trail = 1, Area = { 6, 6, 6 } }),
  }
end

-- Rises around a whole figure; it belongs on RefFX, at the feet.
function Effects.Aura(color)
  return system {
    stream("GroundRing", Alpha(color, 0.8), 34, 66, 1.1, { Count = 2 }),
    stream("Glow", Alpha(color, 0.22), 50, 36, 0.9, { Count = 4, Offset = { 0, 0, 70 }, Area = { 14, 14, 40 }, Velocity = { 0, 0, 70 } }),
    stream("Spark", Lighter(color, 0.4), 2, 0.8, 0.8, { Count = 10, Offset = { 0, 0, 50 }, Area = { 36, 36, 45 }, Velocity = { 0, 0, 150 } }),
  }
end

-- A single surge of the same.
function Effects.Surge(color)
  return system {
    emitter("GroundRing", color, 20, 150, 0.55),
    emitter("Glow", Alpha(color, 0.8), 80, 150, 0.45, { Offset = { 0, 0, 95 } }),
    emitter("Spark", Lighter(color, 0.5), 2.6, 0.8, 0.6, { Count = 24, Offset = { 0, 0, 50 }, Area = { 48, 48, 50 }, Velocity = { 0, 0, 380 }, Speed = 70 }),
  }
end

-- Marks a patch of ground, for a hazard or its warning.
function Effects.Zone(color, radius)
  return system {
    stream("GroundRing", color, radius, radius, 0.6, { Count = 2 }),
    stream("GroundRing", Alpha(color, 0.7), radius * 0.2, radius, 0.9, { Count = 2 }),
    stream("Spark", Lighter(color, 0.4), 2, 0.6, 0.7, { Count = 10, Area = { radius * 0.6, radius * 0.6, 0 }, Velocity = { 0, 0, 140 } }),
  }
end

function Effects.Fire(color, size)
  return system {
    stream("Glow", Alpha(color, 0.5), size * 4.5, size * 5, 0.5, { Count = 2, Offset = { 0, 0, size } }),
    stream("Disc", Lighter(color, 0.15), size, size * 0.1, 0.7,
      { Count = 9, Area = { size * 0.6, size * 0.7, 2 }, Velocity = { 0, 0, size * 5 }, EndColor = Color.Mix(color, "#d02050", 0.7), bAdditive = false }),
    stream("Disc", Color.Mix(color, "#fff6b0", 0.8), size * 0.62, size * 0.1, 0.45,
      { Count = 6, Area = { size * 0.3, size * 0.4, 2 }, Velocity = { 0, 0, size * 4 }, bAdditive = false }),
  }
end

function Effects.Dust(size)
  return system {
    emitter("Disc", "#e6d6d070", 7 * size, 19 * size, 0.5,
      { Count = math.floor(6 * size), Offset = { 0, 0, 8 }, Area = { 26 * size, 26 * size, 2 }, Speed = 80 * size, Velocity = { 0, 0, 26 }, bAdditive = false }),
    emitter("GroundRing", "#ffffff50", 12 * size, 70 * size, 0.35),
  }
end

function Effects.Dizzy(color)
  return system { stream("Star", color, 9, 4, 0.6, { Count = 5, Area = { 20, 20, 4 }, Velocity = { 0, 0, 18 }, bAdditive = false }) }
end

-- Specks of light that drift over a whole stage.
function Effects.Motes(color, drift)
  return system { stream("Glow", color, 5, 3, 5, { Count = 46, Area = { 300, 1300, 130 }, Velocity = drift, Speed = 24 }) }
end

return Effects
