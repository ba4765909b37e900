-- switches: -bare -map=Gallery
-- The engine on its own: a button, found by hit testing, makes a figure throw a punch.
local figure = actors("ASkeletalMeshActor")[1].SkeletalMeshComponent
local function reach() return figure:GetSocketLocation("LeftPalm").Y end

wait(0.2)
local guard = reach()
tap("PlayMove")
assert(figure:GetAnimInstance():Montage_IsPlaying(), "the button plays the move")
wait_until(function() return reach() > guard + 45 end, 0.3, "the punch")
screenshot("punch")

wait_until(function() return not figure:GetAnimInstance():Montage_IsPlaying() end, 1, "the end of the move")
wait(0.2)
assert(math.abs(reach() - guard) < 10, "the hand is back on guard")

-- The line-ups stand every card, then every thug, and give the two figures back.
local function shown()
  local count = 0
  for _, actor in ipairs(actors("ASkeletalMeshActor")) do
    if not actor:IsHidden() then count = count + 1 end
  end
  return count
end
local Roster = require "Art.Roster"
local cards, thugs = 0, 0
for _, key in ipairs(Roster.Keys) do
  if Roster.IsThug(key) then thugs = thugs + 1 else cards = cards + 1 end
end
for _, expected in ipairs { cards, thugs, 2 } do
  tap("NextLineup")
  wait(0.2)
  assert(shown() == expected, ("%d figures stand where %d should"):format(shown(), expected))
  screenshot("lineup" .. expected)
end

-- The stage button walks through the stages and comes back to the first.
local first = map_name()
local seen = { [first] = true }
repeat
  local before = map_name()
  tap("NextStage")
  wait_until(function() return actors("ASkeletalMeshActor")[1] and map_name() ~= before end, 10, "the next stage")
  wait(0.2)
  screenshot(map_name())
  seen[map_name()] = true
until map_name() == first
local count = 0
for _ in pairs(seen) do count = count + 1 end
assert(count == 5, count .. " stages in the gallery")
