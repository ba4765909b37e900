-- What sets each fighter apart in a fight: its size, its voice, and its three specials in the order of their slots.
-- A special has a Kind (see MoveSets/Specials), and may have an Effect on the victim, a Buff for the fighter, further
-- fields of its damage Event, a MiniGame, a Hazard it leaves, a prop it HidesProp meanwhile, and what the AI knows it for.
local Merge = require("Art.Tables").Merge

local function effect(kind, chance, duration, value)
  return { CombatEffectType = kind, BaseChance = chance, BaseDuration = duration, BaseValue = value }
end

-- A stunned enemy must stay on their feet to be open to the next blow.
local function stunning(kind, chance, duration)
  return { Kind = kind, Effect = effect("Stun", chance, duration, 0), KnownFor = "Stun", Event = { ReactionType = "Head" } }
end

local function burning(kind, element)
  return { Kind = kind, Effect = effect("DOT", 1, 4, 4), KnownFor = "DOT", Event = { ElementType = element } }
end

local function draining(kind) return { Kind = kind, Effect = effect("PowerDrain", 1, 0, 2), KnownFor = "PowerDrain" } end
local function snaring(kind) return { Kind = kind, Effect = effect("Snare", 1, 6, 0), KnownFor = "Snared" } end
local function unblockable(kind) return { Kind = kind, Event = { Unblockable = true } } end
local function opening(miniGame, special) return Merge(special, { MiniGame = miniGame }) end

-- A hazard's Looks name the effects and sounds that replace its defaults.
local function hazard(class, range, fields, looks) return { Class = class, Range = range, Fields = fields, Looks = looks } end
-- A thrown enemy is not knocked about by the slam: the throw itself fells them.
local THROW = { Kind = "Throw", Event = { ReactionType = "None" }, KnownFor = "None" }

