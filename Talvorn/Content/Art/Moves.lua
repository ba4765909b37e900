-- The move set that all fighters share: poses on timelines, with root motion but without notifies.
--
--   Moves.Montage("Attack_T", "Boxer", { Notifies = { ... } })     a UAnimMontage; the table adds to or replaces fields
--   Moves.Loop("Idle", "Boxer")                                    a UAnimSequence
--   Moves.Timing("Attack_T", "Boxer")                              { Length, Hits = times, Socket = what strikes }
local P = require "Art.Poses"
local Posing = require "Art.Posing"
local Tables = require "Art.Tables"
local Merge = Tables.Merge

local Moves = {}

local function spun(pose, degrees) return Merge(pose, { Spin = degrees }) end

local function moved(pose, forward, up, changes)
  return Merge(pose, { Hips = { pose.Hips[1] + forward, pose.Hips[2], pose.Hips[3] + up } }, changes)
end

-- The pose, feet and all, that much higher.
local function lifted(pose, up)
  local function raise(foot) return { foot[1], foot[2], foot[3] + up, foot[4] - 20, foot[5] } end
  return moved(pose, 0, up, { LeftFoot = raise(pose.LeftFoot), RightFoot = raise(pose.RightFoot) })
end

-- A blow is its wind-up, its impact, what strikes, and optionally where the swing ends.
local BLOWS = {
  Jab = { P.Coil, P.Jab, "LeftPalm" },
  Cross = { P.Load, P.Cross, "RightPalm" },
  Uppercut = { P.Dip, P.Uppercut, "RightPalm", P.Rise },
  Haymaker = { P.Wind, P.Haymaker, "RightPalm" },
  Hammer = { P.Heave, P.Hammer, "RightPalm", P.Slam },
  Slam = { lifted(P.Heave, 36), P.Slam, "RightPalm" },
  Palms = { P.Gather, P.Thrust, "LeftPalm" },
  Kick = { P.Chamber, P.Kick, "LeftFoot" },
  Roundhouse = { P.Load, P.Roundhouse, "RightFoot" },
  SpinKick = { spun(P.Tuck, -170), spun(lifted(P.Roundhouse, 16), -360), "RightFoot" },
}

-- A style is a stance, the three blows of its combo, and the blow that its swipes end in.
Moves.Styles = {
  Boxer = { Stance = P.Guard, Bounce = 3.5, "Jab", "Cross", "Uppercut", Dash = "Cross" },
  Dancer = { Stance = P.Poise, Bounce = 4, "Kick", "Roundhouse", "SpinKick", Dash = "Kick" },
  Caster = { Stance = P.Channel, Bounce = 2, "Jab", "Haymaker", "Palms", Dash = "Palms" },
  Brute = { Stance = P.Hunch, Bounce = 2.5, "Jab", "Haymaker", "Hammer", Dash = "Haymaker" },
}

