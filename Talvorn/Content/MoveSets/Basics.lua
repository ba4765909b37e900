-- The moves that all fighters of one style share. Each entry of Montages gives the fields, notifies first of all, that
-- turn the Art/Moves timeline of the same name into a move of the fight.
local N = require "MoveSets.Notifies"
local Tables = require "Art.Tables"

local Basics = {}

local function notifies(...) return { Notifies = Tables.Append({}, ...) } end

-- Root motion for a move that has none of its own, so that the attack can stretch it to the enemy's distance.
function Basics.SteppingIn(timing, fields)
  local impact = timing.Hits[1]
  return Tables.Merge(fields, { RootMotion = { { 0, 0 }, { math.max(impact - 0.25, 0.01), 0 }, { impact - 0.02, 10 } } })
end

local function blow(timing, weight, amount, attackType, reaction, bLast)
  return N.Blow(timing.Hits[1], timing.Socket, {
    Weight = weight, Amount = amount, Event = { AttackType = attackType, ReactionType = reaction },
    Fields = { LastHit = bLast },
  })
end

local function opener(reaction)
  return function(t)
    return Basics.SteppingIn(t, notifies(N.At(0.1, "PerfectBlock"), N.Grunt(0.12, "Exert_sh", 0.3),
      blow(t, "Light", "LOW_DAMAGE", "NormalAttack", reaction, false), N.At(0.3, "AttemptNextCombo", { ComboWindow = 0.25 })))
  end
end

local ANY_FOLLOW_UP = { AllowProjDash = true, AllowDashBack = true, AllowJump = true, AllowLow = true, AllowCombos = true,
  AllowSpecials = true }

local function branch(class, allowed)
  return N.At(0.5, class, {
    NormalInputDelay = 0.4, AttackPermittance = Tables.Merge(ANY_FOLLOW_UP, allowed), CancelIfLastAttackBlocked = true,
  })
end

local function evading(heights, bHazards)
  return N.Span(0.1, 0.4, "SetUnhittable", { ProjectileTypes = heights, Hazards = bHazards, AttackTypes = 1 })
end

local function falling()
  return { N.Grunt(0, "React_pain_med_lng", 1), N.Ground(0.52, "GroundEffectMed", "GroundSoundMed"), N.Shake(0.52, 0.6) }
end

local function flinch() return notifies(N.Grunt(0, "React_pain_sh", 0.35)) end
local function plain() return {} end

