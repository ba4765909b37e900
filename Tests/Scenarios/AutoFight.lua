-- switches: -fights=24 -replay -skiptutorials
-- Auto-play fights for the seeds -seed=N (1), N+1, ..., -fights=K (1) of them, with a line for each.
-- With -replay every fight is played twice, and must give the same line. With -cards=N the teams are drawn from the
-- roster's first N cards.
local Fight = require "Lib.Fight"
local RandomFight = require "Lib.RandomFight"

local MAX_FRAMES = 10 * 60 * 60

local function open(map)
  console("open " .. map)
  wait_until(function() return map_name() == map end, 30, map)
end

--- Folds whole numbers into a 64-bit FNV-1a digest.
local function fold(digest, ...)
  for _, number in ipairs { ... } do digest = (digest ~ number) * 0x100000001b3 end
  return digest
end

local function play(number)
  seed(number)
  RandomFight.SetUp()
  local ours, theirs = RandomFight.Threats()
  assert(math.abs(theirs / ours - 1) <= 0.1, ("the teams of seed %d are unequal: %d and %d"):format(number, ours, theirs))
  open "DebugFight"
  local mode = Fight.Start()
  mode:ToggleAutoPlay()

  local fighters, health = mode.AllPlayers, {}
  for _, opponent in ipairs(mode.AllAI) do fighters[#fighters + 1] = opponent end
  for victim, fighter in ipairs(fighters) do health[victim] = fighter.Health end

  -- A hit is whatever costs a fighter health within one frame. The driver asks after every frame of the fight.
  local frames, hits, digest = 0, 0, 0xcbf29ce484222325
  local function over_after_frame()
    frames = frames + 1
    for victim, fighter in ipairs(fighters) do
      local now = fighter.Health
      local damage = health[victim] - now
      health[victim] = now
      if damage > 0 then hits, digest = hits + 1, fold(digest, frames, victim, damage) end
    end
    if mode:IsCombatOver() then return true end
    if frames >= MAX_FRAMES then error(("the fight of seed %d does not end"):format(number)) end
  end
  if not mode:IsCombatOver() then
    wait()
    wait_until(over_after_frame, math.huge, "the knockout")
  end
  assert(hits > 0, "nobody was hit")
  local winner = mode.bPlayerWon and "player" or "opponent"

  open "Empty"
  RandomFight.Clear()
  wait()
  local objects = count_objects()
  return ("fight seed=%d winner=%s frames=%d hits=%d objects=%d threats=%d/%d digest=%016x")
    :format(number, winner, frames, hits, objects, ours, theirs, digest), objects
end

wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
open "Empty"

local first, baseline = tonumber(switch "seed" or 1), nil
for number = first, first + switch("fights", 1) - 1 do
  local line, objects = play(number)
  print(line)
  -- The count leaves out the assets that stay loaded for later fights, so it holds however many new cards a fight meets.
  baseline = baseline or objects
  assert(objects <= baseline, "objects outlive their fight")
  if switch "replay" then
    local again = play(number)
    assert(again == line, "the replay differs: " .. again)
  end
end
