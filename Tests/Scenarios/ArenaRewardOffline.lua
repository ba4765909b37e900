-- switches: -seed=1 -skiptutorials
-- zone: America/New_York
-- A player in New York, where the UTC day ends in the evening and no new day of the device's reloads the game, has
-- its realtime connection down across that midnight: the back end makes the day's arena reward, and its push reaches
-- nobody. Back five minutes later, the game fetches what a push would have told, and the opened inbox has the reward.
local Arena = require "Lib.Arena"
local Menus = require "Lib.Menus"

local function chat_lobbies() return #game.m_LobbyManager:GetJoinedLobbyIds() end

--- Waits as a player does for chat to be back: the game tries again on the machine's clock, which the frames of a run
--- without a window do not keep to.
local function wait_for_chat(seconds)
  local give_up = wall_seconds() + seconds
  wait_until(function() return chat_lobbies() > 0 or wall_seconds() > give_up end, math.huge, "chat")
  assert(chat_lobbies() > 0, "chat is not back " .. seconds .. " s after the realtime server")
end

Menus.Boot()
wait_for_chat(10)
local season = Arena.OpenHub "offline_arena_season"
assert(season.SeasonRank > 0 and season.PlayerTierRewards, "the player has no tier in the season")
Arena.BackHome()

stop_realtime()
advance_clock "UTC midnight"
advance_clock(5 * 60)
Arena.ThroughNewDay()
-- Meanwhile the player looks in at the arena, and the back end's first answer of its day makes the day's reward.
Arena.OpenHub "offline_arena_next_day"
Arena.BackHome()

start_realtime()
wait_for_chat(10)
Menus.Tap "mInboxButton"
Menus.WaitFor "InboxMenu"
assert(Arena.Claim("Your daily arena reward", "ArenaCurrency", "offline_arena_daily_reward") > 0,
  "the day's reward paid nothing")
Arena.BackHome()
