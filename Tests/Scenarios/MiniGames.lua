-- switches: -seed=3
-- Each of the nine mini-games, played by touch to a good and to a bad score, and what the score gives the fighter.
-- Three come with the sample specials; the others start from moves that carry their notifies, and the swipe from a
-- super move's cinematic, as they would in content.
local Fight = require "Lib.Fight"
local Moves = require "Art.Moves"
local N = require "MoveSets.Notifies"
local Roster = require "Art.Roster"

-- What a full score adds to the damage of a sample special.
local FULL_BONUS = 0.5

local function fighter(key, fields)
  local definition = { CharacterType = key, Level = 10, StarRating = 3, SpecialAbilityLevels = { 1, 1, 1, 1, 1 } }
  for field, value in pairs(fields or {}) do definition[field] = value end
  return definition
end

-- A sparring partner who never strikes first, and lasts.
local never = 1e6
local partner = fighter("BruteThug_A", { AIBehaviorDefinition = {
  AIMinAttackDelay = never, AIMaxAttackDelay = never, AIBlockChance = 0, AIBlockChanceSpecialAttack = 0,
  AIAttackCounterChance = 0, AIEnemyBackDashCounterChance = 0, AIDashBackDefenseChance = 0, AIProjectileCounterChance = 0,
} })

local next_fight = game:GetOuter().GameSingleton
next_fight.CurrentPlayerCharDefinitions = { fighter "Amarael_A", fighter "Pirouel_A", fighter "Solenne_A" }
next_fight.CurrentAICharDefinitions = { partner }
next_fight.FightModifiers = {}
console "open DebugFight"
wait_until(function() return map_name() == "DebugFight" end, 30, "the fight map")
local mode = Fight.Start()
for _, foe in ipairs(mode.AllAI) do foe.AICombatDefinition.InitialAttackDelay = never end
-- Nobody falls, however often the specials land.
mode:SetGodMode(true)

local function near(value, expected, what)
  assert(math.abs(value - expected) < 0.02, ("%s: %s, not %s"):format(what, value, expected))
end

--- Whether the condition comes true within that many seconds.
local function within(seconds, condition)
  for _ = 1, math.floor(seconds * 60) do
    if condition() then return true end
    wait()
  end
  return condition()
end

local function free()
  wait_until(function() return Fight.Hero():IsIdle() and not Fight.Hero():IsUnderScriptControl() end, 20, "a free fighter")
end

local function running(class)
  return wait_until(function()
    local game = widget(class)
    return game and game.IsActive and game
  end, 10, class)
end

local function over(game) wait_until(function() return not game.IsActive end, 10, "the end of the game") end

--- Plays a game of the fighter's special in that slot, and gives the bonus that its score left on the fighter.
local function special(slot, class, play)
  free()
  mode:SetCurrentPower(true, 10)
  wait_until(function() return not mode:SpecialsOnCooldown(true) end, 20, "the cooldown")
  Fight.Hero().Bonus = -1
  -- A fighter who has just come in may still be busy with the entry.
  for _ = 1, 5 do
    tap("mPlayerSpecialMoveButton" .. slot .. ".SpecialButton")
    if within(0.6, function() return Fight.Hero():GetCurrentAttackType() ~= "None" end) then break end
  end
  local game = running(class)
  play(game)
  over(game)
  return Fight.Hero().Bonus
end

--- The same for a game that a move starts: its notify's fields, and what the score gave.
local function move(notify, fields, play)
  free()
  local hero = Fight.Hero()
  fields.MiniGameSettings = { OnFinishTarget = "CHARACTER", OnFinishFunctionName = "OnMiniGameFinished",
    WhoToTimeDilate = "SelfOnly", TimeDilation = 0.2, MaxDuration = fields.MaxDuration or 2, MaxInputCount = fields.MaxInputCount or 1 }
  fields.MaxDuration, fields.MaxInputCount = nil, nil
  -- Short, since a flurry's stabs wait for the move to end.
  local montage = Moves.Montage("SpecialCast", Roster.Get(hero.CharacterType).Style,
    { Length = 0.25, Notifies = { N.At(0.05, "MiniGame" .. notify, fields), N.At(0.2, "EndScriptedAnim") } })
  hero.Bonus = -1
  hero:PlayScriptedAnim(nil, "None", NewObject(hero, montage), 1, 0.1, 0)
  local game = running("UUMGHUDMiniGame" .. notify)
  play(game)
  over(game)
  return hero.Bonus / FULL_BONUS
end

local function bring_in(key)
  free()
  for index = 2, 3 do
    local portrait = widget("mPlayerPortraits.mPortraitsBox." .. index)
    if portrait.MyCharacters[1].CharacterType == key then tap(portrait) end
  end
  wait_until(function() return Fight.Hero().CharacterType == key end, 10, key .. " in the ring")
end

local function tap_times(game, count)
  for _ = 1, count do tap(game.mMainButton) end
end

wait(1)

-- Amarael's flurry opens with taps: all eight are the full bonus, none is nothing.
near(special(2, "UUMGHUDMiniGameMash", function(game)
  tap_times(game, 4)
  screenshot "Mash"
  tap_times(game, 4)
end), FULL_BONUS, "eight taps")
near(special(2, "UUMGHUDMiniGameMash", function() end), 0, "no taps")

-- Pirouel's flurry waits for a tap with the meter full; one at the start is worth little.
bring_in "Pirouel_A"
near(special(2, "UUMGHUDMiniGameAccuracyMeter", function(game)
  wait_until(function() return game.Meter.Percent > 0.999 end, 3, "a full meter")
  screenshot "AccuracyMeter"
  tap(game.mMainButton)
end), FULL_BONUS, "a tap with the meter full")
local early = special(2, "UUMGHUDMiniGameAccuracyMeter", function(game) tap(game.mMainButton) end)
assert(early >= 0 and early < 0.1 * FULL_BONUS, "an early tap gave " .. early)

