-- From an empty user folder to a player who is online, and there again after a soft restart.

--- Logs in with that function of the account manager, and gives the account's id.
local function come_online(login)
  wait_until(function() return game:IsOnlineGameDataLoaded() end, 30, "the game data")
  local accounts = game.m_PlayerAccountManager
  accounts[login](accounts)
  wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")

  local profile = game:GetPlayerProfile()
  assert(#profile:GetTeam("Singleplayer") == 3, "a new player has a full team")
  assert(profile:GetCurrencyAmount("SoftCurrency") > 0, "a new player has coins")
  return accounts:GetPlayerAccount():GetId()
end

local function count_lobbies() return #game.m_LobbyManager:GetLoadedLobbyIds() end

local account = come_online("LoginWithThisDevice")
print("account " .. account)
assert(count_lobbies() >= 1, "a lobby is listed")

game:RestartGame()
assert(not game:IsOnlineReady(), "a restart takes the game offline")
assert(come_online("Relogin") == account, "a restart keeps the account")
assert(count_lobbies() >= 1, "a restart lists the lobbies again")

stop_realtime()
game:RestartGame()
come_online("Relogin")
assert(count_lobbies() == 0, "without the realtime server the game goes on without chat")
