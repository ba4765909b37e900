-- switches: -seed=5 -skiptutorials
-- A new player opens the objectives from the main menu, claims the login of the day and the achievement that it earns,
-- by taps; sees
-- what each paid in the reward menu, and comes back to find them claimed and the badges fallen.
local Menus = require "Lib.Menus"

local function profile() return game:GetPlayerProfile() end
local function coins() return profile():GetCurrencyAmount "SoftCurrency" end
local function gems() return profile():GetCurrencyAmount "HardCurrency" end

--- Taps a widget as soon as it takes taps.
local function press(target)
  wait_until(function() return tap_point(target) end, 10, tostring(target))
  tap(target)
end

local function objectives() return Menus.WaitFor "ObjectivesMenu" end

--- The row of an objective on the list that is shown.
local function row(list, name)
  return wait_until(function()
    for index = 0, list:GetChildrenCount() - 1 do
      local entry = list:GetChildAt(index)
      if entry.Data and entry.Data.completionData.name == name then return entry end
    end
  end, 10, name)
end

local function state(list, name) return row(list, name).Data.completionData.state end

--- Claims by the row's button; the server is asked once, and the reward menu shows what it paid.
local function claim(list, name, call, shot)
  local before = count_calls(call)
  press(row(list, name).ClaimButton.mBtn)
  local rewards = Menus.WaitFor "RewardMenu"
  assert(count_calls(call) == before + 1, call .. " was sent once")
  wait(0.5)
  screenshot(shot)
  press(rewards.mFinishBtn.mBtn)
  objectives()
end

Menus.Boot()
screenshot "main_menu"
Menus.Tap "mObjectivesButton"
local menu = objectives()
wait(0.5)
screenshot "objectives_daily"
assert(menu:GetCurrentTab() == "DailyBtn", "it opens on the daily tab")
assert(state(menu.DailyScrollBox, "Login") == "Complete", "the login is done")

local coins_before = coins()
claim(menu.DailyScrollBox, "Login", "claim_daily_mission_rewards", "rewards_login")
menu = objectives()
wait(0.5)
assert(coins() == coins_before + 200, ("the login pays 200 coins, not %d"):format(coins() - coins_before))
assert(state(menu.DailyScrollBox, "Login") == "Claimed", "the login is claimed")
assert(menu.Data.NumNewDailyObjectives == 0, "no daily badge is left")
screenshot "objectives_claimed"

press(menu.mTabBar:GetTabBtnByName("AchievementsBtn").mBtn)
wait(0.5)
screenshot "objectives_achievements"
local gems_before = gems()
claim(menu.AchievementsScrollBox, "CompleteDailyMissions", "claim_achievement_rewards", "rewards_achievement")
menu = objectives()
wait(0.5)
assert(gems() == gems_before + 10, ("the achievement pays 10 gems, not %d"):format(gems() - gems_before))
assert(menu.Data.NumNewAchievements == 1, "the badge falls to the three characters' achievement")
assert(menu:GetCurrentTab() == "AchievementsBtn", "the menu comes back on its tab")
screenshot "objectives_after"

print(("objectives claimed=%d coins=%d gems=%d"):format(2, coins(), gems()))
