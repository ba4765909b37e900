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

local function dot(a, b) return a[1] * b[1] + a[2] * b[2] + a[3] * b[3] end
local function cross(a, b) return { a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1] } end
local function mix(a, p, b, q) return { a[1] * p + b[1] * q, a[2] * p + b[2] * q, a[3] * p + b[3] * q } end
local function unit(a) return mix(a, 1 / math.max(math.sqrt(dot(a, a)), 1e-6), a, 0) end

-- A frame is its three axes. Solving makes many of them, so these work on numbers rather than on vectors: the same
-- sums in the same order, without a table for each step.
local function apply(frame, v)
  local a, b, c, x, y, z = frame[1], frame[2], frame[3], v[1], v[2], v[3]
  return { a[1] * x + b[1] * y + c[1] * z, a[2] * x + b[2] * y + c[2] * z, a[3] * x + b[3] * y + c[3] * z }
end
local function unapply(frame, v)
  local a, b, c, x, y, z = frame[1], frame[2], frame[3], v[1], v[2], v[3]
  return { a[1] * x + a[2] * y + a[3] * z, b[1] * x + b[2] * y + b[3] * z, c[1] * x + c[2] * y + c[3] * z }
end
local function compose(outer, inner) return { apply(outer, inner[1]), apply(outer, inner[2]), apply(outer, inner[3]) } end
local function within(outer, frame) return { unapply(outer, frame[1]), unapply(outer, frame[2]), unapply(outer, frame[3]) } end

-- Turns ahead { cos yaw, sin yaw, 0 } and up { 0, 0, 1 } by the pitch, then right { -sin yaw, cos yaw, 0 } and up by
-- the roll. The products with 0 and 1 stay, so that zeros keep their signs.
local function frameOf(angles)
  local pitch, yaw, roll = math.rad(angles[1]), math.rad(angles[2]), math.rad(angles[3])
  local cy, sy, cp, sp, cr, sr = math.cos(yaw), math.sin(yaw), math.cos(pitch), math.sin(pitch), math.cos(roll),
    math.sin(roll)
  local u1, u2, u3 = 0 * cp + cy * -sp, 0 * cp + sy * -sp, 1 * cp + 0 * -sp
  return { { cy * cp + 0 * sp, sy * cp + 0 * sp, 0 * cp + 1 * sp },
    { -sy * cr + u1 * -sr, cy * cr + u2 * -sr, 0 * cr + u3 * -sr },
    { u1 * cr + -sy * sr, u2 * cr + cy * sr, u3 * cr + 0 * sr } }
end

local function anglesOf(frame)
  local x = frame[1]
  local yaw = math.atan(x[2], x[1])
  local right = { -math.sin(yaw), math.cos(yaw), 0 }
  return { math.deg(math.atan(x[3], math.sqrt(x[1] ^ 2 + x[2] ^ 2))), math.deg(yaw),
    math.deg(math.atan(dot(frame[3], right), dot(frame[2], right))) }
end

local function angleOpposite(side, a, b) return math.acos((a * a + b * b - side * side) / (2 * a * b)) end

-- The frame of a limb's upper bone and the fold of its joint, for a limb that reaches `offset` with the joint pointing
-- toward `pole`. Elbows fold forward (1) and knees backward (-1).
local function reach(offset, upper, lower, pole, folding)
  local distance = math.max(math.min(math.sqrt(dot(offset, offset)), upper + lower - 0.05), 12)
  local along = unit(offset)
  local out = unit(mix(pole, 1, along, -dot(pole, along)))
  local lift = angleOpposite(lower, upper, distance)
  local z = mix(along, -math.cos(lift), out, -math.sin(lift))
  local x = mix(along, math.sin(lift) * folding, out, -math.cos(lift) * folding)
  return { x, cross(z, x), z }, (180 - math.deg(angleOpposite(distance, upper, lower))) * folding
end

