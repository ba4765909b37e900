-- switches: -seed=5 -skiptutorials
-- A new player opens the objectives from the main menu, claims the login of the day and the achievement that it earns,
-- by taps; sees what each paid in the reward menu, and comes back to find them claimed and the badges fallen.
local Menus = require "Lib.Menus"
local Objectives = require "Lib.Objectives"

local function profile() return game:GetPlayerProfile() end

Menus.Boot()
screenshot "main_menu"
local menu = Objectives.Open()
wait(0.5)
screenshot "objectives_daily"
assert(menu:GetCurrentTab() == "DailyBtn", "it opens on the daily tab")
assert(Objectives.State(menu.DailyScrollBox, "Login") == "Complete", "the login is done")
Objectives.Badge(menu, "DailyBtn", 1)

local shown
menu, shown = Objectives.Claim(menu, "DailyScrollBox", "Login", "claim_daily_mission_rewards", "rewards_login")
assert(shown.SoftCurrency == 200, ("the login pays 200 coins, not %d"):format(shown.SoftCurrency or 0))
assert(Objectives.State(menu.DailyScrollBox, "Login") == "Claimed", "the login is claimed")
assert(menu.Data.NumNewDailyObjectives == 0, "no daily mission is left to claim")
Objectives.Badge(menu, "DailyBtn", 0)
screenshot "objectives_claimed"

Objectives.ShowTab(menu, "AchievementsBtn")
screenshot "objectives_achievements"
-- An achievement names nowhere to go, so an unfinished one offers no Go, which would leave a blank screen.
local unfinished = Objectives.Row(menu.AchievementsScrollBox, "CompleteArenaBattle")
assert(tostring(unfinished.Data.completionData.state) == "Incomplete" and not unfinished.FindButton:IsVisible(),
  "an unfinished achievement offers no Go")
Objectives.Badge(menu, "AchievementsBtn", 2)
menu, shown = Objectives.Claim(menu, "AchievementsScrollBox", "CompleteDailyMissions", "claim_achievement_rewards",
  "rewards_achievement")
assert(shown.HardCurrency == 10, ("the achievement pays 10 gems, not %d"):format(shown.HardCurrency or 0))
assert(menu.Data.NumNewAchievements == 1, "the badge falls to the three characters' achievement")
Objectives.Badge(menu, "AchievementsBtn", 1)
screenshot "objectives_after"

print(("objectives claimed=%d coins=%d gems=%d"):format(
  count_calls "claim_daily_mission_rewards" + count_calls "claim_achievement_rewards",
  profile():GetCurrencyAmount "SoftCurrency", profile():GetCurrencyAmount "HardCurrency"))
