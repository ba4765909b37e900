-- switches: -seed=1 -skiptutorials
-- A Sim Key wins a campaign battle again, by taps from the main menu: the first ladder is won by fights with every
-- fighter standing, and its boss, won with every star, is won once more by a key from its pre-fight menu.
local Campaign = require "Lib.Campaign"
local Menus = require "Lib.Menus"

local function profile() return game:GetPlayerProfile() end
local function held(currency) return profile():GetCurrencyAmount(currency) end
local function energy() return math.floor(profile().m_EnergyManager:GetEnergy()) end

Menus.Boot()
Menus.TapUntil("mCampaignButton", function() return Menus.Ready "CampaignMenu" end, "CampaignMenu")
-- The first battle is also the story's, and takes no keys. The next, before its win, offers a key's win but keeps it
-- shut.
Campaign.OpenPreFight()
wait(1)
assert(not widget("WinButton"):IsVisible(), "the story's battle offers a key's win")
Menus.Tap "mBackBtn"
Menus.WaitFor "CampaignMenu"
Campaign.WinNext()
Campaign.OpenPreFight()
wait_until(function() return widget("WinButton"):IsVisible() end, 10, "the Win button")
assert(not widget("WinButton"):GetIsEnabled(), "a key wins a battle that no fight has won")
Menus.Tap "mBackBtn"
Menus.WaitFor "CampaignMenu"

for _ = 1, 2 do Campaign.WinNext() end

-- The map comes back to the next ladder; a drag brings the first one's summary, whose last open battle is its boss.
Menus.WaitFor "CampaignMenu"
wait(1)
if not tap_point "StartButton" then Menus.Tap "NextBattleButton" end
wait(1)
Menus.Drag("mMapPad", 300)
wait(1)
screenshot "boss_summary"
local pre_fight = Menus.TapUntil("StartButton", function() return Menus.Ready "PreFightMenu" end, "PreFightMenu")
assert(pre_fight.mMenuCachedState.BattleName == "Chapter1Battle3", "the ladder offers another battle")
local data = pre_fight.Data
assert(data.BattleCanBeSimulated and data.BattleIsUnlockedForSimulation, "the won boss takes no key")
local keys = held "SimKey"
assert(data.NumPlayerSimTickets == keys and keys > 0, "the menu shows another count of keys")
wait_until(function() return tap_point "WinButton" end, 10, "the Win button to take taps")
-- The button shows what a win costs, not the keys held, which the top bar shows.
assert(widget("WinButton.Keys"):GetText() == "1", "the Win button shows " .. widget("WinButton.Keys"):GetText())
wait(1)
screenshot "key_win_pre_fight"

local coins, level, before = held "SoftCurrency", profile():GetAccountLevel(), energy()
local results
Menus.Once("simulate_campaign_battle", function()
  results = Menus.TapUntil("WinButton", function() return widget "UMatchResultsPopup" end, "the results")
end)
assert(count_calls "start_campaign_battle" == 3, "a key's win started a fight")
wait(2)
screenshot "key_win_results"
assert(results.Data.bWin and results.Data.bWasSimlulated, "the results tell of another outcome")
assert(held "SimKey" == keys - 1, ("%d keys are left of %d"):format(held "SimKey", keys))
local paid = 0
for _, reward in ipairs(results.Data.rewards) do
  if reward:IsA "UCurrencyCardData" and reward.CurrencyInfo.CurrencyType == "SoftCurrency" then
    paid = paid + reward.CurrencyInfo.Amount
  end
end
assert(paid > 0, "the win pays no credits")
assert(held "SoftCurrency" == coins + paid, ("the win paid %d credits, not the %d shown"):format(held "SoftCurrency" - coins, paid))
if profile():GetAccountLevel() == level then
  assert(before - energy() == data.EnergyCost, ("the win cost %d energy, not %d"):format(before - energy(), data.EnergyCost))
end

-- The results close onto the map.
Menus.Tap "ContinueButton"
Menus.WaitFor "CampaignMenu"
assert(held "SimKey" == keys - 1, "closing the results spends another key")