return {
  Amarael_A = {
    Size = "MediumFemale", Voice = "High",
    Specials = { THROW, opening("Mashable", unblockable("Flurry")), burning("Strike", "Fire") },
  },
  Pirouel_A = {
    Size = "SmallFemale", Voice = "High",
    Specials = { { Kind = "Flurry", MiniGame = "MultiSwipeStab", Event = { AdditionalCritChance = 0.25 } },
      opening("AccuracyMeter", snaring("Flurry")), stunning("Slam", 1, 2.5) },
  },
  Tarnex_A = {
    Size = "MediumMale", Voice = "Low",
    -- A mine that the player places, and that goes off under the first enemy to step on it.
    Specials = { { Kind = "Strike", Event = { ArmorPiercing = true }, MiniGame = "HazardPlacement",
      Hazard = hazard("AHazardOneTimeEffect", 110, { EffectTypes = { "Damage", "Stun" }, Damage = 8, Duration = 1.5,
        LifeSpan = 8 }, { TriggerPartSystem = "/Game/Effects/Tarnex_A_Explosion", TriggerSound = "/Game/Audio/Explosion" }) },
      opening("AccuracyMeter", stunning("Missile", 0.6, 2)), burning("Beam", "Energy") },
  },
  Solenne_A = {
    Size = "SmallFemale", Voice = "High",
    -- The guard is the cheapest special, since it costs its price every second it is held.
    Specials = { { Kind = "Ward", Buff = effect("Regen", 1, 5, 10), KnownFor = "Shield" },
      { Kind = "Missile", MiniGame = "HoldNCharge" }, opening("MultiSelect", draining("Strike")) },
  },
  Morvath_A = {
    Size = "MediumMale", Voice = "Low",
    -- A burst under the enemy, then a pool that saps power and seals the specials of whoever stands in it.
    Specials = { { Kind = "Shade" }, opening("HoldNCharge", burning("Beam", "Energy")),
      Merge(snaring("Eruption"), { Hazard = hazard("AHazardOneTimeThenPersistent", 130, {
        EffectTypes = { "Damage" }, Damage = 4, TriggerAtTime = 0.3, PersistentEffectTypes = { "PowerDrain", "Cripple" },
        PersistentEffectRange = 130, PersistentLifeSpan = 5, PersistentPowerDrainAmount = 0.2,
        PersistentSpecialsAffected = { "SpecialAttack1", "SpecialAttack2", "SpecialAttack3" } },
        { TriggerPartSystem = "/Game/Effects/Morvath_A_Explosion", PersistentLoopingPartData = "/Game/Effects/Aura_Curse" }) }) },
  },
  Drummok_A = {
    Size = "LargeMale", Voice = "Low", Radius = 44,
    Specials = { { Kind = "Slam", MiniGame = "SlotMachine" },
      { Kind = "Flurry", MiniGame = "Mashable", Buff = effect("Armored", 1, 6, 0.3), KnownFor = "Shield" },
      unblockable("Assist") },
  },
  Zelkor_A = {
    Size = "MediumMale", Voice = "Low",
    -- A grave that opens under the enemy and keeps them from leaving the ring.
    Specials = { opening("MultiSelect", draining("Beam")), Merge(snaring("Eruption"), { Hazard = hazard("AHazardPersistent", 120,
      { EffectTypes = { "Damage", "Snare" }, Damage = 3, LifeSpan = 5, Duration = 1 }) }), { Kind = "Shade" } },
  },
  Veyric_A = {
    Size = "MediumMale", Voice = "Low",
    Specials = { { Kind = "Flurry", MiniGame = "MultiSwipeStab", Event = { AdditionalCritChance = 0.2 } },
      opening("AccuracyMeter", stunning("Missile", 0.5, 1.5)), { Kind = "Strike", Event = { ArmorPiercing = true } } },
  },
  Silvane_A = {
    Size = "MediumFemale", Voice = "High",
    Specials = { snaring("Missile"), opening("AccuracyMeter", burning("Missile", "Poison")), stunning("Flurry", 0.5, 2) },
  },
  Prelle_A = {
    Size = "SmallFemale", Voice = "High",
    Specials = { { Kind = "Ward", Buff = effect("Regen", 1, 5, 8), KnownFor = "Shield" }, burning("Missile", "Fire"),
      opening("HoldNCharge", burning("Eruption", "Fire")) },
  },
  Cobrin_A = {
    Size = "MediumMale", Voice = "Low",
    Specials = { opening("MultiStab", burning("Flurry", "Poison")), unblockable("Strike"), stunning("Slam", 0.6, 2) },
  },
  Halvek_A = {
    Size = "LargeMale", Voice = "Low", Radius = 44,
    Specials = { stunning("Slam", 0.6, 2), { Kind = "Flurry", MiniGame = "Mashable", Buff = effect("Armored", 1, 6, 0.3),
      KnownFor = "Shield" }, opening("MultiSelect", unblockable("Strike")) },
  },
  Omberic_A = {
    Size = "LargeMale", Voice = "Low", Radius = 44,
    -- A crack in the ground that swallows the light, and the power, of whoever stands on it.
    Specials = { THROW, Merge(draining("Eruption"), { Hazard = hazard("AHazardPersistent", 130,
      { EffectTypes = { "Damage", "PowerDrain" }, Damage = 3, PowerDrainAmount = 0.2, LifeSpan = 5, Duration = 1 }) }),
      opening("HoldNCharge", stunning("Slam", 0.5, 2)) },
  },
  Brakkus_A = {
    Size = "LargeMale", Voice = "Low", Radius = 40,
    Specials = { { Kind = "Strike", Event = { AdditionalCritChance = 0.3 } }, opening("Mashable", { Kind = "Flurry" }), THROW },
  },
  Lorrin_A = {
    Size = "MediumMale", Voice = "Low",
    Specials = { { Kind = "Ward", Buff = effect("Regen", 1, 5, 10), KnownFor = "Shield" }, burning("Missile", "Fire"),
      opening("AccuracyMeter", burning("Beam", "Fire")) },
  },
  Quessa_A = {
    Size = "MediumFemale", Voice = "High",
    Specials = { opening("SlotMachine", stunning("Slam", 0.5, 2)), { Kind = "Strike", Event = { ArmorPiercing = true } },
      opening("AccuracyMeter", { Kind = "Missile", Event = { AdditionalCritChance = 0.25 } }) },
  },
  Verdaine_A = {
    Size = "MediumFemale", Voice = "High",
    -- Brambles that burst from the ground and hold whoever they catch.
    Specials = { { Kind = "Ward", Buff = effect("Regen", 1, 5, 12), KnownFor = "Shield" }, snaring("Missile"),
      Merge(burning("Eruption", "Poison"), { Hazard = hazard("AHazardPersistent", 120,
        { EffectTypes = { "Damage", "Snare" }, Damage = 2, LifeSpan = 5, Duration = 1 }) }) },
  },
  Kitrel_A = {
    Size = "SmallFemale", Voice = "High",
    Specials = { { Kind = "Flurry", MiniGame = "MultiSwipeStab", Event = { AdditionalCritChance = 0.3 } },
      opening("Mashable", unblockable("Flurry")), stunning("Slam", 0.7, 2) },
  },
  Gaunwick_A = {
    Size = "MediumMale", Voice = "Low",
    -- A flask that bursts under the enemy into a cloud that burns and stuns.
    Specials = { burning("Missile", "Poison"), opening("MultiSelect", draining("Strike")),
      { Kind = "Strike", MiniGame = "HazardPlacement", Hazard = hazard("AHazardOneTimeEffect", 110,
        { EffectTypes = { "Damage", "Stun" }, Damage = 6, Duration = 1.5, LifeSpan = 8 }) } },
  },
  Auridan_A = {
    Size = "MediumMale", Voice = "Low",
    Specials = { { Kind = "Ward", Buff = effect("Regen", 1, 5, 12), KnownFor = "Shield" }, burning("Beam", "Fire"),
      opening("HoldNCharge", { Kind = "Missile" }) },
  },
  Bogrin_A = {
    Size = "LargeMale", Voice = "Low", Radius = 44,
    Specials = { THROW, opening("SlotMachine", { Kind = "Slam" }), { Kind = "Flurry", Buff = effect("Armored", 1, 6, 0.3),
      KnownFor = "Shield" } },
  },
  Velmarr_A = {
    Size = "LargeMale", Voice = "Low", Radius = 42,
    Specials = { stunning("Missile", 0.5, 2), opening("AccuracyMeter", { Kind = "Beam", Event = { ElementType = "Ice" } }),
      Merge(stunning("Eruption", 0.6, 2), { Event = { ElementType = "Ice", ReactionType = "Head" } }) },
  },
  Grinnet_A = {
    Size = "SmallMale", Voice = "High",
    Specials = { { Kind = "Strike", MiniGame = "HazardPlacement", Hazard = hazard("AHazardOneTimeEffect", 110,
      { EffectTypes = { "Damage" }, Damage = 10, LifeSpan = 8 }) }, opening("SlotMachine", burning("Missile", "Fire")),
      opening("Mashable", { Kind = "Flurry" }) },
  },
  Veyric_B = {
    Size = "MediumMale", Voice = "Low",
    Specials = { opening("AccuracyMeter", { Kind = "Missile", Event = { AdditionalCritChance = 0.3 } }),
      { Kind = "Beam", MiniGame = "HoldNCharge", Event = { ElementType = "Energy" } }, stunning("Slam", 0.6, 2) },
  },
  Tarnex_B = {
    Size = "LargeMale", Voice = "Low", Radius = 44,
    Specials = { opening("HoldNCharge", stunning("Beam", 0.5, 1.5)), { Kind = "Flurry", Buff = effect("Armored", 1, 6, 0.4),
      KnownFor = "Shield" }, Merge(burning("Eruption", "Energy"), { MiniGame = "Mashable" }) },
  },
  Quessa_B = {
    Size = "MediumFemale", Voice = "High",
    Specials = { opening("MultiSelect", { Kind = "Strike", Event = { AdditionalCritChance = 0.3 } }),
      Merge(stunning("Slam", 0.7, 2), { HidesProp = "Hammer" }), burning("Missile", "Fire") },
  },
  Brakkus_B = {
    Size = "LargeMale", Voice = "Low", Radius = 42,
    Specials = { { Kind = "Ward", Buff = effect("Armored", 1, 5, 0.5), KnownFor = "Shield" }, stunning("Slam", 0.6, 2),
      opening("Mashable", unblockable("Flurry")) },
  },
  Pirouel_B = {
    Size = "SmallFemale", Voice = "High",
    Specials = { opening("MultiSwipeStab", draining("Flurry")), { Kind = "Shade" }, opening("MultiSelect", stunning("Strike", 0.6, 2)) },
  },
  Amarael_B = {
    Size = "MediumFemale", Voice = "High",
    Specials = { burning("Strike", "Fire"), opening("HoldNCharge", burning("Beam", "Fire")),
      opening("AccuracyMeter", unblockable("Slam")) },
  },
  NoxulonThug_A = {
    Size = "SmallMale", Voice = "High", bThug = true,
    Specials = { { Kind = "Flurry", MiniGame = "MultiStab" }, burning("Missile", "Poison"), snaring("Strike") },
  },
  GuardThug_A = {
    Size = "MediumMale", Voice = "Low", bThug = true,
    Specials = { { Kind = "Strike" }, stunning("Slam", 0.4, 1.5), { Kind = "Ward", Buff = effect("Armored", 1, 4, 0.3),
      KnownFor = "Shield" } },
  },
  VexilThug_A = {
    Size = "MediumMale", Voice = "Low", bThug = true,
    Specials = { burning("Missile", "Fire"), draining("Strike"), burning("Eruption", "Fire") },
  },
  BanditThug_A = {
    Size = "SmallMale", Voice = "Low", bThug = true,
    -- Caltrops: whoever stands on them is hurt each second and cannot tag out.
    Specials = { { Kind = "Flurry", MiniGame = "MultiStab" }, Merge(stunning("Missile", 0.4, 1.5), { HidesProp = "Dagger" }),
      { Kind = "Strike", Hazard = hazard("AHazardPersistent", 120, { EffectTypes = { "Damage", "Snare" }, Damage = 2,
        LifeSpan = 5, Duration = 1 }) } },
  },
  BruteThug_A = {
    Size = "LargeMale", Voice = "Low", Radius = 42, bThug = true,
    Specials = { { Kind = "Strike" }, stunning("Slam", 0.4, 1.5), THROW },
  },
}