Basics.Montages = {
  Attack_T = opener("Head"),
  Attack_T_T = opener("Gut"),
  -- It staggers rather than fells, so that a special chained to it finds the enemy on their feet.
  Attack_T_T_T = function(t)
    return Basics.SteppingIn(t, notifies(N.At(0.15, "PerfectBlock"), N.Grunt(0.2, "Exert_med", 0.7),
      blow(t, "Medium", "MEDIUM_DAMAGE", "NormalAttack", "HighStaggerBack", true),
      N.At(0.45, "AttemptComboEnder", { NormalInputDelay = 0.45 })))
  end,
  DashAttack = function(t)
    return notifies(N.Ground(0.04, "EffectDash", "SoundDash"),
      blow(t, "Medium", "MEDIUM_DAMAGE", "DashForwardAttack", "Gut", false),
      branch("AttemptBranchSwipeAttack", { AllowProjDash = false }))
  end,
  JumpAttack = function(t)
    return notifies(N.Ground(0.08, "EffectJump", "SoundJump"), N.Grunt(0.1, "Exert_jump", 0.6),
      evading({ "High", "Low" }, true), blow(t, "Medium", "MEDIUM_DAMAGE", "JumpAttack", "Head", false),
      branch("AttemptBranchSwipeAttack", { AllowJump = false }))
  end,
  LowAttack = function(t)
    return Basics.SteppingIn(t, notifies(N.Ground(0.16, "EffectCrouch", "SoundCrouch"), evading({ "High" }, false),
      blow(t, "Medium", "MEDIUM_DAMAGE", "LowAttack", "LowKnockdown", true),
      branch("AttemptBranchSwipeAttack", { AllowLow = false, AllowCombos = false })))
  end,
  DashBack = function(t)
    return notifies(N.Ground(0.02, "EffectDash", "SoundDash"), N.Sound(t.Hits[1], "Bolt"),
      N.At(t.Hits[1], "SpawnProjectile", { ProjectileTemplateName = "Bolt", StartBoneSocketName = t.Socket }),
      N.At(0.5, "AttemptBranchSwipeAttack", { NormalInputDelay = 0.2 }))
  end,
  DashForward = function() return notifies(N.Ground(0.02, "EffectDash", "SoundDash")) end,

  -- A fighter who comes in is put down where it will fight, so these two drop in place.
  TagAttack = function(t)
    return Basics.SteppingIn(t, notifies(N.At(0, "SetHidden", { Hidden = false }),
      blow(t, "Medium", "MEDIUM_DAMAGE", "TagAttack", "Head", false), branch("AttemptBranchTagAttack"),
      N.Ground(0.62, "GroundEffectSmall", "GroundSoundSmall")))
  end,
  TagIn = function()
    return Tables.Merge({ RootMotion = {} },
      notifies(N.At(0, "SetHidden", { Hidden = false }), N.Ground(0.3, "GroundEffectSmall", "GroundSoundSmall")))
  end,
  TagOut = function() return notifies(N.Ground(0.1, "EffectJump", "SoundJump")) end,
  -- A teammate's blow beside the fighter: the special that called it deals the damage.
  Assist = function(t)
    return Tables.Merge({ RootMotion = {} }, notifies(N.At(0, "SetHidden", { Hidden = false }),
      N.Sound(t.Hits[1] - 0.12, "Whoosh_medium"), N.Effect(t.Hits[1], "Impact_02_FX", t.Socket),
      N.Ground(0.62, "GroundEffectSmall", "GroundSoundSmall"), N.At(1.0, "AssistEnd")))
  end,
  Hurled = function() return notifies(N.Grunt(0, "React_pain_med_lng", 1), N.Ground(0.58, "GroundEffectMed", "GroundSoundMed")) end,

  HitHead = flinch,
  HitBody = flinch,
  Stagger = function() return notifies(N.Grunt(0, "React_pain_med", 0.8), N.Shake(0, 0.5)) end,
  HitBlocked = plain,
  KnockDown = function()
    local getUp = { Class = "UAnimMetaData_GetUpInfo", GetUpType = "GetUpBackFeetFacing" }
    return Tables.Merge(notifies(falling()), { MetaData = { getUp } })
  end,
  GetUp = plain,
  KOStart = function()
    return notifies(N.Sound(0, "KnockOut"), N.Span(0, 0.35, "TimeScale", { TimeScale = 0.3, RampDownTime = 0.1 }), falling())
  end,
  ForceOut = function() return notifies(N.Grunt(0, "React_pain_med", 1)) end,
  RingOut = function() return notifies(N.Grunt(0, "React_pain_med_lng", 1), N.Shake(0, 1)) end,
  Intro = plain,
  Victory = plain,
  Celebrate = plain,
}

-- The attack objects: the native class, the range from which the AI uses it, and the montage of each event.
-- An attack with a Lunge moves in by up to that much, so that its blow meets the enemy.
Basics.Attacks = {
  Combo = { Extends = "UCombatAttackCombo", Range = 110, Lunge = 90,
    Events = { Attack_T = "Attack_T", Attack_T_T = "Attack_T_T", Attack_T_T_T = "Attack_T_T_T" } },
  Dash = { Extends = "UCombatAttackProjDash", Range = 800, Lunge = 800, Events = { StartProjDashAttack = "DashAttack" } },
  Jump = { Extends = "UCombatAttackJump", Range = 400, Lunge = 400, Events = { StartJumpAttack = "JumpAttack" } },
  Low = { Extends = "UCombatAttackLow", Range = 110, Lunge = 90, Events = { StartLowAttack = "LowAttack" } },
  Back = { Extends = "UCombatAttackDashBack", Range = 800, Events = { StartDashBack = "DashBack" } },
  Tag = { Extends = "UCombatAttackTag", Range = 110, Lunge = 90, Events = { StartTagAttack = "TagAttack" } },
}

-- The gap between the bodies at which a blow just touches.
local STRIKING_GAP = 45

-- The script class of an attack whose montages lie in `folder`.
function Basics.AttackClass(attack, folder)
  local events = {}
  for event, montage in pairs(attack.Events) do
    events[event] = function(self)
      local lunge = attack.Lunge and math.max(1, math.min(self:GetEnemyDistance() - STRIKING_GAP, attack.Lunge)) or 0
      self:PlayAttackAnim(LoadAsset(folder .. montage), 1, lunge)
    end
  end
  -- Making a montage takes a moment, which must not fall in the middle of the fight.
  function events.ScriptInitializeForCombat()
    for _, montage in pairs(attack.Events) do LoadAsset(folder .. montage) end
  end
  return { Extends = attack.Extends, MaximumRange = attack.Range, SpecialEffectType = attack.SpecialEffectType, Events = events }
end

return Basics
