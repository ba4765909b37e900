-- From an empty user folder to the main menu, and there again after a soft restart.
local Menus = require "Lib.Menus"

local function account_id() return game.m_PlayerAccountManager:GetPlayerAccount():GetId() end
local function count_lobbies() return #game.m_LobbyManager:GetLoadedLobbyIds() end

Menus.WaitFor "BootupMenu"
screenshot("boot")
Menus.Boot()
screenshot("main_menu")

local profile = game:GetPlayerProfile()
assert(#profile:GetTeam("Singleplayer") == 3, "a new player has a full team")
assert(profile:GetCurrencyAmount("SoftCurrency") > 0, "a new player has coins")
assert(count_lobbies() >= 1, "a lobby is listed")
local account = account_id()
print("account " .. account)

game:RestartGame()
assert(not game:IsOnlineReady(), "a restart takes the game offline")
Menus.Boot()
assert(account_id() == account, "a restart keeps the account")
assert(count_lobbies() >= 1, "a restart lists the lobbies again")

stop_realtime()
game:RestartGame()
Menus.Boot()
assert(count_lobbies() == 0, "without the realtime server the game goes on without chat")