local function jointAngles(parent, limb, side)
  local rest = frameOf(Humanoid.JointFrame(side))
  return anglesOf(within(rest, compose(within(parent, limb), rest)))
end

local function solve(pose)
  local h = Humanoid
  local half = { -pose.Bend / 2, pose.Twist / 2, 0 }
  local look = pose.Look - pose.Turn - pose.Twist
  local turns = {
    Reference = { 0, pose.Spin, 0 }, Hips = { -pose.Lean, pose.Turn, pose.Tilt }, Spine1 = half, Spine2 = half,
    Neck = { 0, look * 0.4, 0 }, Head = { -pose.Nod, look * 0.6, 0 },
  }
  local hips = frameOf(turns.Hips)
  local belly = compose(hips, frameOf(half))
  local chest = compose(belly, frameOf(half))
  local chestAt = mix(hips[3], h.Waist, belly[3], h.Belly)

  -- Cloth hangs down a little however the body leans, and spreads out behind one that is near the ground.
  local slump = pose.Lean + pose.Bend
  local lift = pose.Wind * 0.65 + (slump > -40 and math.max(0, 75 - pose.Hips[3]) * 0.8 or 0)
  turns.Cape = { math.max(math.min(slump * 0.6, 12), -12) - lift - 4, 0, 0 }
  turns.Tail = { -lift - 6, 0, 0 }
  turns.Hair = { math.max(slump + pose.Nod, -20) * 0.6 - pose.Wind * 1.2, 0, 0 }
  turns.Apron = { math.max(pose.Lean, 0) + 10 - pose.Wind * 0.2, 0, 0 }

  for _, side in ipairs(h.Sides) do
    local name, sign = side.Name, side.Sign
    local shoulder = mix(chestAt, 1, apply(chest, { 0, h.ShoulderWidth * sign, h.ShoulderHeight }), 1)
    local raised = pose[name .. "Elbow"]
    local arm, elbow = reach(mix(pose[name .. "Hand"], 1, shoulder, -1), h.UpperArm, h.ForeArm,
      apply(chest, { -0.5, (0.35 + raised) * sign, raised - 0.8 }), 1)
    turns[name .. "Shoulder"], turns[name .. "ForeArm"] = jointAngles(chest, arm, side), { elbow, 0, 0 }

    local foot = pose[name .. "Foot"]
    local hip = mix(pose.Hips, 1, apply(hips, { 0, h.HipWidth * sign, -h.HipDrop }), 1)
    local sole = frameOf { foot[4], foot[5], 0 }
    local kneeward = mix(mix(sole[1], 1, hips[1], 0.4), 1, hips[3], 0.3)
    local leg, knee = reach(mix(foot, 1, hip, -1), h.Thigh, h.Shin, kneeward, -1)
    turns[name .. "Hip"], turns[name .. "Leg"] = jointAngles(hips, leg, side), { knee, 0, 0 }
    turns[name .. "Foot"] = anglesOf(within(compose(leg, frameOf { knee, 0, 0 }), sole))
  end
  return { Rotations = turns, Offsets = { Hips = mix(pose.Hips, 1, { 0, 0, h.HipHeight }, -1) } }
end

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

-- Solved angles come out within half a turn of zero; each is moved next to the one in the key before.
local function unwrap(key, previous)
  for bone, angles in next, key.Rotations do
    if bone ~= "Reference" then
      for axis, before in ipairs(previous.Rotations[bone]) do
        angles[axis] = angles[axis] - 360 * math.floor((angles[axis] - before) / 360 + 0.5)
      end
    end
  end
end

-- `timeline` lists { time, pose, easing on the way there }.
function Posing.Keys(timeline)
  local keys = {}
  local function add(time, pose)
    local key = Tables.Merge(solve(pose), { Time = time, Ease = "Linear" })
    if #keys > 0 then unwrap(key, keys[#keys]) end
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
