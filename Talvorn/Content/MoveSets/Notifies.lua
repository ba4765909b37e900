-- What happens during a move. Each function gives one notify, or a list of them to be spliced in with Tables.Append.
local Tables = require "Art.Tables"
local Merge = Tables.Merge

local Notifies = {}

-- The gap between two bodies across which a blow still lands.
Notifies.Reach = 120

-- Any notify, by its class without the prefix.
function Notifies.At(time, class, fields) return Merge({ Class = "UAnimNotify_" .. class, At = time }, fields) end

function Notifies.Span(from, to, class, fields) return Merge(Notifies.At(from, class, fields), { Until = to }) end

local At, Span = Notifies.At, Notifies.Span

function Notifies.Sound(time, name) return At(time, "PlayCombatSound", { CustomSound = "/Game/Audio/" .. name }) end

function Notifies.Grunt(time, kind, chance) return At(time, "PlayGrunt", { GruntType = kind, PercentToPlay = chance }) end

function Notifies.Effect(time, name, socket, fields)
  return At(time, "PlayCombatFX", Merge({ CustomFX = "/Game/Effects/" .. name, BoneSocketName = socket }, fields))
end

-- An effect that stays on the socket for a while.
function Notifies.Glow(from, to, name, socket)
  return { Class = "UAnimNotifyState_PlayTimedFX", At = from, Until = to, PSTemplate = "/Game/Effects/" .. name,
    SocketName = socket }
end

-- The stage's own dust and noise at the fighter's feet.
function Notifies.Ground(time, effect, sound)
  return { At(time, "PlayLevelSpecificEffect", { EffectType = effect, BoneSocketName = "RefFX" }),
    At(time, "PlayLevelSpecificSound", { LevelSoundType = sound }) }
end

function Notifies.Shake(time, scale)
  return At(time, "PlayCameraShake", { ShakeClass = "/Game/Characters/Moves/Shake", Scale = scale })
end

-- The camera moves in. Each side has a style of its own, since the two face opposite ways.
function Notifies.CloseUp(from, to)
  return { Span(from, to, "SetCameraStyle", { CameraStyle = "Special", NotifyEnabledFor = "PlayerCharactersOnly" }),
    Span(from, to, "SetCameraStyle", { CameraStyle = "EnemySpecial", NotifyEnabledFor = "EnemyCharactersOnly" }) }
end

local WEIGHTS = {
  Light = { Whoosh = "Whoosh_short", Impact = "01", Hit = "Hit_face_medium", Block = "Hit_block_small" },
  Medium = { Whoosh = "Whoosh_medium", Impact = "02", Hit = "Hit_face_large", Block = "Hit_block_medium" },
  Heavy = { Whoosh = "Whoosh_long", Impact = "03", Hit = "Hit_face_xlarge", Block = "Hit_block_large" },
}

-- A swing that lands at `time`. The blow has a Weight, an Amount, an Event, and any Fields of the damage notify.
function Notifies.Blow(time, socket, blow)
  local weight = WEIGHTS[blow.Weight]
  return {
    Notifies.Sound(math.max(time - 0.12, 0), weight.Whoosh),
    Span(time, time + 0.02, "Damage", Merge({
      Distance = Notifies.Reach, DamageAmount = blow.Amount, DamageEvent = blow.Event, MeleeHitEffectBoneName = socket,
      MeleeHitEffectType = ("Impact_%s_FX"):format(weight.Impact),
      MeleeBlockEffectType = ("Impact_Block_%s_FX"):format(weight.Impact),
      HitSoundType = weight.Hit, BlockSoundType = weight.Block, CritHitSoundType = "Hit_body_xlarge",
      KOSoundType = "Hit_face_blasted",
    }, blow.Fields)),
  }
end

return Notifies
