-- The key poses of the move set; Art/Posing says what their numbers mean. Fighters lead with the left, which opens
-- their chest to the camera.
local Merge = require("Art.Tables").Merge

local P = {}

local function pose(base, changes) return Merge(base, changes) end

P.Stand = {
  Hips = { 0, 0, 94.5 }, Lean = 0, Turn = 0, Tilt = 0, Bend = -4, Twist = 0, Nod = 4, Look = 0, Spin = 0, Wind = 3,
  LeftHand = { 5, -30, -6 }, RightHand = { 5, 30, -6 }, LeftElbow = 0.3, RightElbow = 0.3,
  LeftFoot = { 4, -18, 8, 0, -16 }, RightFoot = { -4, 18, 8, 0, 20 },
}

-- Stances, one for each style.
P.Guard = pose(P.Stand, {
  Hips = { -2, 0, 84 }, Lean = 5, Turn = 38, Bend = 7, Twist = 4, Nod = -2, Look = 22, Wind = 6,
  LeftHand = { 50, -8, 42 }, RightHand = { 20, 24, 30 }, LeftElbow = 0, RightElbow = 0,
  LeftFoot = { 28, -10, 8, 0, 12 }, RightFoot = { -32, 12, 8, 0, 62 },
})
P.Poise = pose(P.Guard, {
  Hips = { -8, 0, 82 }, Lean = 0, Turn = 48, Bend = 2, Twist = 6, Nod = 3,
  LeftHand = { 58, -8, 36 }, RightHand = { -36, 26, 60 }, RightElbow = 0.2,
  LeftFoot = { 38, -8, 12, -28, 8 }, RightFoot = { -26, 10, 8, 0, 70 },
})
P.Channel = pose(P.Guard, {
  Hips = { -3, 0, 89 }, Lean = 0, Turn = 42, Bend = 0, Nod = 5,
  LeftHand = { 52, -8, 44 }, RightHand = { -14, 40, 16 }, LeftFoot = { 23, -9, 8, 0, 14 }, RightFoot = { -26, 11, 8, 0, 62 },
})
P.Hunch = pose(P.Guard, {
  Hips = { -6, 0, 83 }, Lean = 9, Turn = 40, Bend = 13, Nod = -14,
  LeftHand = { 54, -10, 18 }, RightHand = { 12, 38, 6 }, LeftElbow = 0.3, RightElbow = 0.4,
  LeftFoot = { 28, -14, 8, 0, 8 }, RightFoot = { -34, 16, 8, 0, 66 },
})

P.Block = pose(P.Guard, {
  Hips = { -10, 0, 78 }, Lean = 8, Turn = 24, Bend = 14, Twist = -4, Nod = 10, Look = 10,
  LeftHand = { 42, 4, 62 }, RightHand = { 42, 14, 54 },
})
P.BlockJolt = pose(P.Block, {
  Hips = { -20, 0, 77 }, Lean = -4, Bend = 10, LeftHand = { 28, 0, 66 }, RightHand = { 29, 12, 58 }, Wind = -4,
})

-- Punches.
P.Coil = pose(P.Guard, { Hips = { -8, 0, 81 }, Twist = -12, LeftHand = { 32, -12, 40 } })
P.Jab = pose(P.Guard, {
  Hips = { 20, 0, 80 }, Lean = 10, Turn = 46, Bend = 10, Twist = 12, Look = 14, Nod = -8, Wind = 26,
  LeftHand = { 92, -2, 50 }, RightHand = { 14, 28, 36 },
  LeftFoot = { 50, -10, 8, 0, 8 }, RightFoot = { -32, 12, 12, -24, 50 },
})
P.Load = pose(P.Guard, {
  Hips = { -4, 0, 80 }, Turn = 48, Twist = 22, Look = 26, LeftHand = { 54, 0, 42 }, RightHand = { -22, 26, 34 },
})
P.Cross = pose(P.Jab, {
  Hips = { 24, 0, 78 }, Lean = 16, Turn = -6, Twist = -26, Nod = -16, Look = 6,
  LeftHand = { 22, -26, 30 }, RightHand = { 98, 4, 46 }, RightElbow = 0.2, RightFoot = { -32, 12, 15, -42, 10 },
})
P.Dip = pose(P.Load, {
  Hips = { 4, 0, 62 }, Lean = 18, Bend = 16, Nod = -20, LeftHand = { 46, 4, 38 }, RightHand = { -12, 32, 4 },
  LeftFoot = { 40, -10, 8, 0, 10 },
})
P.Uppercut = pose(P.Cross, {
  Hips = { 38, 0, 92 }, Lean = 6, Bend = -8, Nod = -12, RightHand = { 62, 4, 74 }, LeftHand = { -8, -26, 22 },
  RightElbow = 0, LeftFoot = { 54, -10, 8, 0, 8 }, RightFoot = { -8, 12, 20, -50, 10 },
})
P.Rise = pose(P.Uppercut, {
  Hips = { 42, 0, 114 }, Lean = -4, Bend = -12, RightHand = { 24, 6, 104 }, Wind = 14,
  LeftFoot = { 56, -10, 58, -30, 0 }, RightFoot = { 18, 12, 30, -60, 10 },
})
P.Wind = pose(P.Load, { Lean = -4, Bend = 0, Twist = 30, RightHand = { -46, 22, 62 }, RightElbow = 0.5 })
P.Haymaker = pose(P.Cross, { Lean = 20, Bend = 16, Twist = -34, RightHand = { 96, -6, 36 }, RightElbow = 0.7 })
P.Heave = pose(P.Guard, {
  Hips = { -4, 0, 92 }, Lean = -8, Turn = 16, Bend = -14, Twist = 0, Nod = 6, Look = 10,
  LeftHand = { -14, -8, 98 }, RightHand = { -16, 6, 98 }, LeftElbow = 0.7, RightElbow = 0.7,
})
P.Hammer = pose(P.Cross, {
  Hips = { 26, 0, 70 }, Lean = 24, Turn = 12, Bend = 18, Twist = -8, Nod = -26,
  LeftHand = { 86, -4, 26 }, RightHand = { 86, 8, 26 }, LeftElbow = 0.3,
})
P.Slam = pose(P.Hammer, {
  Hips = { 22, 0, 52 }, Lean = 40, Bend = 26, Nod = -34, LeftHand = { 66, -6, -36 }, RightHand = { 66, 10, -36 },
  RightFoot = { -38, 12, 15, -42, 10 },
})

