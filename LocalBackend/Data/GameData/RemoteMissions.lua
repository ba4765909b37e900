-- The operations that characters are sent on. A longer one needs a stronger character and pays more.

local function look(key) return ("/Game/UI/Assets/RemoteMissions/%s_Data.%s_Data"):format(key, key) end

local missions = {
  { uniqueKey = "Patrol", DurationMinutes = 15, MinThreatLevel = 0, XPReward = 60, SoftCurrencyReward = 150,
    ChanceForGear = 0.05, ChanceForCharacterShards = 0.05, ChanceForHardCurrency = 0.05 },
  { uniqueKey = "Escort", DurationMinutes = 60, MinThreatLevel = 400, XPReward = 200, SoftCurrencyReward = 500,
    ChanceForGear = 0.1, ChanceForCharacterShards = 0.1, ChanceForHardCurrency = 0.05 },
  { uniqueKey = "Recon", DurationMinutes = 240, MinThreatLevel = 1200, XPReward = 700, SoftCurrencyReward = 1600,
    ChanceForGear = 0.2, ChanceForCharacterShards = 0.15, ChanceForHardCurrency = 0.1 },
  { uniqueKey = "Siege", DurationMinutes = 480, MinThreatLevel = 2500, XPReward = 1500, SoftCurrencyReward = 3500,
    ChanceForGear = 0.3, ChanceForCharacterShards = 0.25, ChanceForHardCurrency = 0.15 },
}

for _, mission in ipairs(missions) do mission.UIData = look(mission.uniqueKey) end

return missions
