-- The skeleton that every fighter has. At rest it stands 180 tall with its limbs hanging, and every bone that carries a
-- shape has X forward, Y to the right and Z up.
local Tables = require "Art.Tables"

local Humanoid = {
  HipHeight = 96, Waist = 8, Belly = 16, Chest = 28, Neck = 2.5,
  ShoulderWidth = 20, ShoulderHeight = 22, UpperArm = 29, ForeArm = 27,
  HipWidth = 9, HipDrop = 4, Thigh = 43, Shin = 41,
}

Humanoid.Sides = { { Name = "Left", Other = "Right", Sign = -1 }, { Name = "Right", Other = "Left", Sign = 1 } }

-- Shoulders and hips rest in this turned frame, and the limb below turns back. Their yaw is then the swing forward and
-- back, which can go all the way round without the angles flipping.
function Humanoid.JointFrame(side) return { -90, 90 * side.Sign, 0 } end

-- Height scales the whole figure; Shoulders and Hips are half widths.
function Humanoid.Skeleton(build)
  local h, scale = Humanoid, build.Height or 1
  local bones, sockets = {}, { { Name = "RefFX", Bone = "Reference" }, { Name = "RighForeArm", Bone = "RightForeArm" } }
  local function bone(name, parent, x, y, z, fields)
    local location = { x * scale, y * scale, z * scale }
    table.insert(bones, Tables.Merge({ Name = name, Parent = parent, Location = location }, fields))
  end

  -- Characters turn their mesh by -90 degrees, so the mesh looks along Y.
  bone("Reference", nil, 0, 0, 0, { Rotation = { 0, 90, 0 } })
  bone("Hips", "Reference", 0, 0, h.HipHeight)
  bone("Spine1", "Hips", 0, 0, h.Waist)
  bone("Spine2", "Spine1", 0, 0, h.Belly)
  bone("Neck", "Spine2", 0, 0, h.Chest)
  bone("Head", "Neck", 1, 0, h.Neck)
  -- What hangs loose and streams in the wind.
  bone("Hair", "Head", -11, 0, 22)
  bone("Cape", "Spine2", -9, 0, 25)
  bone("Tail", "Hips", -9, 0, 4)
  bone("Apron", "Hips", 10, 0, 3)

  for _, side in ipairs(h.Sides) do
    local function limb(name, parent, y, z, rotation)
      local above = (parent == "Spine2" or parent == "Hips") and parent or side.Name .. parent
      bone(side.Name .. name, above, 0, y * side.Sign, z, { Rotation = rotation, Mirror = side.Other .. name })
    end
    local back = { 0, -90 * side.Sign, -90 * side.Sign }
    limb("Shoulder", "Spine2", build.Shoulders or h.ShoulderWidth, h.ShoulderHeight, h.JointFrame(side))
    limb("Arm", "Shoulder", 0, 0, back)
    limb("ForeArm", "Arm", 0, -h.UpperArm)
    limb("Hand", "ForeArm", 0, -h.ForeArm)
    limb("Hip", "Hips", build.Hips or h.HipWidth, -h.HipDrop, h.JointFrame(side))
    limb("UpLeg", "Hip", 0, 0, back)
    limb("Leg", "UpLeg", 0, -h.Thigh)
    limb("Foot", "Leg", 0, -h.Shin)
    table.insert(sockets, { Name = side.Name .. "Palm", Bone = side.Name .. "Hand", Location = { 0, 0, -9 * scale } })
  end
  table.insert(sockets, { Name = "Chest", Bone = "Spine2", Location = { 0, 0, 12 * scale } })
  table.insert(sockets, { Name = "Crown", Bone = "Head", Location = { 0, 0, 34 * scale } })
  return { Class = "USkeleton", Bones = bones, Sockets = sockets }
end

return Humanoid