-- From the stance, through blows given as { name, time of impact }, and back. `lead` keys come before the first.
local function strikes(style, length, blows, lead)
  local move = { { 0, style.Stance }, table.unpack(lead or {}) }
  move.Hits = {}
  for index, blow in ipairs(blows) do
    local windUp, impact, socket, follow = table.unpack(BLOWS[blow[1]])
    local time = blow[2]
    local rest = (blows[index + 1] and blows[index + 1][2] - 0.09 or length) - time
    table.insert(move, { time - (windUp.Spin == 0 and 0.09 or 0.13), windUp, "Out" })
    table.insert(move, { time, impact, "In" })
    table.insert(move, { time + rest * 0.3, follow or moved(impact, 2, -1, { Wind = impact.Wind * 0.5 }), "Out" })
    table.insert(move.Hits, time)
    move.Socket = socket
  end
  table.insert(move, { length, spun(style.Stance, move[#move][2].Spin) })
  return move
end

-- From the stance through the keys, and back to it at `length`.
local function through(style, length, keys, fields)
  local move = Merge(fields)
  table.insert(move, { 0, style.Stance })
  table.move(keys, 1, #keys, 2, move)
  table.insert(move, { length, style.Stance })
  return move
end

-- Travel lists { time, distance so far }.
local function travelling(move, ...)
  move.Travel = { ... }
  return move
end

local FALL = { { 0.07, P.HeadHit, "Out" }, { 0.26, P.Launched, "Out" }, { 0.52, P.Fallen, "In" }, { 0.63, P.Bounce, "Out" },
  { 0.78, P.Fallen, "In" } }

-- Lifted, slammed down, and up again.
local function thrown(s)
  return { { 0, s.Stance }, { 0.2, s.Stance }, { 0.32, P.GutHit }, { 0.62, lifted(P.Launched, 95) },
    { 0.72, lifted(P.Bounce, 190) }, { 0.9, P.Fallen, "In" }, { 1, P.Bounce, "Out" }, { 1.15, P.Fallen, "In" },
    { 1.35, P.SitUp }, { 1.55, P.Crouch }, { 1.8, s.Stance },
    Travel = { { 0.32, 0 }, { 0.66, 90 }, { 0.9, -10 }, { 1.1, -50 } } }
end

local MONTAGES = {
  Attack_T = function(s) return strikes(s, 0.7, { { s[1], 0.2 } }) end,
  Attack_T_T = function(s) return strikes(s, 0.7, { { s[2], 0.2 } }) end,
  Attack_T_T_T = function(s) return strikes(s, 0.9, { { s[3], 0.3 } }) end,
  DashAttack = function(s)
    return travelling(strikes(s, 0.9, { { s.Dash, 0.4 } }, { { 0.1, P.Sprint, "Out" }, { 0.22, lifted(P.Sprint, 6) } }),
      { 0.04, 0 }, { 0.38, 200 })
  end,
  JumpAttack = function(s)
    return travelling(through(s, 0.9, { { 0.08, P.Crouch }, { 0.26, lifted(P.Tuck, 24), "Out" }, { 0.4, P.FlyingKick, "In" },
      { 0.5, lifted(P.FlyingKick, -14) }, { 0.66, P.Crouch, "In" } }, { Hits = { 0.4 }, Socket = "LeftFoot" }),
      { 0.08, 0 }, { 0.4, 150 })
  end,
  LowAttack = function(s)
    return through(s, 0.9, { { 0.16, P.Crouch, "Out" }, { 0.28, moved(P.Crouch, -6, -10) }, { 0.4, P.Sweep, "In" },
      { 0.52, P.Sweep }, { 0.68, P.Crouch } }, { Hits = { 0.4 }, Socket = "LeftFoot" })
  end,
  DashBack = function(s)
    return travelling(strikes(s, 0.8, { { "Palms", 0.4 } }, { { 0.14, P.Retreat, "Out" } }), { 0.28, -150 })
  end,
  DashForward = function(s)
    return travelling(through(s, 0.45, { { 0.1, P.Sprint, "Out" }, { 0.28, lifted(P.Sprint, 6) } }), { 0.36, 200 })
  end,
  TagAttack = function()
    return { { 0, lifted(P.Tuck, 110) }, { 0.26, lifted(P.Tuck, 40), "In" }, { 0.4, P.FlyingKick, "Linear" },
      { 0.48, lifted(P.FlyingKick, -14) }, { 0.62, P.Crouch, "In" }, { 0.9, P.Guard },
      Hits = { 0.4 }, Socket = "LeftFoot", Travel = { { 0.4, 200 } }, BlendIn = 0 }
  end,
  TagIn = function(s)
    return { { 0, lifted(P.Tuck, 150) }, { 0.24, lifted(P.Retreat, 10), "In" }, { 0.32, P.Crouch, "Out" }, { 0.6, s.Stance },
      Travel = { { 0.3, 200 } }, BlendIn = 0 }
  end,
  TagOut = function(s)
    return { { 0, s.Stance }, { 0.1, P.Crouch }, { 0.22, lifted(P.Retreat, 70), "In" }, { 0.5, lifted(P.Tuck, 260), "Out" },
      Travel = { { 0.1, 0 }, { 0.5, -420 } }, BlendOut = 0 }
  end,

  SpecialStrike = function(s) return strikes(s, 1.4, { { s[3], 0.6 } }, { { 0.18, P.Flex, "Out" }, { 0.34, P.Flex } }) end,
  SpecialFlurry = function(s) return strikes(s, 1.4, { { s[1], 0.2 }, { s[2], 0.4 }, { s[1], 0.6 }, { s[3], 0.9 } }) end,
  SpecialSlam = function(s) return strikes(s, 1.4, { { "Slam", 0.6 } }, { { 0.2, P.Crouch }, { 0.4, lifted(P.Heave, 50), "Out" } }) end,
  SpecialCast = function(s) return strikes(s, 1.4, { { "Palms", 0.6 } }, { { 0.2, P.Gather, "Out" } }) end,
  SpecialBeam = function(s)
    return through(s, 1.4, { { 0.2, P.Gather, "Out" }, { 0.42, moved(P.Gather, -5, -4) }, { 0.5, P.Thrust, "In" },
      { 1.05, moved(P.Thrust, -8, -2, { Wind = 60 }) } }, { Hits = { 0.6 }, Socket = "LeftPalm" })
  end,
  SpecialSummon = function(s)
    return through(s, 1.4, { { 0.24, P.Crouch }, { 0.6, P.Invoke, "Out" }, { 0.95, lifted(P.Invoke, 5) } },
      { Hits = { 0.6 }, Socket = "Chest" })
  end,
  SpecialPowerUp = function(s)
    return through(s, 1.4, { { 0.3, P.Block }, { 0.48, moved(P.Block, 0, -10) }, { 0.6, P.Flex, "In" },
      { 1, moved(P.Flex, 0, 3, { Wind = 48 }) } }, { Hits = { 0.6 }, Socket = "Chest" })
  end,
  Throw = function(s)
    return through(s, 1.4, { { 0.2, P.Grab, "Out" }, { 0.32, moved(P.Grab, -6, -12) }, { 0.62, P.Heave }, { 0.72, P.Heave },
      { 0.9, P.Slam, "In" }, { 1.08, P.Slam } }, { Hits = { 0.9 }, Socket = "RightPalm" })
  end,
  -- A throw: the reach that may catch, then the heave and slam that the catch leads to, and the victim's side of them.
  Reach = function(s)
    return through(s, 0.6, { { 0.18, P.Grab, "Out" }, { 0.3, moved(P.Grab, -6, -12) } }, { Hits = { 0.3 }, Socket = "RightPalm" })
  end,
  Hurl = function(s)
    return { { 0, moved(P.Grab, -6, -12) }, { 0.3, P.Heave }, { 0.4, P.Heave }, { 0.58, P.Slam, "In" }, { 0.76, P.Slam },
      { 1.1, s.Stance }, Hits = { 0.58 }, Socket = "RightPalm", BlendIn = 0.04 }
  end,
  Hurled = function(s)
    local whole, move = thrown(s), { BlendIn = 0.04 }
    for _, key in ipairs(whole) do
      if key[1] >= 0.32 then table.insert(move, { key[1] - 0.32, key[2], key[3] }) end
    end
    move.Travel = {}
    for _, point in ipairs(whole.Travel) do
      if point[1] > 0.32 then table.insert(move.Travel, { point[1] - 0.32, point[2] }) end
    end
    return move
  end,
  -- A guard held for as long as the power lasts.
  Ward = function(s)
    return through(s, 6, { { 0.2, P.Block, "Out" }, { 0.5, moved(P.Block, 0, -4, { Wind = 10 }) },
      { 5.5, moved(P.Block, 0, -4, { Wind = 10 }) } }, { Hits = { 0.5 }, Socket = "Chest" })
  end,
  -- A teammate drops in beyond the enemy, facing the way the fighter does, so it turns and kicks back at them; then
  -- it is gone.
  Assist = function()
    local function back(pose) return spun(pose, 180) end
    return { { 0, back(lifted(P.Tuck, 110)) }, { 0.26, back(lifted(P.Tuck, 40)), "In" },
      { 0.4, back(P.FlyingKick), "Linear" }, { 0.5, back(lifted(P.FlyingKick, -14)) }, { 0.62, back(P.Crouch), "In" },
      { 0.8, back(lifted(P.Retreat, 60)), "In" }, { 1.05, back(lifted(P.Tuck, 240)), "Out" },
      Hits = { 0.4 }, Socket = "LeftFoot", BlendIn = 0, BlendOut = 0 }
  end,
  Super = function(s)
    return strikes(s, 3, { { s[1], 1 }, { s[2], 1.25 }, { "Kick", 1.5 }, { "Haymaker", 1.8 }, { s[3], 2.3 } },
      { { 0.25, P.Block }, { 0.42, P.Flex, "In" }, { 0.75, moved(P.Flex, 0, 3, { Wind = 50 }) } })
  end,

  HitHead = function(s)
    return travelling(through(s, 0.5, { { 0.06, P.HeadHit, "Out" }, { 0.18, moved(P.HeadHit, -3, -3) } }), { 0.15, -12 })
  end,
  HitBody = function(s)
    return travelling(through(s, 0.5, { { 0.06, P.GutHit, "Out" }, { 0.2, moved(P.GutHit, -2, -4) } }), { 0.15, -12 })
  end,
  Stagger = function(s)
    return travelling(through(s, 0.95, { { 0.06, P.HeadHit, "Out" }, { 0.24, lifted(P.HeadHit, 14), "Out" },
      { 0.42, moved(P.GutHit, -4, -8), "In" }, { 0.68, P.Dazed } }), { 0.3, -55 }, { 0.5, -70 })
  end,
  HitBlocked = function()
    return { { 0, P.Block }, { 0.06, P.BlockJolt, "Out" }, { 0.35, P.Block }, Travel = { { 0.12, -10 } } }
  end,
  KnockDown = function(s)
    return { { 0, s.Stance }, Travel = { { 0.52, -130 }, { 0.75, -150 } }, BlendOut = 0, table.unpack(FALL) }
  end,
  GetUp = function(s) return { { 0, P.Fallen }, { 0.2, P.SitUp }, { 0.42, P.Crouch }, { 0.65, s.Stance }, BlendIn = 0 } end,
  KnockDownAndGetUp = function(s)
    local move = through(s, 1.5, FALL, { Travel = { { 0.52, -130 }, { 0.75, -150 } } })
    for _, key in ipairs { { 0.86, P.Fallen }, { 1.06, P.SitUp }, { 1.27, P.Crouch } } do table.insert(move, #move, key) end
    return move
  end,
  Thrown = thrown,
  KOStart = function(s)
    local move = { { 0, s.Stance }, Travel = { { 0.52, -150 }, { 0.75, -175 } }, table.unpack(FALL) }
    table.insert(move, { 1.2, P.Fallen })
    return move
  end,
  ForceOut = function(s)
    return { { 0, s.Stance }, { 0.07, P.GutHit, "Out" }, { 0.6, lifted(P.Launched, 70), "Out" },
      Travel = { { 0.6, -600 } }, BlendOut = 0 }
  end,
  RingOut = function(s)
    return { { 0, s.Stance }, { 0.07, P.HeadHit, "Out" }, { 0.2, P.Launched }, { 0.8, lifted(P.Bounce, 380), "Linear" },
      Travel = { { 0.8, -800 } }, BlendOut = 0 }
  end,

  Intro = function(s)
    return { { 0, P.Akimbo }, { 0.6, moved(P.Akimbo, 0, -1, { Wind = 18 }) }, { 0.9, P.Block }, { 1.1, P.Flex, "In" },
      { 1.6, moved(P.Flex, 0, 2, { Wind = 20 }) }, { 2, s.Stance }, BlendIn = 0 }
  end,
  Victory = function(s)
    return { { 0, s.Stance }, { 0.3, P.Dip }, { 0.55, lifted(P.Triumph, 22), "Out" }, { 0.75, moved(P.Triumph, 0, -7), "In" },
      { 1, P.Triumph }, { 2.5, Merge(P.Triumph, { Wind = 10 }) } }
  end,
  Celebrate = function()
    local cheer = Merge(P.Akimbo, { Bend = -12, Nod = -8, RightHand = { 10, 34, 100 }, Wind = 22 })
    return { { 0, P.Akimbo }, { 0.3, moved(P.Portrait, 0, -20, { Bend = 20 }) }, { 0.55, lifted(cheer, 20), "Out" },
      { 0.75, moved(cheer, 0, -6), "In" }, { 1.4, cheer }, { 1.9, P.Akimbo } }
  end,
}

local function swaying(pose, length, other) return { { 0, pose }, { length / 2, other }, { length, pose } } end

local function breathing(pose, length, depth)
  local function sunk(hand) return { hand[1] + depth * 0.4, hand[2], hand[3] - depth * 0.5 } end
  return swaying(pose, length, moved(pose, depth * 0.3, -depth, {
    Bend = pose.Bend + depth * 0.7, Wind = pose.Wind + 6, LeftHand = sunk(pose.LeftHand), RightHand = sunk(pose.RightHand),
  }))
end

-- A fighter's shuffle: each foot slides under the body for half a cycle, then steps, and they never cross.
local function walking(stance, stride)
  local function at(left, leftLift, right, rightLift, bob)
    local function foot(rest, along, lift)
      return { rest[1] * 0.85 + along * stride / 4, rest[2], rest[3] + lift, rest[4] - lift, rest[5] }
    end
    return moved(stance, 0, bob, {
      LeftFoot = foot(stance.LeftFoot, left, leftLift), RightFoot = foot(stance.RightFoot, right, rightLift),
      Wind = stride > 0 and 16 + bob or 2,
    })
  end
  return { { 0, at(-1, 0, 1, 0, 1) }, { 0.125, at(0, 10, 0, 0, 3), "Linear" }, { 0.25, at(1, 0, -1, 0, -3), "Linear" },
    { 0.375, at(0, 0, 0, 9, 1), "Linear" }, { 0.5, at(-1, 0, 1, 0, 1), "Linear" }, Travel = { { 0.5, stride } } }
end

local LOOPS = {
  Idle = function(s) return breathing(s.Stance, 1.1, s.Bounce) end,
  Blocking = function() return breathing(P.Block, 1, 1.5) end,
  WalkForward = function(s) return walking(s.Stance, 72) end,
  WalkBackward = function(s) return walking(s.Stance, -60) end,
  Stunned = function() return swaying(P.Dazed, 1.4, moved(P.Dazed, -8, 2, { Tilt = -7, Bend = 8, Nod = 4, Look = 0 })) end,
  KnockedOut = function() return { { 0, P.Fallen }, { 1, P.Fallen } } end,
  Kneel = function() return breathing(P.Kneel, 1.6, 2) end,
  Victory = function() return breathing(Merge(P.Triumph, { Wind = 10 }), 2, 1) end,
  Stand = function() return breathing(P.Akimbo, 2.8, 1.2) end,
  Portrait = function() return { { 0, P.Portrait }, { 1, P.Portrait } } end,
}

local function describe(moves, name, style)
  return assert(moves[name], "no such move: " .. name)(assert(Moves.Styles[style], "no such style"))
end

-- Solving the poses is most of what reading a fighter costs, and the fighters of a style, their specials and their
-- films share moves, so each move of a style is solved once. What this gives is shared: callers add to a copy.
local solved = {}

local function animation(class, moves, name, style)
  local id = ("%s %s %s"):format(class, name, style)
  if not solved[id] then
    local move = describe(moves, name, style)
    local result = { Class = class, Length = move[#move][1], Keys = Posing.Keys(move) }
    if move.Travel then result.RootMotion = { { 0, 0 }, table.unpack(move.Travel) } end
    if class == "UAnimMontage" then result.BlendIn, result.BlendOut = move.BlendIn or 0.06, move.BlendOut or 0.1 end
    solved[id] = result
  end
  return solved[id]
end

function Moves.Montage(name, style, fields)
  return Merge(animation("UAnimMontage", MONTAGES, name, style), fields)
end

function Moves.Loop(name, style, fields)
  return Merge(animation("UAnimSequence", LOOPS, name, style), fields)
end

function Moves.Timing(name, style)
  local move = describe(MONTAGES, name, style)
  return { Length = move[#move][1], Hits = move.Hits or {}, Socket = move.Socket }
end

-- In a fixed order: `first`, then the rest by name.
local function namesOf(moves, first)
  local names, leading = {}, {}
  for index, name in ipairs(first or {}) do leading[name] = index end
  for name in pairs(moves) do table.insert(names, name) end
  table.sort(names, function(a, b)
    if leading[a] or leading[b] then return (leading[a] or math.huge) < (leading[b] or math.huge) end
    return a < b
  end)
  return names
end

Moves.MontageNames = namesOf(MONTAGES, { "Attack_T", "Attack_T_T", "Attack_T_T_T" })
Moves.LoopNames = namesOf(LOOPS, { "Idle" })

return Moves