-- Spells.
P.Gather = pose(P.Load, { Lean = 0, Bend = 6, LeftHand = { -2, 22, 22 }, RightHand = { -22, 26, 14 }, Wind = 14 })
P.Thrust = pose(P.Jab, {
  Hips = { 18, 0, 76 }, Turn = 22, Twist = -14, Lean = 12, LeftHand = { 82, 0, 52 }, RightHand = { 80, 8, 36 }, Wind = 44,
})
P.Invoke = pose(P.Stand, {
  Hips = { 0, 0, 112 }, Turn = 36, Bend = -14, Nod = -14, Look = 26, Wind = 30,
  LeftHand = { 34, -34, 88 }, RightHand = { -26, 40, 88 }, LeftFoot = { 10, -6, 42, -50, 20 }, RightFoot = { -8, 8, 26, -55, 40 },
})
P.Flex = pose(P.Guard, {
  Hips = { 0, 0, 76 }, Lean = -4, Turn = 52, Bend = -14, Nod = -14, Look = 40, Wind = 34,
  LeftHand = { 36, -30, 22 }, RightHand = { -28, 36, 22 }, LeftElbow = 0.5, RightElbow = 0.5,
})

-- Kicks.
P.Chamber = pose(P.Guard, {
  Hips = { 2, 0, 90 }, Lean = -8, Turn = 34, Bend = 10, LeftHand = { 34, -18, 44 },
  LeftFoot = { 30, -6, 66, -30, 0 }, RightFoot = { -6, 8, 8, 0, 62 },
})
P.Kick = pose(P.Chamber, {
  Hips = { 24, 0, 92 }, Lean = -26, Turn = 26, Tilt = 20, Bend = 16, Nod = 12, Wind = 20,
  LeftHand = { 18, -28, 40 }, RightHand = { -46, 36, 26 }, LeftFoot = { 104, -2, 126, 50, 0 }, RightFoot = { 6, 8, 9, -8, 70 },
})
P.Roundhouse = pose(P.Kick, {
  Hips = { 30, 0, 92 }, Turn = -24, Tilt = -22, Twist = 22, Look = 6, LeftHand = { 16, -14, 52 }, RightHand = { -34, 36, 10 },
  LeftFoot = { 22, -8, 9, -8, -40 }, RightFoot = { 106, 6, 138, 40, 0 },
})
P.Tuck = pose(P.Guard, {
  Hips = { 4, 0, 142 }, Lean = 12, Turn = 20, Bend = 14, Nod = -10, Wind = 10, LeftHand = { 40, -18, 34 },
  LeftFoot = { 30, -8, 104, -20, 0 }, RightFoot = { -12, 10, 92, -50, 10 },
})
P.FlyingKick = pose(P.Kick, {
  Hips = { 22, 0, 134 }, Wind = 50, LeftFoot = { 106, -2, 120, 60, 0 }, RightFoot = { 16, 12, 96, -50, 20 },
})
P.Crouch = pose(P.Guard, {
  Hips = { -4, 0, 56 }, Lean = 22, Turn = 28, Bend = 16, Nod = -24, LeftHand = { 48, -10, 20 }, RightHand = { 4, 32, 0 },
  RightFoot = { -28, 12, 13, -34, 40 },
})
P.Sweep = pose(P.Crouch, {
  Hips = { 22, 0, 34 }, Lean = -22, Turn = 30, Bend = 22, Nod = 4, Wind = 50, LeftHand = { 30, -16, 36 },
  RightHand = { -34, 28, -22 }, LeftFoot = { 106, -4, 16, 55, 0 }, RightFoot = { 18, 16, 10, -20, 40 },
})

