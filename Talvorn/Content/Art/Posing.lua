-- Turns poses, which say where the hands and feet are, into the joint angles of animation keys.
--
-- A pose is in the figure's space (forward, right, up), with angles in degrees:
--   Hips                  where they are
--   Lean, Turn, Tilt      of the hips: forward, to the right, and down on the right
--   Bend, Twist           of the chest, on top of that
--   Nod, Look             of the head: down from the chest's line, and to the right of straight ahead
--   LeftHand, RightHand   measured from the hips
--   LeftElbow, RightElbow 0 hangs, 1 is raised out to the side
--   LeftFoot, RightFoot   the ankle on the ground's scale, then how far the toes point up and to the right
--   Spin                  turns all of it
--   Wind                  how far hair and cloth stream backward
local Humanoid = require "Art.Humanoid"
local Tables = require "Art.Tables"

local Posing = {}

-- Joints turn in arcs, so a timeline is solved this often to keep feet planted and punches straight.
local KEY_INTERVAL, MOST_STEPS = 0.07, 4

-- The game solves a pose natively (`SolvePose`), as that is most of what reading a fighter costs: the hips lean, turn
-- and tilt in that order, the chest bends and twists in two equal halves above them, each limb's upper bone points
-- so that its hand or foot lands where the pose says with the elbow or knee toward a pole, and cloth and hair hang
-- and stream by the lean, the height of the hips and the wind. The humanoid gives the measures and the sides. Given
-- the key before, each angle is moved next to the one there, as solved angles come out within half a turn of zero.
local function solve(pose, previous) return SolvePose(pose, Humanoid, previous) end

function Posing.Blend(from, to, amount)
  local pose = {}
  for key, start in next, from do
    local goal = to[key]
    pose[key] = type(start) == "number" and start + (goal - start) * amount
      or Tables.Map(start, function(value, index) return value + (goal[index] - value) * amount end)
  end
  return pose
end

local EASING = {
  Smooth = function(t) return t * t * (3 - 2 * t) end,
  Linear = function(t) return t end,
  In = function(t) return t * t end,
  Out = function(t) return t * (2 - t) end,
}

-- `timeline` lists { time, pose, easing on the way there }.
function Posing.Keys(timeline)
  local keys = {}
  local function add(time, pose)
    local key = solve(pose, keys[#keys])
    key.Time, key.Ease = time, "Linear"
    table.insert(keys, key)
  end
  add(timeline[1][1], timeline[1][2])
  for index = 2, #timeline do
    local start, from = table.unpack(timeline[index - 1])
    local time, to, easing = table.unpack(timeline[index])
    local steps = from == to and 1 or math.min(math.ceil((time - start) / KEY_INTERVAL), MOST_STEPS)
    for step = 1, steps do
      add(start + (time - start) * step / steps, Posing.Blend(from, to, EASING[easing or "Smooth"](step / steps)))
    end
  end
  return keys
end

return Posing
