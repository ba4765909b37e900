-- switches: -skiptutorials
-- From an empty user folder to the main menu, and there again after soft restarts: without the realtime server,
-- which leaves the game without chat, and with it, when global chat lists its lobbies.
local Menus = require "Lib.Menus"

local function account_id() return game.m_PlayerAccountManager:GetPlayerAccount():GetId() end
local function count_lobbies() return #game.m_LobbyManager:GetLoadedLobbyIds() end

stop_realtime()
Menus.WaitFor "BootupMenu"
screenshot("boot")
Menus.Boot()
assert(count_lobbies() == 0, "without the realtime server the game goes on without chat")
local account = account_id()
print("account " .. account)

start_realtime()
game:RestartGame()
assert(not game:IsOnlineReady(), "a restart takes the game offline")
Menus.Boot()
screenshot("main_menu")
local profile = game:GetPlayerProfile()
assert(#profile:GetTeam("Singleplayer") == 3, "a new player has a full team")
assert(profile:GetCurrencyAmount("SoftCurrency") > 0, "a new player has coins")
assert(account_id() == account, "a restart keeps the account")
assert(count_lobbies() >= 1, "a lobby is listed")

game:RestartGame()
Menus.Boot()
assert(count_lobbies() >= 1, "a restart lists the lobbies again")

stop_realtime()
game:RestartGame()
Menus.Boot()
assert(count_lobbies() == 0, "a restart without the realtime server goes on without chat")
