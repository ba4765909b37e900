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

local function fighter(key, level, stars)
  return { CharacterType = key, Level = level, StarRating = stars, SpecialAbilityLevels = { 1, 1, 1, 1, 1 },
    Gear = draw_gear(key) }
end

-- What the character library weighs a fighter at, as it does an opponent's card.
local function threat(definition)
  return game.m_CharacterLibrary:CreateAICharacterCardData({ AICharacterID = definition.CharacterType,
    CharacterLevel = definition.Level, StarRating = definition.StarRating, Special1Level = 1, Special2Level = 1,
    Special3Level = 1, SuperMoveLevel = 1, PassiveLevel = 1 }).ThreatValue
end

local function team_threat(team)
  local sum = 0
  for _, definition in ipairs(team) do sum = sum + threat(definition) end
  return sum
end

-- The cards that teams are drawn from: the whole roster but the thugs, or its first -cards=N.
local CARDS = {}
for _, key in ipairs(Roster.Keys) do
  if not Roster.IsThug(key) then CARDS[#CARDS + 1] = key end
end
for index = switch("cards", #CARDS) + 1, #CARDS do CARDS[index] = nil end

--- Two teams of the same size, of any cards, whose threats lie within a tenth of each other: levels are moved, one
--- at a time, until they do.
local function draw_teams()
  local size = math.random(1, 3)
  local players, opponents = {}, {}
  for index, key in ipairs(draw(CARDS, size, size)) do players[index] = fighter(key, math.random(5, 10), math.random(2, 3)) end
  for index, key in ipairs(draw(CARDS, size, size)) do opponents[index] = fighter(key, math.random(5, 10), math.random(2, 3)) end
  for _ = 1, 400 do
    local ratio = team_threat(opponents) / team_threat(players)
    if math.abs(ratio - 1) <= 0.1 then break end
    -- The stronger side's fighter drops a level, or the weaker side's rises where nobody can drop further.
    local stronger, weaker = opponents, players
    if ratio < 1 then stronger, weaker = players, opponents end
    local chosen = stronger[math.random(#stronger)]
    if chosen.Level > 1 then
      chosen.Level = chosen.Level - 1
    else
      chosen = weaker[math.random(#weaker)]
      chosen.Level = math.min(60, chosen.Level + 1)
    end
  end
  return players, opponents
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

function RandomFight.SetUp()
  local players, opponents = draw_teams()
  set_up(players, opponents, draw_modifiers())
end

--- The two teams' threats of the fight that is set up.
function RandomFight.Threats()
  local next_fight = game:GetOuter().GameSingleton
  return team_threat(next_fight.CurrentPlayerCharDefinitions), team_threat(next_fight.CurrentAICharDefinitions)
end
function RandomFight.Clear() set_up({}, {}, {}) end

return RandomFight
