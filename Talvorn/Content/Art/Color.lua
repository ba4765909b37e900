-- Arithmetic on "#rrggbb" colours.
local Color = {}

local function channel(color, index)
  return tonumber(color:sub(2 * index, 2 * index + 1), 16)
end

function Color.Mix(from, to, amount)
  local result = "#"
  for index = 1, 3 do
    local value = channel(from, index) + (channel(to, index) - channel(from, index)) * amount
    result = result .. ("%02x"):format(math.floor(value + 0.5))
  end
  return result
end

function Color.Lighter(color, amount) return Color.Mix(color, "#ffffff", amount) end

-- Shadows lean toward violet.
function Color.Darker(color, amount) return Color.Mix(color, "#120c24", amount) end

function Color.Alpha(color, alpha)
  return color:sub(1, 7) .. ("%02x"):format(math.floor(alpha * 255 + 0.5))
end

return Color
