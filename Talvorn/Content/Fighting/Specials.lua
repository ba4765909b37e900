-- Turns a special of Fighting/Kits into its montage and its attack object. A special's Kind is the way it is delivered.
local Basics = require "Fighting.Basics"
local Moves = require "Art.Moves"
local N = require "Fighting.Notifies"
local Roster = require "Art.Roster"
local Tables = require "Art.Tables"
local Merge = Tables.Merge

local Specials = {}

local RANGE = 800
-- The last blow of each slot. A flurry's other blows make up for a weaker one.
local AMOUNTS = { "SPECIAL_MEDIUM_DAMAGE", "SPECIAL_VERY_HIGH_DAMAGE", "SPECIAL_SUPER_HIGH_DAMAGE" }
local FLURRY_AMOUNTS = { "SPECIAL_VERY_LOW_DAMAGE", "SPECIAL_LOW_DAMAGE", "SPECIAL_HIGH_DAMAGE" }

-- Below, `s` is the special with its fighter's Key, its Slot, and the Hits and Socket of its timeline.
local function effect(s, kind) return s.Key .. "_" .. kind end
local function effectPath(s, kind) return "/Game/Effects/" .. effect(s, kind) end

local function damageEvent(s)
  return Merge({ AttackType = "SpecialAttack" .. s.Slot, ReactionType = "HighKnockdown", CombatEffectDefinition = s.Effect },
    s.Event)
end

