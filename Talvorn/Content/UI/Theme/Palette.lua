-- Colours and measures. Nothing else in the interface should spell out a colour.

local M = {}

--- The colour "#RRGGBB".
function M.Rgb(hex, alpha)
  local function channel(at) return tonumber(hex:sub(at, at + 1), 16) / 255 end
  return { R = channel(2), G = channel(4), B = channel(6), A = alpha or 1 }
end

--- A colour as SVG writes it, without its alpha.
function M.Hex(color)
  local function byte(value) return math.floor(value * 255 + 0.5) end
  return ("#%02x%02x%02x"):format(byte(color.R), byte(color.G), byte(color.B))
end

function M.Alpha(color, alpha) return { R = color.R, G = color.G, B = color.B, A = alpha } end

function M.Mix(from, to, share)
  local mixed = {}
  for channel, value in pairs(from) do mixed[channel] = value + (to[channel] - value) * share end
  return mixed
end

local rgb = M.Rgb

M.Color = {
  -- Surfaces, from the deepest up.
  Ink = rgb "#080a18",
  Night = rgb "#11152e",
  Panel = rgb "#1b2147",
  Raised = rgb "#2a3266",
  Line = rgb "#454f94",

  Text = rgb "#f4f1ff",
  Muted = rgb "#a3abd9",
  Faint = rgb "#6b74a8",

  -- Amber marks the one thing to do next; azure marks everything else that can be done.
  Accent = rgb "#ffa928",
  Gold = rgb "#ffd76a",
  Azure = rgb "#2f9bf0",
  Cyan = rgb "#63e4ff",
  Good = rgb "#52dc8a",
  Bad = rgb "#f4505e",
  Violet = rgb "#a974ff",

  White = rgb "#ffffff",
  Black = rgb "#000000",
  Clear = rgb("#000000", 0),
}

function M.Lighten(color, share) return M.Mix(color, M.Alpha(M.Color.White, color.A), share) end

--- Weak channels fall faster than strong ones, so a colour deepens instead of turning muddy.
function M.Darken(color, share)
  local function deepen(value) return value ^ (1 + 1.6 * share) * (1 - share ^ 1.6) end
  return { R = deepen(color.R), G = deepen(color.G), B = deepen(color.B), A = color.A }
end

-- These three are keyed by the names of the game's enumerations.

M.ClassColor = {
  Might = rgb "#f0553f",
  Agility = rgb "#3fd68f",
  Tech = rgb "#ffb62e",
  Magic = rgb "#4f8dff",
  Ultrakin = rgb "#c56bff",
  None = rgb "#8c93b5",
}

M.TierColor = {
  Silver = rgb "#b9c6dd",
  Gold = rgb "#ffc93f",
  Legendary = rgb "#c578ff",
  Platinum = rgb "#9ff0e0",
  Diamond = rgb "#8fdcff",
  Unobtainium = rgb "#ff7ac2",
  Boss = rgb "#f4505e",
}

M.RarityColor = {
  Common = rgb "#a9b3cc",
  Rare = rgb "#41a8ff",
  Epic = rgb "#b877ff",
  Legendary = rgb "#ffb02e",
}

M.Space = { XS = 4, S = 8, M = 16, L = 24, XL = 40 }
M.Radius = { S = 6, M = 10, L = 16, Round = 1000 }

--- The room that the top bar takes from every frontend menu.
M.TopBarHeight = 72

return M
