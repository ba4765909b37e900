-- Sets up the next Debug fight from the random generator: teams, gear and modifiers.
local Roster = require "Art.Roster"

local RandomFight = {}

local MODIFIERS = {
  { "AttackBonus", AttackBonus = 0.3 },
  { "CritChanceBonus", CritChanceBonus = 0.3 },
  { "FastAttackChanceBonus", FastAttackChanceBonus = 0.3 },
  { "LethalAttackChanceBonus", LethalAttackChanceBonus = 0.1 },
  { "SplashDamage", SplashChance = 0.5, SplashPercent = 0.3 },
  { "ApplyDOTOnCrit", Damage = 0.1, Duration = 3 },
  { "LifeSteal", PercentDamageToHealth = 0.2, ChanceToTrigger = 0.5 },
  { "AutoSwap", MinTime = 4, MaxTime = 9 },
  { "CountDown", BattleLength = 45 },
  { "PowerGen", PowerGenPercent = 0.5 },
  { "DisableSpecials", ChooseRandom = true },
  { "DOT", PctPerSecond = 0.01 },
  { "NoTagging" },
}

--- Between `least` and `most` different entries of a list.
local function draw(list, least, most)
  local left, drawn = { table.unpack(list) }, {}
  for index = 1, math.random(least, most) do drawn[index] = table.remove(left, math.random(#left)) end
  return drawn
end

local function draw_gear(key)
  local worn, taken = {}, {}
  for _, piece in ipairs(game.m_OnlineGameDataManager:GetAllGear()) do
    if piece.characterName == key and not taken[piece.gearSlot] and math.random(6) == 1 then
      taken[piece.gearSlot] = true
      worn[#worn + 1] = { baseGear = piece, Level = math.random(10) }
    end
  end
  return worn
end

local function draw_team()
  local team = {}
  for index, key in ipairs(draw(Roster.Keys, 1, 3)) do
    team[index] = {
      CharacterType = key,
      Level = math.random(5, 10),
      StarRating = math.random(2, 3),
      SpecialAbilityLevels = { 1, 1, 1, 1, 1 },
      Gear = draw_gear(key),
    }
  end
  return team
end

local function draw_modifiers()
  local modifiers = {}
  for index, entry in ipairs(draw(MODIFIERS, 0, 2)) do
    local description = { Class = "UFightModifier_" .. entry[1] }
    for field, value in pairs(entry) do
      if field ~= 1 then description[field] = value end
    end
    modifiers[index] = NewObject(game, description)
  end
  return modifiers
end

local function set_up(players, opponents, modifiers)
  local next_fight = game:GetOuter().GameSingleton
  next_fight.CurrentPlayerCharDefinitions = players
  next_fight.CurrentAICharDefinitions = opponents
  next_fight.FightModifiers = modifiers
end

function RandomFight.SetUp() set_up(draw_team(), draw_team(), draw_modifiers()) end
function RandomFight.Clear() set_up({}, {}, {}) end

return RandomFight
