-- STYLE/…: the montages, loops, animation classes and attack objects that the fighters of a style share.
-- KEY/…: a fighter's own specials and its bolt.
local Basics = require "MoveSets.Basics"
local Kits = require "MoveSets.Kits"
local Moves = require "Art.Moves"
local Specials = require "MoveSets.Specials"

local ROOT = "/Game/Characters/Moves/"

local assets = {
  Shake = { Extends = "UCameraShake", Duration = 0.25, Frequency = 20, LocationAmplitude = { 0, 3, 5 },
    RotationAmplitude = { 0.3, 0, 0.3 } },
}

for style in pairs(Moves.Styles) do
  local folder = ROOT .. style .. "/"
  for name, describe in pairs(Basics.Montages) do
    assets[style .. "/" .. name] = function() return Moves.Montage(name, style, describe(Moves.Timing(name, style))) end
  end
  for name, attack in pairs(Basics.Attacks) do
    assets[style .. "/Attacks/" .. name] = function() return Basics.AttackClass(attack, folder) end
  end

  -- The loops, and the montages as films play them (without a fighter's hits), are assets of their own, so that every
  -- animator and film of the style plays the same ones instead of making its own at each fight.
  for _, name in ipairs(Moves.LoopNames) do
    assets[style .. "/Loops/" .. name] = function() return Moves.Loop(name, style) end
  end
  for _, name in ipairs(Moves.MontageNames) do
    assets[style .. "/Films/" .. name] = function() return Moves.Montage(name, style) end
  end
  local function loop(name) return folder .. "Loops/" .. name end
  assets[style .. "/FightAnimator"] = function()
    local loops = {}
    for _, name in ipairs { "Idle", "WalkForward", "WalkBackward", "Stunned", "Blocking", "KnockedOut" } do
      loops[name] = loop(name)
    end
    return { Extends = "UCombatAnimInstance", Loops = loops }
  end
  assets[style .. "/MenuAnimator"] = function()
    return { Extends = "UFrontendAnimInstance", Loops = { Idle = loop("Stand"), FaceOff = loop("Idle") } }
  end
end

for key, kit in pairs(Kits) do
  for slot, special in ipairs(kit.Specials) do
    assets[key .. "/Special" .. slot] = function() return Specials.Montage(key, slot, special) end
    assets[key .. "/Attacks/Special" .. slot] = function() return Specials.AttackClass(slot, special, ROOT .. key .. "/") end
    if special.Kind == "Throw" then
      assets[key .. "/Hurl" .. slot] = function() return Specials.HurlMontage(key, slot, special) end
    end
    if special.Hazard then
      assets[key .. "/Hazard" .. slot] = function() return Specials.HazardClass(key, special) end
    end
  end

  -- Thrown while dashing back. It can be ducked, jumped over, or met with another.
  assets[key .. "/Bolt"] = function()
    return Specials.Projectile(key, {
      TemplateName = "Bolt", MinSpeed = 900, CanJumpCounter = true, HitOtherProjectiles = true,
      ProjectileCollisionTypes = { "High" }, DamageEvent = { AttackType = "ProjDashBackAttack", ReactionType = "Gut" },
    })
  end
end

return assets
