-- The outlines of the one-colour icons, on a square of 64 units. A glyph has a `fill` path (even-odd), a `line` path
-- (drawn with a round pen of `width`, 7 by default), or both.

local function circle(x, y, r)
  return ("M%g %ga%g %g 0 1 0 %g 0a%g %g 0 1 0 %g 0z"):format(x - r, y, r, r, 2 * r, r, r, -2 * r)
end

--- A closed path around the middle through the radii in turn, `count` times over, starting at the top.
local function rosette(count, radii, centre_y)
  local points, total = {}, count * #radii
  for index = 0, total - 1 do
    local angle, r = 2 * math.pi * index / total, radii[index % #radii + 1]
    points[#points + 1] = ("%.1f %.1f"):format(32 + r * math.sin(angle), (centre_y or 32) - r * math.cos(angle))
  end
  return "M" .. table.concat(points, "L") .. "z"
end

local cog = rosette(8, { 28, 28, 21, 21, 21, 28 }) .. circle(32, 32, 9)
local shield = "M32 4l24 8v18c0 14-9 24-24 30C17 54 8 44 8 30V12z"

return {
  -- Navigation and state
  Back = { line = "M40 12L20 32l20 20", width = 9 },
  Forward = { line = "M24 12l20 20-20 20", width = 9 },
  Up = { line = "M12 42l20-20 20 20", width = 9 },
  Down = { line = "M12 22l20 20 20-20", width = 9 },
  Arrow = { fill = "M4 24h30V9l26 23-26 23V40H4z" },
  Home = { fill = "M32 5l29 26h-8v27H39V40H25v18H11V31H3z" },
  Close = { line = "M15 15l34 34M49 15L15 49", width = 9 },
  Check = { line = "M15 34l12 12 22-26", width = 8 },
  Plus = { line = "M32 12v40M12 32h40", width = 10 },
  Minus = { line = "M12 32h40", width = 10 },
  Menu = { line = "M11 16h42M11 32h42M11 48h42" },
  Sort = { line = "M11 16h42M11 32h28M11 48h14" },
  Settings = { fill = cog },
  Info = { fill = circle(32, 32, 28) .. circle(32, 18, 4.5) .. "M28 27h8v23h-8z" },
  Warning = { fill = "M32 4l30 54H2zM28.5 22h7l-1 19h-5z" .. circle(32, 49, 3.8) },
  Question = { line = "M20 22c0-16 25-16 25-1 0 10-13 10-13 20", fill = circle(32, 54, 5) },
  Lock = { fill = "M11 28h42v31H11z" .. circle(32, 43, 5), line = "M21 27v-8c0-14 22-14 22 0v8", width = 6 },
  Pause = { fill = "M14 9h13v46H14zM37 9h13v46H37z" },
  Play = { fill = "M17 7l40 25-40 25z" },
  FastForward = { fill = "M5 13l28 19L5 51zM33 13l28 19-28 19z" },
  Refresh = { line = "M52 38A21 21 0 1 1 46 17", fill = "M58 6v22H36z" },
  Swap = { line = "M10 20h34M54 44H20", fill = "M42 7l18 13-18 13zM22 31L4 44l18 13z" },
  Search = { line = circle(27, 27, 17) .. "M41 41l14 14" },
  Edit = { fill = "M6 58l4-16 28-28 12 12-28 28zM42 10l6-6 12 12-6 6z" },
  Clock = { line = circle(32, 32, 25) .. "M32 18v15l10 7", width = 6 },
  Sound = { fill = "M5 23h11L32 9v46L16 41H5z", line = "M41 23c5 5 5 13 0 18M49 14c11 10 11 26 0 36", width = 5 },
  Music = { fill = circle(16, 49, 9) .. circle(46, 43, 9), line = "M22 48V15l30-6v33", width = 6 },
  Tap = {
    fill = "M22 18c0-7 10-7 10 0v14l20 4c3 1 4 3 3 7l-4 17H27L11 42c-3-5 3-9 7-6l4 4z",
    line = "M14 19a13 13 0 0 1 26 0", width = 3,
  },

  -- Places
  Mail = { fill = "M5 12h54L32 35zM5 19l27 23 27-23v33H5z" },
  Chat = { fill = "M6 9h52v36H30L15 58V45H6z" .. circle(19, 27, 3.5) .. circle(32, 27, 3.5) .. circle(45, 27, 3.5) },
  Map = { fill = "M4 14l16-7v43L4 57zM24 7l16 7v43l-16-7zM44 14l16-7v43l-16 7z" },
  Flag = { fill = "M17 8h40L46 22l11 14H17z", line = "M12 7v51", width = 6 },
  Cards = { fill = "M27 7h31v48H27zM42.5 19l9 12-9 12-9-12zM4 17l19-5v44l-8 2z" },
  Person = { fill = circle(32, 18, 13) .. "M8 59c0-32 48-32 48 0z" },
  Team = {
    fill = circle(32, 20, 10) .. circle(12, 25, 7) .. circle(52, 25, 7)
      .. "M15 56c0-30 34-30 34 0zM0 52c0-14 10-19 18-15-4 4-6 9-7 15zM64 52c0-14-10-19-18-15 4 4 6 9 7 15z",
  },
  Store = { fill = "M11 22h42l4 37H7z", line = "M22 21v-3c0-14 20-14 20 0v3", width = 5 },
  Objectives = { line = "M7 15l5 5 9-10M7 35l5 5 9-10M31 16h26M31 36h26M31 54h26M10 54h8", width = 6 },
  Calendar = { fill = "M7 11h9V5h7v6h18V5h7v6h9v47H7zM13 26v26h38V26zM34 35h12v12H34z" },
  Gift = {
    fill = "M6 21h23v12H6zM35 21h23v12H35zM10 37h19v22H10zM35 37h19v22H35z",
    line = "M32 18C24 1 10 12 22 18zM32 18C40 1 54 12 42 18z", width = 4,
  },
  Book = { fill = "M4 11c10-3 19-2 26 4v41c-7-5-16-6-26-3zM60 11c-10-3-19-2-26 4v41c7-5 16-6 26-3z" },
  Trophy = {
    fill = "M17 6h30v18c0 9-5 14-11 16v9h10v9H18v-9h10v-9c-6-2-11-7-11-16z",
    line = "M17 13H7c0 12 4 17 13 18M47 13h10c0 12-4 17-13 18", width = 4,
  },
  Crown = { fill = "M4 16l16 14L32 8l12 22 16-14-7 31H11zM11 51h42v7H11z" },
  Compass = { line = circle(32, 32, 26), width = 5, fill = "M46 18l-9 19-19 9 9-19z" },

  -- Fighting
  Sword = { fill = "M59 5l-3 15-26 23-9-9L44 8z", line = "M13 32l19 19M21 43L9 55" },
  Shield = { fill = shield },
  ShieldBroken = {
    fill = "M30 5l-5 17 9 9-8 11 4 17C16 53 8 44 8 30V12zM37 6l19 6v18c0 13-7 22-20 28l-3-15 9-13-10-10z",
  },
  Heart = { fill = "M32 58C14 44 4 35 4 22 4 7 25 2 32 17 39 2 60 7 60 22c0 13-10 22-28 36z" },
  Fist = {
    fill = "M9 17c0-7 10-7 10 0v11H9zM21 12c0-7 10-7 10 0v16H21zM33 12c0-7 10-7 10 0v16H33zM45 17c0-7 10-7 10 0v17"
      .. "c0 4-10 4-10 0z"
      .. "M7 31h30c7 0 7 10 0 10H26v3h12c3 0 5-2 6-5 4 2 8 2 11-1 0 7-3 11-8 14v8H19v-8C11 48 7 41 7 31z",
  },
  Bolt = { fill = "M39 2L11 37h17l-5 25 30-37H35z" },
  Flame = { fill = "M33 2c3 14 21 21 21 38 0 13-10 21-22 21s-22-8-22-21c0-8 4-13 8-17 1 5 3 8 6 9-1-12 2-22 9-30z" },
  Drop = { fill = "M32 3c9 15 20 25 20 38a20 20 0 0 1-40 0C12 28 23 18 32 3z" },
  Skull = {
    fill = "M32 5c16 0 25 10 25 24 0 8-4 13-10 16v13h-8v-7h-4v7h-6v-7h-4v7h-8V45C11 42 7 37 7 29 7 15 16 5 32 5z"
      .. circle(21, 30, 7) .. circle(43, 30, 7),
  },
  Burst = { fill = rosette(8, { 30, 15 }) },
  Target = { line = circle(32, 32, 19) .. "M32 4v13M32 47v13M4 32h13M47 32h13", width = 5, fill = circle(32, 32, 6) },
  Chain = { line = "M28 20l8-8c12-11 27 4 16 16l-8 8M36 44l-8 8C16 63 1 48 12 36l8-8M24 40l16-16", width = 6 },
  Upgrade = { line = "M14 30l18-18 18 18M14 52l18-18 18 18", width = 9 },
  Downgrade = { line = "M14 12l18 18 18-18M14 34l18 18 18-18", width = 9 },
  Spark = { fill = "M32 2c3 19 11 27 30 30-19 3-27 11-30 30-3-19-11-27-30-30 19-3 27-11 30-30z" },
  StarGlyph = { fill = rosette(5, { 30, 14 }, 34) },

  -- Gear slots
  SlotHead = { fill = "M32 4c15 0 23 10 23 25v21l-16 10V38l10-4v-7l-17 4-17-4v7l10 4v22L9 50V29C9 14 17 4 32 4z" },
  SlotTorso = { fill = "M22 6c4 8 16 8 20 0l19 8-4 15-9-2-2 31H18l-2-31-9 2-4-15z" },
  SlotArms = { fill = "M17 9c0-5 30-7 30 0v15l5-6c5-3 9 2 6 7L46 42H19l-2-8zM18 46h29l4 14H14z" },
  SlotLegs = { fill = "M15 4h26v8H15zM17 16h22v20l18 11c3 2 3 6 3 12H14l3-18z" },
  SlotEquipment = { line = "M13 6c0 14 9 21 19 24 10-3 19-10 19-24", width = 4, fill = "M32 27l15 16-15 19-15-19z" },

  -- The marks of the card classes
  Might = { fill = "M4 16h56c-3 9-10 13-20 14v10l11 6v8H15v-8l11-6V30C14 29 8 24 4 16z" },
  Agility = { fill = "M61 6C36 8 14 20 4 58c7-9 13-13 22-14l9-7-9-1c10-1 17-4 23-11l-10-1c10-3 17-8 22-18z" },
  Tech = { fill = rosette(6, { 30, 30, 20, 20, 20, 30 }) .. rosette(6, { 11 }) },
  Magic = { fill = "M34 5a27 27 0 1 0 24 37C36 50 18 24 34 5zM47 11l3 8 8 3-8 3-3 8-3-8-8-3 8-3z" },
  Ultrakin = { fill = rosette(4, { 31, 11, 19, 11 }) .. circle(32, 32, 5) },
}
