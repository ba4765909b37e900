-- switches: -skiptutorials
-- The realtime server goes down for twenty seconds of the machine's time while the player sits at the main menu:
-- meanwhile chat shows no lobby as joined, since nothing would reach it, and within ten seconds of the server's return
-- the player is back in their lobby. The game tries again on the machine's clock, which the frames of a run without a
-- window do not keep to, so the waits here are counted on it.
local Menus = require "Lib.Menus"

local function joined() return #game.m_LobbyManager:GetJoinedLobbyIds() end

--- Lets that many seconds of the machine's time go by, or fewer when the condition comes to hold; gives the time taken.
local function wait_wall(seconds, condition)
  local start = wall_seconds()
  wait_until(function() return (condition and condition()) or wall_seconds() > start + seconds end, math.huge,
    "the machine's clock")
  return wall_seconds() - start
end

Menus.Boot()
wait_wall(10, function() return joined() > 0 end)
assert(joined() > 0, "the main menu's chat joined no lobby")

stop_realtime()
wait_wall(20)
assert(joined() == 0, "a lobby is shown joined while the realtime server is down")

start_realtime()
local took = wait_wall(30, function() return joined() > 0 end)
assert(joined() > 0 and took <= 10, string.format("chat was back %.1f s after the server", took))
print(string.format("chat back %.1f s after the server", took))
