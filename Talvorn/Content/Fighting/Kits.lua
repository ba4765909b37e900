-- What sets each fighter apart in a fight: its size, its voice, and its three specials in the order of their slots.
-- A special has a Kind (see Fighting/Specials), and may have an Effect on the victim, a Buff for the fighter, further
-- fields of its damage Event, a MiniGame, and what the AI knows it for.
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

return {
  Amarael_A = {
    Size = "MediumFemale", Voice = "High",
    Specials = { { Kind = "Strike" }, opening("Mashable", unblockable("Flurry")), burning("Strike", "Fire") },
  },
  Pirouel_A = {
    Size = "SmallFemale", Voice = "High",
    Specials = { { Kind = "Strike", Event = { AdditionalCritChance = 0.25 } }, opening("AccuracyMeter", snaring("Flurry")),
      stunning("Slam", 1, 2.5) },
  },
  Tarnex_A = {
    Size = "MediumMale", Voice = "Low",
    Specials = { { Kind = "Strike", Event = { ArmorPiercing = true } }, opening("AccuracyMeter", stunning("Missile", 0.6, 2)),
      burning("Beam", "Energy") },
  },
  Solenne_A = {
    Size = "SmallFemale", Voice = "High",
    Specials = { draining("Strike"), { Kind = "Missile", MiniGame = "HoldNCharge" },
      { Kind = "Eruption", Buff = effect("Regen", 1, 5, 10), KnownFor = "Regen" } },
  },
  Morvath_A = {
    Size = "MediumMale", Voice = "Low",
    Specials = { { Kind = "Strike" }, opening("HoldNCharge", burning("Beam", "Energy")), snaring("Eruption") },
  },
  Drummok_A = {
    Size = "LargeMale", Voice = "Low", Radius = 44,
    Specials = { { Kind = "Slam" },
      { Kind = "Flurry", MiniGame = "Mashable", Buff = effect("Armored", 1, 6, 0.3), KnownFor = "Shield" },
      unblockable("Eruption") },
  },
  BanditThug_A = {
    Size = "SmallMale", Voice = "Low", bThug = true,
    Specials = { { Kind = "Strike" }, stunning("Missile", 0.4, 1.5), { Kind = "Flurry" } },
  },
  BruteThug_A = {
    Size = "LargeMale", Voice = "Low", Radius = 42, bThug = true,
    Specials = { { Kind = "Strike" }, stunning("Slam", 0.4, 1.5), { Kind = "Flurry" } },
  },
}
