-- Turns a special of MoveSets/Kits into its montage and its attack object. A special's Kind is the way it is delivered.
local Basics = require "MoveSets.Basics"
local Moves = require "Art.Moves"
local N = require "MoveSets.Notifies"
local Roster = require "Art.Roster"
local S = require "Art.Shapes"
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

-- Whoever is thrown, the same two montages play.
local BODY_SIZES = { 1, 2, 3, 4, 5, 6, 7, 8 }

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

  -- Its blow is the missile's, whose hit closes no perfect-block window, so it opens none: one left open would make
  -- perfect every block begun before the fighter's next attack.
  Missile = { Move = "SpecialCast", bNoBlockWindow = true, function(s)
    local missile = Specials.Projectile(s.Key, {
      MinSpeed = 1700, Unhittable = true, DamageAmount = AMOUNTS[s.Slot],
      DamageEvent = damageEvent(s), ProjectileEndEffect = effectPath(s, "Explosion"), AddLightFX = true,
      ActorHitSoundCue = "/Game/Audio/Explosion",
    })
    return charging(s), N.Sound(s.Hits[1], "Bolt"),
      N.At(s.Hits[1], "SpawnProjectile", { ProjectileTemplate = missile, StartBoneSocketName = s.Socket, LastHitInSpecial = true })
  end },

  -- Grabs the enemy within reach, heaves and slams them. A miss ends the special at once. A grab passes a block, so the
  -- throw opens no perfect-block window, which a miss would leave open.
  Throw = { Move = "Reach", bLunges = true, EndAt = 0.5, bNoBlockWindow = true, function(s)
    local style = Roster.Get(s.Key).Style
    local function part(path) return { ThrowAnims = Tables.Map(BODY_SIZES, function() return { AnimMontage = path } end) } end
    return N.Sound(0.12, "Whoosh_medium"), N.At(s.Hits[1], "AttemptThrow", { ThrowData = {
      MaximumDistance = 70,
      InitiatorAnims = { part(("/Game/Characters/Moves/%s/Hurl%d"):format(s.Key, s.Slot)) },
      VictimAnimations = { part("/Game/Characters/Moves/" .. style .. "/Hurled") },
      ThrowPuppetMoveData = { CharacterOffsetDistance = 80 },
    } })
  end },

  -- Held: it costs power for as long as it lasts, and takes the edge off every blow meanwhile.
  Ward = { Move = "Ward", bDefensive = true, EndAt = false, function(s)
    return N.Glow(0.1, 5.9, effect(s, "Aura"), "RefFX"), N.Sound(0.1, "Charge")
  end },

  -- A teammate from the bench drops in beside the fighter and strikes with it.
  Assist = { Move = "SpecialSummon", function(s)
    return N.At(0.1, "CombatScript", { FunctionName = "CallAssist" }), N.Sound(0.1, "Charge"),
      N.Effect(s.Hits[1], effect(s, "Explosion"), "Chest", { PlayOnEnemy = true }),
      finisher(s, AMOUNTS, { Distance = RANGE, ApplyToEnemy = true })
  end },

  -- Calls up a shade of the enemy to fight in the fighter's place.
  Shade = { Move = "SpecialSummon", function(s)
    return charging(s), N.Effect(s.Hits[1], effect(s, "Surge"), "RefFX", { PlayOnEnemy = true }),
      N.Sound(s.Hits[1], "Explosion"), finisher(s, AMOUNTS, { Distance = RANGE, ApplyToEnemy = true }),
      N.At(1.0, "CombatScript", { FunctionName = "SummonShade" })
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
local STABS = 6
local function icons(...) return Tables.Map({ ... }, function(name) return "/Game/UI/Icons/" .. name end) end
local CHOICES, REELS = icons("Flame", "Skull", "Bolt"), icons("Fist", "Burst", "Crown")

-- Each takes the special's hazard, if it has one.
local MINI_GAMES = {
  Mashable = function()
    return { MiniGameSettings = { TimeDilation = 0.05, MaxDuration = 1.8, MaxInputCount = PRESSES,
      OnFinishFunctionName = "OnMashFinished" } }
  end,
  AccuracyMeter = function() return { MiniGameSettings = { TimeDilation = 0.02, MaxDuration = 2.5 } } end,
  HoldNCharge = function() return { MiniGameSettings = { TimeDilation = 0.05, MaxDuration = 1.8 } } end,
  -- One of the three hides the bonus.
  MultiSelect = function()
    return { MiniGameSettings = { TimeDilation = 0.05, MaxDuration = 2.5, OnFinishFunctionName = "OnChoiceMade" },
      MultiSelectProperties = { Selection1Texture = CHOICES[1], Selection2Texture = CHOICES[2], Selection3Texture = CHOICES[3] } }
  end,
  -- The reels stop where the player taps; the last picture is worth the most.
  SlotMachine = function()
    return { MiniGameSettings = { MaxDuration = 3, OnFinishFunctionName = "OnReelStopped" },
      SlotMachineProperties = { Resources = Tables.Map(REELS, function(icon) return { SelectionTexture = icon } end),
        MinDisplayTime = 0.28, MaxDisplayTime = 0.36 } }
  end,
  -- Every tap or swipe is one more blow, for as long as the flurry lasts.
  MultiStab = function()
    return { MiniGameSettings = { MaxDuration = 1.1, MaxInputCount = STABS, OnUpdatedFunctionName = "OnStab",
      OnUpdateTarget = "CHARACTER" }, MultiStabProperties = { PlayAnimOnVictim = true, CancelIfMiss = false } }
  end,
  MultiSwipeStab = function()
    return { MiniGameSettings = { MaxDuration = 1.1, MaxInputCount = STABS, OnUpdatedFunctionName = "OnStab",
      OnUpdateTarget = "CHARACTER" }, MultiSwipeStabProperties = { PlayAnimOnVictim = true, CancelIfMiss = false } }
  end,
  HazardPlacement = function(hazard)
    return { MiniGameSettings = { TimeDilation = 0.05, MaxDuration = 2.5 },
      HazardPlacementSettings = { HazardBlueprint = hazard } }
  end,
}
local BONUS_FOR_FULL_SCORE = 0.5

local function hazardPath(key, slot) return ("/Game/Characters/Moves/%s/Hazard%d"):format(key, slot) end

local function miniGame(s)
  local fields = MINI_GAMES[s.MiniGame](s.Hazard and hazardPath(s.Key, s.Slot))
  fields.MiniGameSettings = Merge({ OnFinishTarget = "CHARACTER", OnFinishFunctionName = "OnMiniGameFinished" },
    fields.MiniGameSettings)
  return N.At(0.08, "MiniGame" .. s.MiniGame, fields)
end

-- A stab of a flurry: light, and never the last blow.
local STAB = { AttackType = "None", ReactionType = "Head", DamageTypeClass = "UDamageTypeMelee" }
local STAB_DAMAGE = 0.8
local ALL_STAGES = -1
local SHADE_HEALTH = 0.5
local GUARD_DROP_TIME = 0.15

-- The fighter's side of that. The bonus outlasts the special, since its missile may still be in flight.
Specials.FighterScript = {
  Functions = {
    OnMiniGameFinished = function(self, score)
      self.BoostedAttack, self.Bonus = self:GetCurrentAttackType(), score * BONUS_FOR_FULL_SCORE
    end,
    OnMashFinished = function(self, presses) self:OnMiniGameFinished(presses / PRESSES) end,
    OnChoiceMade = function(self, selection) self:OnMiniGameFinished(selection == math.random(0, 2) and 1.5 or 0.2) end,
    OnReelStopped = function(self, reel) self:OnMiniGameFinished(reel / (#REELS - 1)) end,
    OnStab = function(self)
      local enemy = self:GetEnemyCharacter()
      local event = Merge(STAB, { AttackType = self:GetCurrentAttackType() })
      if enemy then self:DamageCharacter(enemy, STAB_DAMAGE, 0, event, 0, 0, false, false, ALL_STAGES) end
    end,

    -- A teammate on the bench, if there is one, comes in for a moment.
    CallAssist = function(self)
      for _, mate in ipairs(self:GetTeammates()) do
        if mate ~= self and mate.Health > 0 and not mate:IsActiveInFight() and mate:CanAssist(self)
          and self:CanBeAssisted(mate) then
          mate:StartAssisting(self)
          self:StartBeingAssisted(mate)
          mate:MoveToAssistPosition()
          mate:SetActorHiddenInGame(false)
          local style = Roster.Get(mate.CharacterType).Style
          mate:PlayCustomAnim(LoadAsset(("/Game/Characters/Moves/%s/Assist"):format(style)), 1, -1, 0)
          return
        end
      end
    end,

    -- Once a fight, and never by a shade itself.
    SummonShade = function(self)
      local enemy = self:GetEnemyCharacter()
      if self.bShadeCalled or self:GetIsReplacementCharacter() or self:GetIsBeingReplaced() or not enemy then return end
      self.bShadeCalled = true
      local shade = self:CreateReplacementCharacterCopy(enemy)
      if not shade then return end
      -- Half as hardy as its caller, and it glows, so that nobody takes it for the enemy.
      local health = math.floor(self.HealthMax * SHADE_HEALTH)
      shade:SetMaxHealth(health)
      shade:SetHealth(health)
      shade:UseEnergyMaterial()
      self:PerformSwapToReplacement(shade)
    end,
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

-- What a special leaves on the ground: its Hazard names the class, and the fields below tune it. A hazard that no
-- mini-game places lands under the enemy as the special strikes.
-- Its effects and sounds are looked up as it lands, so that nothing of them outlives the fight with the class.
local HAZARD_ASSETS = { "SpawnPartSystem", "ExpirePartSystem", "SpawnSound", "TriggerPartSystem", "TriggerSound" }
local HAZARD_ATTACHMENTS = { "LoopingPartData", "HitPartData", "PersistentLoopingPartData" }

function Specials.HazardClass(key, special)
  local hazard, glow = special.Hazard, Roster.Get(key).Glow
  local marker = S.Mesh { S.Drum(hazard.Range * 0.35, 4, glow .. "c0", { Sides = 12, Surface = "Glow" }),
    S.Crystal(7, 26, glow, { Location = { 0, 0, 2 }, Surface = "Glow" }) }
  local looks = Merge({
    LoopingPartData = "/Game/Effects/" .. key .. "_Zone", SpawnPartSystem = "/Game/Effects/" .. key .. "_Surge",
    ExpirePartSystem = "/Game/Effects/EffectJump", HitPartData = "/Game/Effects/" .. key .. "_Impact",
    SpawnSound = "/Game/Audio/Charge",
  }, hazard.Looks)
  return Merge({
    StaticMeshComponent = { StaticMesh = marker },
    CharactersAffected = "EnemiesOnly", EffectRange = hazard.Range, AIStrategy = "UnderEnemy",
    Events = {
      ReceiveBeginPlay = function(self)
        for _, field in ipairs(HAZARD_ASSETS) do
          if looks[field] then self[field] = LoadAsset(looks[field]) end
        end
        for _, field in ipairs(HAZARD_ATTACHMENTS) do
          if looks[field] then self[field] = { PartSystem = LoadAsset(looks[field]) } end
        end
      end,
    },
  }, hazard.Fields, { Extends = hazard.Class })
end

local function hazardNotifies(s)
  if not s.Hazard or s.MiniGame == "HazardPlacement" then return false end
  return N.At(s.Hits[#s.Hits] + 0.05, "SpawnHazard", { SpawnAtEnemy = true, DistanceAway = 0,
    HazardBlueprint = hazardPath(s.Key, s.Slot) })
end

-- A prop that the special puts away while it is in use, such as a knife that flies.
local function propNotifies(s)
  if not s.HidesProp then return false end
  return { N.At(s.Hits[1], "ChangePropVisibility", { Hide = true, PropName = s.HidesProp }),
    N.At(1.1, "ChangePropVisibility", { Hide = false, PropName = s.HidesProp }) }
end

function Specials.Montage(key, slot, special)
  local kind, style = KINDS[special.Kind], Roster.Get(key).Style
  local timing = Moves.Timing(kind.Move, style)
  local s = Merge(special, timing, { Key = key, Slot = slot })
  local endAt = kind.EndAt == nil and 1.15 or kind.EndAt

  local fields = { Notifies = Tables.Append({},
    N.CloseUp(0, 1), N.Effect(0, effect(s, "Surge"), "RefFX"), N.Grunt(0.05, "Exert_special", 1),
    not (kind.bDefensive or kind.bNoBlockWindow) and N.At(math.max(s.Hits[1] - 0.2, 0.05), "PerfectBlock") or false,
    special.Buff and N.At(0.05, "ApplyCombatEffectBuff", { CombatEffectDefinition = special.Buff }) or false,
    special.MiniGame and miniGame(s) or false, hazardNotifies(s), propNotifies(s),
    -- Nothing else ends a special, but for a held one, which is let go.
    endAt and N.At(endAt, "EndSpecial") or false, kind[1](s)) }
  return Moves.Montage(kind.Move, style, kind.bLunges and Basics.SteppingIn(timing, fields) or fields)
end

-- The thrower's side of a throw that caught: the slam, the blow, and the end of the special.
function Specials.HurlMontage(key, slot, special)
  local style = Roster.Get(key).Style
  local s = Merge(special, Moves.Timing("Hurl", style), { Key = key, Slot = slot })
  local slam = s.Hits[1]
  return Moves.Montage("Hurl", style, { Notifies = Tables.Append({}, N.Grunt(0.1, "Exert_throw_lg", 1),
    N.Sound(0.3, "Whoosh_long"), N.At(slam - 0.02, "ReleaseThrow"),
    N.Ground(slam, "GroundEffectLarge", "GroundSoundLarge"), N.Effect(slam, effect(s, "Explosion"), "RefFX", { PlayOnEnemy = true }),
    finisher(s, AMOUNTS, { Distance = RANGE, ApplyToEnemy = true }), N.At(1.0, "EndSpecial")) })
end

function Specials.AttackClass(slot, special, folder)
  local kind = KINDS[special.Kind]
  local class = Basics.AttackClass({
    Extends = "UCombatAttackSpecial", Range = RANGE, Lunge = kind.bLunges and RANGE or nil,
    SpecialEffectType = special.KnownFor, Events = { StartSpecial = "Special" .. slot },
  }, folder)
  if kind.bDefensive then
    -- Let go, the guard drops at once rather than at the end of its montage.
    class.Events.AttemptToEndSpecial = function(self) self:GetOwnerCharacter():StopCustomAnim(GUARD_DROP_TIME) end
  end
  return Merge(class, { AttackType = "SpecialAttack" .. slot, IsDefensive = kind.bDefensive or nil })
end

return Specials
