-- KEY: the class that each character fights as.
local Kits = require "MoveSets.Kits"
local Roster = require "Art.Roster"
local Specials = require "MoveSets.Specials"
local Tables = require "Art.Tables"

-- The reactions that each montage stands for.
local REACTIONS = {
  HitHead = { "Head", "HeadLeft", "HeadRight", "HeadBack", "Overhead", "Frozen" },
  HitBody = { "Gut", "Leg", "StaggerForward" },
  Stagger = { "HighStaggerBack", "ChestStaggerBack", "ChestLeftStaggerBack", "ChestRightStaggerBack", "GutHopBack",
    "LowStaggerBack", "OverheadStaggerBack" },
  KnockDown = { "SmackedDown", "UppercutRotate", "HighKnockdown", "HighLeftKnockdown", "HighRightKnockdown", "TumbleStomach",
    "LowKnockdown", "HighHitBackslide", "HighHitFrontslide", "Bounce", "Juggle" },
}
local BLOCKS = { HitBlocked = { "BlockHit", "BlockHitStumble" } }
local GET_UPS = { GetUp = { "GetUpFrontFeetAway", "GetUpBackFeetAway", "GetUpFrontFeetFacing", "GetUpBackFeetFacing" } }
local MISC = {
  TagIn = { "TagIn" }, TagOut = { "TagOut" }, ForceOut = { "ForceOut" }, RingOut = { "RingOut" }, KOStart = { "KOStart" },
  GetUp = { "KOGetUp" }, DashForward = { "DashForward" }, Intro = { "Intro", "Clash" },
  Victory = { "Victory", "VictoryFinisher", "ClashVictory" },
}
local GRUNTS = {
  Grunt = { "Exert_grab", "Exert_jump", "Exert_med", "Exert_sh", "Exert_special_sh", "React_pain_sh", "React_pain_med",
    "React_face_med", "React_body_med" },
  Cry = { "Exert_lng", "Exert_special", "Exert_throw_lg", "React_pain_med_lng", "React_face_large" },
}

-- Turns { asset = { use, … } } into { use = path }.
local function byUse(uses, pathPattern)
  local paths = {}
  for asset, names in pairs(uses) do
    for _, name in ipairs(names) do paths[name] = pathPattern:format(asset) end
  end
  return paths
end

local function attached(effect, socket) return { PartSystem = "/Game/Effects/" .. effect, BoneSocketAttachName = socket } end

local function fighter(key, kit)
  local shared = ("/Game/Characters/Moves/%s/%%s"):format(Roster.Get(key).Style)
  local own = ("/Game/Characters/Moves/%s/%%s"):format(key)
  return {
    Extends = "ACombatCharacter",
    VisualTemplate = "/Game/Characters/Templates/" .. key,
    CollisionRadius = kit.Radius or 36,
    DashBackDistance = 150,
    DefaultAISwapBehavior = kit.bThug and "UAICombatSwapBehaviorThug" or nil,

    AnimBluePrint = shared:format("FightAnimator"),
    MiscAnims = { MiscAnims = byUse(MISC, shared) },
    HitReactAnims = { Reactions = byUse(REACTIONS, shared), BlockReactions = byUse(BLOCKS, shared), GetUps = byUse(GET_UPS, shared) },
    CharacterGruntTable = byUse(GRUNTS, "/Game/Audio/%s" .. kit.Voice),

    ComboAttackBlueprints = { shared:format("Attacks/Combo") },
    ProjDashAttackBlueprints = { shared:format("Attacks/Dash") },
    JumpAttackBlueprints = { shared:format("Attacks/Jump") },
    LowAttackBlueprints = { shared:format("Attacks/Low") },
    DashBackBlueprints = { shared:format("Attacks/Back") },
    TagAttackBlueprints = { shared:format("Attacks/Tag") },
    Special1AttackBlueprints = { own:format("Attacks/Special1") },
    Special2AttackBlueprints = { own:format("Attacks/Special2") },
    Special3AttackBlueprints = { own:format("Attacks/Special3") },
    ProjectileTemplates = Tables.Map(Roster.Grades, function() return { Templates = { own:format("Bolt") } } end),

    StunParticleData = attached("Stun", "Crown"),
    DOTParticleData = attached("Burning", "Chest"),
    HOTParticleData = attached("Aura_Heal", "RefFX"),
    HealParticleData = attached("Surge_Heal", "RefFX"),
    FuryParticleData = attached("Aura_Fury", "RefFX"),
    ArmoredLoopingParticle = attached("Aura_Armor", "RefFX"),
    ArmoredBreakParticle = attached("Impact_Armored_FX", "Chest"),
    PowerBoostParticleData = attached("Aura_Power", "RefFX"),
    PowerDrainParticleData = attached("Surge_Curse", "RefFX"),
  }
end

local fighters = {}
for key, kit in pairs(Kits) do
  fighters[key] = function() return Tables.Merge(fighter(key, kit), Specials.FighterScript) end
end
return fighters