-- Solenne's missile charges while a finger is held, and keeps what the meter shows when it is lifted.
bring_in "Solenne_A"
near(special(2, "UUMGHUDMiniGameHoldNCharge", function(game)
  touch(0, 640, 400, true)
  wait_until(function() return game.CurrentScore > 0.95 end, 3, "a full charge")
  screenshot "HoldNCharge"
  touch(0, 640, 400, false)
end), FULL_BONUS * 0.96, "a full charge")
local short = special(2, "UUMGHUDMiniGameHoldNCharge", function()
  touch(0, 640, 400, true)
  wait()
  touch(0, 640, 400, false)
end)
assert(short >= 0 and short < 0.1 * FULL_BONUS, "a quick touch charged " .. short)

-- A flurry counts the stabs until the player stops; a missed chance gives nothing.
near(move("MultiStab", { MaxDuration = 3, MaxInputCount = 6 }, function(game)
  wait(0.4)
  tap_times(game, 3)
  screenshot "MultiStab"
  tap_times(game, 3)
end), 6, "six stabs")
near(move("MultiStab", { MaxDuration = 3, MaxInputCount = 6 }, function() end), 0, "no stabs")

near(move("MultiSwipeStab", { MaxDuration = 3, MaxInputCount = 4 }, function()
  wait(0.4)
  Fight.Swipe(1, 0)
  screenshot "MultiSwipeStab"
  for _ = 1, 3 do Fight.Swipe(0, -1) end
end), 4, "four swipes")
near(move("MultiSwipeStab", { MaxDuration = 3, MaxInputCount = 4 }, function() end), 0, "no swipes")

-- The player picks the third of three, or lets the clock pick one.
local choices = {}
for index, icon in ipairs { "Flame", "Shield", "Heart" } do choices["Selection" .. index .. "Texture"] = "/Game/UI/Icons/" .. icon end
near(move("MultiSelect", { MultiSelectProperties = choices }, function()
  wait(0.3)
  screenshot "MultiSelect"
  tap "UUMGHUDMiniGameMultiSelect.Selection3"
end), 2, "the third choice")
local drawn = move("MultiSelect", { MultiSelectProperties = choices }, function() end)
assert(drawn == 0 or drawn == 1 or drawn == 2, "the clock chose " .. drawn)

-- The slot machine keeps whatever shows when it is stopped, and what shows at the end of the time.
local symbols = { Resources = {} }
for index, icon in ipairs { "Flame", "Shield", "Heart", "Bolt" } do
  symbols.Resources[index] = { SelectionTexture = "/Game/UI/Icons/" .. icon }
end
near(move("SlotMachine", { SlotMachineProperties = symbols, MaxDuration = 5 }, function(game)
  wait(0.3)
  wait_until(function() return game.CurrentSelection == 3 end, 4, "the last symbol")
  screenshot "SlotMachine"
  tap(game.MySelectionButton)
end), 3, "the last symbol")
local left = move("SlotMachine", { SlotMachineProperties = symbols, MaxDuration = 1 }, function() end)
assert(left >= 0 and left <= 3 and left == math.floor(left), "the machine stopped at " .. left)

-- A hazard lands on the line where the player touches, and nowhere when the time runs out.
local function hazards() return #actors "AHazardPersistent" end
local before = hazards()
move("HazardPlacement", { HazardPlacementSettings = { HazardBlueprint = "AHazardPersistent" } }, function()
  wait(0.3)
  screenshot "HazardPlacement"
  touch(0, 900, 420, true)
  wait()
  touch(0, 900, 420, false)
end)
assert(hazards() == before + 1, "no hazard where the player touched")
local foe_side = actors("AHazardPersistent")[1]:GetActorLocation().Y - Fight.Hero():GetActorLocation().Y
assert(foe_side * (Fight.Foe():GetActorLocation().Y - Fight.Hero():GetActorLocation().Y) > 0,
  "the hazard is behind the fighter")
move("HazardPlacement", { HazardPlacementSettings = { HazardBlueprint = "AHazardPersistent" } }, function() end)
assert(hazards() <= before + 1, "a hazard without a touch")

-- A super move's cinematic can stop for a swipe: the wrong one scores nothing, and the right one lets it go on.
bring_in "Amarael_A"
free()
mode:SetCurrentPower(true, 10)
wait_until(function() return not mode:SpecialsOnCooldown(true) end, 20, "the cooldown")
tap "mPlayerSuperMoveButton.SpecialButton"
local cinematic = wait_until(function()
  for _, matinee in ipairs(actors "AMatineeActor") do
    if matinee:IsPlaying() then return matinee end
  end
end, 10, "the super move's cinematic")
actors("ATalvornLevelScriptActor")[1]:OnMatineeMiniGameEventTriggered(
  { MiniGameType = "Swipe", SwipeProperties = { GestureType = "Gesture_SwipeUp" } }, Fight.Hero(), cinematic)
local swipe = running "UUMGHUDMiniGameSwipe"
Fight.Swipe(0, 1)
wait(1)
screenshot "Swipe"
assert(swipe.IsActive and swipe:GetScore() == 0 and cinematic:IsPaused(), "a wrong swipe counted")
Fight.Swipe(0, -1)
over(swipe)
assert(swipe:GetScore() == 1, "the right swipe did not count")
wait_until(function() return not cinematic:IsPaused() end, 2, "the cinematic to go on")