local function finisher(s, amounts, fields)
  local time = s.Hits[#s.Hits]
  return Tables.Append({}, N.Shake(time, 0.6 + 0.4 * s.Slot), N.Blow(time, fields and fields.ApplyToEnemy and "Chest" or s.Socket, {
    Weight = "Heavy", Amount = amounts[s.Slot], Event = damageEvent(s),
    Fields = Merge({ LastHit = true, AddLightFX = true, MeleeHitEffectOverride = effectPath(s, "Impact") }, fields),
  }))
end

local function charging(s) return { N.Glow(0.05, s.Hits[1], effect(s, "Charge"), s.Socket), N.Sound(0.05, "Charge") } end

local KINDS = {
  Strike = { Move = "SpecialStrike", bLunges = true, function(s) return charging(s), finisher(s, AMOUNTS) end },

  Flurry = { Move = "SpecialFlurry", bLunges = true, function(s)
    local blows = {}
    for index = 1, #s.Hits - 1 do
      local event = { AttackType = "SpecialAttack" .. s.Slot, ReactionType = index % 2 == 0 and "Gut" or "Head" }
      Tables.Append(blows, N.Blow(s.Hits[index], s.Socket, { Weight = "Light", Amount = "LOW_DAMAGE", Event = event }))
    end
    return N.Glow(0.05, s.Hits[#s.Hits], effect(s, "Aura"), "RefFX"), blows, finisher(s, FLURRY_AMOUNTS)
  end },

  Slam = { Move = "SpecialSlam", bLunges = true, function(s)
    return N.Ground(0.2, "EffectJump", "SoundJump"), N.Ground(s.Hits[1], "GroundEffectLarge", "GroundSoundLarge"),
      N.Effect(s.Hits[1], effect(s, "Explosion"), s.Socket), finisher(s, AMOUNTS)
  end },

  -- Bursts from under the enemy, wherever they stand.
  Eruption = { Move = "SpecialSummon", function(s)
    return charging(s), Merge(N.Glow(0.15, s.Hits[1] + 0.2, effect(s, "Zone"), "RefFX"), { PlayOnEnemy = true }),
      N.Effect(s.Hits[1], effect(s, "Explosion"), "Hips", { PlayOnEnemy = true }), N.Sound(s.Hits[1], "Explosion"),
      finisher(s, AMOUNTS, { Distance = RANGE, ApplyToEnemy = true })
  end },

  Missile = { Move = "SpecialCast", function(s)
    local missile = Specials.Projectile(s.Key, {
      MinSpeed = 1700, Unhittable = true, DamageAmount = AMOUNTS[s.Slot],
      DamageEvent = damageEvent(s), ProjectileEndEffect = effectPath(s, "Explosion"), AddLightFX = true,
      ActorHitSoundCue = "/Game/Audio/Explosion",
    })
    return charging(s), N.Sound(s.Hits[1], "Bolt"),
      N.At(s.Hits[1], "SpawnProjectile", { ProjectileTemplate = missile, StartBoneSocketName = s.Socket, LastHitInSpecial = true })
  end },

  Beam = { Move = "SpecialBeam", function(s)
    local function always(kind) return { effectPath(s, kind), effectPath(s, kind), effectPath(s, kind) } end
    return charging(s), N.Sound(0.5, "Beam"), N.Shake(s.Hits[1], 1.2), N.Span(0.5, 1.05, "PlayBeamFX", {
      BeamParticleSettings = {
        SourceBoneSocketName = s.Socket, BeamEmitterIndexes = { 0, 1, 2 }, MaxDistance = RANGE + 200, DestroyOnHit = false,
        DoDamage = true, LastHit = true, DamageAmount = AMOUNTS[s.Slot],
        DamageEvent = Merge(damageEvent(s), { DamageTypeClass = "UDamageTypeBeam" }),
        BeamParticle = always("Beam"), CharacterImpactParticle = always("Scorch"), HitEffectType = always("Impact"),
        HitSoundCue = "/Game/Audio/Hit_face_blasted", BlockSoundCue = "/Game/Audio/Hit_block_large",
      },
    })
  end },
}

-- A special may open with one of these. It holds the fight up, and its score adds to the special's damage.
local PRESSES = 8
local MINI_GAMES = {
  Mashable = { TimeDilation = 0.05, MaxDuration = 1.8, MaxInputCount = PRESSES, OnFinishFunctionName = "OnMashFinished" },
  AccuracyMeter = { TimeDilation = 0.02, MaxDuration = 2.5 },
  HoldNCharge = { TimeDilation = 0.05, MaxDuration = 1.8 },
}
local BONUS_FOR_FULL_SCORE = 0.5

local function miniGame(name)
  local result = { OnFinishTarget = "CHARACTER", OnFinishFunctionName = "OnMiniGameFinished" }
  return N.At(0.08, "MiniGame" .. name, { MiniGameSettings = Merge(result, MINI_GAMES[name]) })
end

-- The fighter's side of that. The bonus outlasts the special, since its missile may still be in flight.
Specials.FighterScript = {
  Functions = {
    OnMiniGameFinished = function(self, score)
      self.BoostedAttack, self.Bonus = self:GetCurrentAttackType(), score * BONUS_FOR_FULL_SCORE
    end,
    OnMashFinished = function(self, presses) self:OnMiniGameFinished(presses / PRESSES) end,
  },
  Events = {
    ScriptOnSpecialStarted = function(self) self.BoostedAttack = nil end,
    ScriptGetOutgoingDamageMultiplier = function(self, event)
      return event.AttackType == self.BoostedAttack and event.AttackType ~= "None" and self.Bonus or 0
    end,
  },
}

-- A projectile in the fighter's own colour.
function Specials.Projectile(key, fields)
  return Merge({
    Class = "UCombatProjectileTemplate", MaxDistance = 1400, CollisionRadius = 24,
    ProjectileEffect = ("/Game/Effects/%s_Projectile"):format(key), ActorHitEffect = ("/Game/Effects/%s_Impact"):format(key),
    ActorHitSoundCue = "/Game/Audio/Hit_body_medium",
  }, fields)
end

function Specials.Montage(key, slot, special)
  local kind, style = KINDS[special.Kind], Roster.Get(key).Style
  local timing = Moves.Timing(kind.Move, style)
  local s = Merge(special, timing, { Key = key, Slot = slot })

  local fields = { Notifies = Tables.Append({},
    N.CloseUp(0, 1), N.Effect(0, effect(s, "Surge"), "RefFX"), N.Grunt(0.05, "Exert_special", 1),
    N.At(math.max(s.Hits[1] - 0.2, 0.05), "PerfectBlock"),
    special.Buff and N.At(0.05, "ApplyCombatEffectBuff", { CombatEffectDefinition = special.Buff }) or false,
    special.MiniGame and miniGame(special.MiniGame) or false,
    -- Nothing else ends a special.
    N.At(1.15, "EndSpecial"), kind[1](s)) }
  return Moves.Montage(kind.Move, style, kind.bLunges and Basics.SteppingIn(timing, fields) or fields)
end

function Specials.AttackClass(slot, special, folder)
  local class = Basics.AttackClass({
    Extends = "UCombatAttackSpecial", Range = RANGE, Lunge = KINDS[special.Kind].bLunges and RANGE or nil,
    SpecialEffectType = special.KnownFor, Events = { StartSpecial = "Special" .. slot },
  }, folder)
  return Merge(class, { AttackType = "SpecialAttack" .. slot })
end

return Specials
