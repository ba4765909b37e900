-- luacheck over the content, the back end's sample data and the scenarios: `luacheck .` from the root of the checkout.
include_files = { "Talvorn/Content/**/*.lua", "LocalBackend/Data/**/*.lua", "Tests/Scenarios/**/*.lua" }

-- Lines are laid out by hand; their length is not checked.
max_line_length = false

-- What every script of the game has: the base library without load, loadfile and dofile, and the coroutine, table,
-- string, math and utf8 libraries. Neither io, os nor package is there.
stds.sandbox = {
  read_globals = {
    "assert", "collectgarbage", "error", "getmetatable", "ipairs", "next", "pairs", "pcall", "print", "rawequal",
    "rawget", "rawlen", "rawset", "require", "select", "setmetatable", "tonumber", "tostring", "type", "warn", "xpcall",
    "_G", "_VERSION", "coroutine", "table", "string", "utf8",
  },
}
local math_fields = {
  "abs", "acos", "asin", "atan", "ceil", "cos", "deg", "exp", "floor", "fmod", "huge", "log", "max", "maxinteger",
  "min", "mininteger", "modf", "pi", "rad", "random", "sin", "sqrt", "tan", "tointeger", "type", "ult",
}
local function fields(names)
  local table = {}
  for _, name in ipairs(names) do table[name] = {} end
  return table
end

-- The content's own: objects, assets, texts and the pose solver. Its math.random draws from the game's dice and has no seed to set.
stds.content = {
  read_globals = {
    "FormatText", "FormatTimespan", "IsValid", "ListAssets", "LoadAsset", "LoadClass", "NewObject", "SolvePose",
    math = { fields = fields(math_fields) },
  },
}

-- The sample data's: the back end's day, the days since a date, and its marker for tables that are maps.
local sample_math = fields(math_fields)
sample_math.randomseed = {}
stds.sample_data = { read_globals = { "DaysSince", "Map", "Today", math = { fields = sample_math } } }

-- The scenarios': they run in the content's Lua, with the commands of the scenario player.
stds.scenario = {
  read_globals = {
    "game", "actors", "advance_clock", "chat_as", "console", "count_calls", "count_objects", "fail_next",
    "load_library", "map_name", "message_box", "messages", "received_events", "screenshot", "seed", "set_device_clock",
    "start_realtime", "stop_realtime", "store_outcome", "switch", "tap", "tap_point", "touch", "type_text", "wait", "wait_until",
    "wall_seconds", "widget", "layout_faults", "screen_box",
  },
}

std = "sandbox"
files["Talvorn/Content"] = { std = "sandbox+content" }
-- The showcase pages and their samples are played by scenarios, which give them the game.
files["Talvorn/Content/UI/Showcase"] = { std = "sandbox+content+scenario" }
files["Talvorn/Content/UI/Store/Samples.lua"] = { std = "sandbox+content+scenario" }
files["LocalBackend/Data"] = { std = "sandbox+sample_data" }
files["Tests/Scenarios"] = { std = "sandbox+content+scenario" }

-- A delegate calls its function with the object it was bound to, which the function names `self` like a method.
ignore = { "432/self" }
