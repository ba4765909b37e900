-- switches: -map=SuperMoveMemoryTest
-- The memory test of the supers: every distinct super level of the character library is streamed in alone, measured
-- and unloaded, and the run goes on past each box.
wait_until(function() return actors("ASuperMoveMemoryTestLeveScriptActor")[1] end, 30, "the memory test's level")
local test = actors("ASuperMoveMemoryTestLeveScriptActor")[1]
local frames = 0
while not test:IsFinished() do
  wait()
  frames = frames + 1
  assert(frames < 5000, "the final box has not come after " .. frames .. " frames")
end

local measured = 0
for level, marked in pairs(test.outputSupers) do
  assert(marked == 1 and (level == "None" or level:match "_Super$"), "a level measured that is no super: " .. level)
  measured = measured + 1
end
-- The pace is fixed: 11 frames to the collection, 150 more to the first load, and then 22 for each super, a load and
-- its measurement 11 frames apart. So the whole roster's 30 levels take 810 frames, and 400 would allow only 11.
assert(frames == 150 + 22 * measured, ("%d frames for %d supers"):format(frames, measured))
local heavy = select(2, test:GetHeavyList():gsub("\n", ""))
print(("supermem measured=%d heavy=%d frames=%d"):format(measured, heavy, frames))