-- Getting about.
P.Sprint = pose(P.Guard, {
  Hips = { 10, 0, 78 }, Lean = 30, Turn = 14, Bend = 10, Nod = -28, Look = 10, Wind = 44,
  LeftHand = { -4, -26, 6 }, RightHand = { 58, 18, 26 }, LeftFoot = { 42, -8, 22, 0, 0 }, RightFoot = { -52, 10, 30, -70, 0 },
})
P.Retreat = pose(P.Guard, {
  Hips = { -8, 0, 102 }, Lean = 14, Bend = 10, Nod = -12, Wind = -4,
  LeftFoot = { 36, -8, 36, -16, 10 }, RightFoot = { -16, 10, 36, -36, 40 },
})
P.Grab = pose(P.Thrust, { LeftHand = { 78, -16, 44 }, RightHand = { 74, 18, 40 }, LeftElbow = 0.5, RightElbow = 0.5, Wind = 16 })

-- Being hit.
P.HeadHit = pose(P.Guard, {
  Hips = { -12, 0, 85 }, Lean = -12, Turn = 30, Bend = -22, Twist = 14, Nod = -26, Look = 48, Wind = -6,
  LeftHand = { 30, -26, 46 }, RightHand = { -4, 42, 26 }, LeftFoot = { 26, -10, 11, 22, 12 },
})
P.GutHit = pose(P.Guard, {
  Hips = { -24, 0, 82 }, Lean = 26, Turn = 18, Bend = 34, Nod = 6, Look = 16, Wind = 14,
  LeftHand = { 36, -6, -2 }, RightHand = { 26, 14, 0 }, LeftFoot = { 14, -10, 10, -12, 12 },
})
P.Launched = pose(P.HeadHit, {
  Hips = { -10, 0, 118 }, Lean = -52, Turn = 12, Twist = 6, Look = 24, Wind = 0,
  LeftHand = { -4, -34, 64 }, RightHand = { -26, 46, 48 }, LeftFoot = { 58, -10, 96, 20, 0 }, RightFoot = { 34, 12, 60, -10, 10 },
})
P.Fallen = pose(P.Launched, {
  Hips = { 0, 0, 15 }, Lean = -86, Turn = 0, Bend = 0, Twist = 0, Nod = 0, Look = 34, Wind = -14,
  LeftHand = { -30, -46, -4 }, RightHand = { -6, 38, -6 }, LeftFoot = { 58, -12, 9, 20, -10 }, RightFoot = { 84, 16, 9, 66, 20 },
})
P.Bounce = pose(P.Fallen, {
  Hips = { 0, 0, 28 }, Lean = -92, Bend = 18, Nod = 16, LeftHand = { -20, -36, 28 }, RightHand = { -8, 38, 20 },
  LeftFoot = { 60, -12, 52, 50, 0 }, RightFoot = { 76, 16, 40, 60, 10 },
})
P.SitUp = pose(P.Fallen, {
  Hips = { -4, 0, 20 }, Lean = -22, Turn = 14, Bend = 30, Look = 14, Wind = 10, LeftHand = { 36, -14, 24 },
  RightHand = { -20, 30, -14 }, LeftFoot = { 38, -10, 8, 0, 6 }, RightFoot = { 26, 16, 8, 0, 30 },
})
P.Kneel = pose(P.Crouch, {
  Hips = { -8, 0, 50 }, Lean = 18, Bend = 26, Nod = 14, LeftHand = { 36, -10, 6 }, RightHand = { 22, 30, -30 },
  RightFoot = { -46, 14, 14, -64, 20 },
})
P.Dazed = pose(P.Guard, {
  Hips = { -4, 0, 84 }, Lean = 8, Tilt = 7, Turn = 26, Bend = 24, Nod = 20, Look = 40,
  LeftHand = { 32, -12, -16 }, RightHand = { 10, 32, -18 }, LeftFoot = { 18, -12, 8, 0, 20 }, RightFoot = { -22, 14, 8, 0, 30 },
})

-- Showing off.
P.Akimbo = pose(P.Stand, {
  Bend = -8, Tilt = -3, LeftHand = { 3, -21, 12 }, LeftElbow = 0.8, RightHand = { 9, 31, -5 }, Wind = 8,
})
P.Triumph = pose(P.Akimbo, {
  Turn = 55, Bend = -10, Nod = 0, Look = 62, Wind = 22,
  LeftHand = { 36, -16, 100 }, LeftElbow = 0.3, RightHand = { -15, 15, 12 }, RightElbow = 0.8,
  LeftFoot = { 20, -10, 8, 0, 35 }, RightFoot = { -20, 10, 8, 0, 78 },
})
P.Portrait = pose(P.Stand, {
  Turn = -6, Tilt = -2, Bend = -5, Nod = 9, Look = 0, LeftHand = { 3, -21, 12 }, LeftElbow = 0.8, RightHand = { 12, 33, -3 },
  Wind = 12,
})

return P
