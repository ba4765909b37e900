-- switches: -seed=5 -cheats -skiptutorials
-- A new player opens the objectives from the main menu, claims the login of the day and the achievement that it earns,
-- by taps; each claim pays what its row offers, and the menu shows them claimed and the badges fallen. Each tab shows
-- its own timer alone: the daily missions', the league's, and none on the achievements.
local Menus = require "Lib.Menus"
local Objectives = require "Lib.Objectives"

local function profile() return game:GetPlayerProfile() end

Menus.Boot()
screenshot "main_menu"
local menu = Objectives.Open()
wait(0.5)
screenshot "objectives_daily"
assert(menu:GetCurrentTab() == "DailyBtn", "it opens on the daily tab")
assert(Objectives.Timers(menu) == "DailyTimer", "the daily tab shows " .. Objectives.Timers(menu))
assert(tostring(menu.DailyTimer:GetText()):find "^New ones in", "the daily tab says when new missions come")
assert(Objectives.State(menu.DailyScrollBox, "Login") == "Complete", "the login is done")
Objectives.Badge(menu, "DailyBtn", 1)

local shown
menu, shown = Objectives.Claim(menu, "DailyScrollBox", "Login", "claim_daily_mission_rewards", "rewards_login")
assert(shown.SoftCurrency == 200, ("the login pays 200 coins, not %d"):format(shown.SoftCurrency or 0))
assert(Objectives.State(menu.DailyScrollBox, "Login") == "Claimed", "the login is claimed")
assert(menu.Data.NumNewDailyObjectives == 0, "no daily mission is left to claim")
Objectives.Badge(menu, "DailyBtn", 0)
screenshot "objectives_claimed"

-- Each mission's Go leads to the menu where it is done, and Back returns to the objectives.
for name, target in pairs {
  WinCampaignBattles = "CampaignMenu", PlayArenaBattles = "MPHubMenu", CompleteRemoteMissions = "RemoteMissionsMenu",
  WinResourceMissions = "ResourceMissionsMenu", UpgradeGear = "CollectionMenu", OpenChest = "MainStoreMenu",
} do
  local row = Objectives.Row(menu.DailyScrollBox, name)
  menu.DailyScrollBox:ScrollWidgetIntoView(row)
  wait(0.5)
  Menus.Tap(row.FindButton)
  Menus.WaitFor(target)
  Menus.Tap "mBackBtn"
  menu = Menus.WaitFor "ObjectivesMenu"
end

-- While Heroic is locked the heroic battles' mission is not offered: its Go would lead where nobody can win one.
assert(not profile().m_CampaignManager:IsHeroicModeUnlocked(), "a new player has Heroic still locked")
for index = 0, menu.DailyScrollBox:GetChildrenCount() - 1 do
  local entry = menu.DailyScrollBox:GetChildAt(index)
  assert(not (entry.Data and entry.Data.completionData.name == "WinHeroicCampaignBattles"),
    "the heroic battles' mission is offered with Heroic locked")
end

Objectives.ShowTab(menu, "AchievementsBtn")
screenshot "objectives_achievements"
assert(Objectives.Timers(menu) == "", "the achievements tab shows " .. Objectives.Timers(menu))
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
Objectives.ShowTab(menu, "DailyBtn")
assert(Objectives.Timers(menu) == "DailyTimer", "back on the daily tab, it shows " .. Objectives.Timers(menu))

-- ---- As a league member: the league's objectives are shown, and a claim of one is refused once, and said so.

local function rows(box) return widget(box) and widget(box):GetChildrenCount() or 0 end
Objectives.Leave()
Menus.Tap "mLeagueButton"
Menus.WaitFor "LeagueIntroMenu"
wait_until(function() return rows "LeagueSearchEntryBox" > 0 end, 10, "the joinable leagues")
for index = 0, rows "LeagueSearchEntryBox" - 1 do
  local entry = widget("LeagueSearchEntryBox"):GetChildAt(index)
  if tostring(entry.NameText:GetText()) == "Iron Vanguard" then Menus.Tap(entry.ApplyButton) end
end
Menus.WaitFor "LeagueHubMenu"
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
menu = Objectives.Open()
assert(Objectives.Timers(menu) == "DailyTimer", "a member's daily tab shows " .. Objectives.Timers(menu))
Objectives.ShowTab(menu, "LeagueBtn")
wait_until(function() return Objectives.Timers(menu) == "LeagueTimer" end, 5, "the league's timer on its tab alone")
local league = menu.LeagueScrollBox
assert(league:GetChildrenCount() == 10, "a member sees the ten league objectives")
local claimable = wait_until(function()
  for index = 0, league:GetChildrenCount() - 1 do
    local entry = league:GetChildAt(index)
    if tostring(entry.Data.completionData.state) == "Complete" then return entry end
  end
end, 5, "a league objective to claim")
league:ScrollWidgetIntoView(claimable)
wait(0.5)
screenshot "objectives_league"
local before = profile():GetCurrencyAmount "SoftCurrency"
local claims_before_league = count_calls "claim_daily_mission_rewards"
Menus.Once("claim_daily_mission_rewards", function() Menus.Tap(claimable.ClaimButton.mBtn) end, "the league claim")
wait(2)
assert(count_calls "claim_daily_mission_rewards" == claims_before_league + 1, "the refused claim was sent again")
assert(Menus.Ready "ObjectivesMenu" and tap_point(claimable.ClaimButton.mBtn), "the refused claim kept the menu's input")
assert(tostring(claimable.Data.completionData.state) == "Complete", "a refused claim changed the objective")
assert(profile():GetCurrencyAmount "SoftCurrency" == before, "a refused claim paid")
screenshot "objectives_league_refused"

-- Once the first chapter is mastered Heroic is open, and its mission is offered, with a Go to the campaign.
Objectives.Leave()
console "UnlockCampaignProgressionToBattle Chapter2Battle1 0 3"
wait(1)
Menus.Tap "mCampaignButton"
wait_until(function() return profile().m_CampaignManager:IsHeroicModeUnlocked() end, 10, "Heroic to open")
Objectives.Leave()
menu = Objectives.Open()
local heroic = Objectives.Row(menu.DailyScrollBox, "WinHeroicCampaignBattles")
assert(tostring(heroic.Data.FindMenuType) == "EMT_CampaignMenu", "the heroic battles' mission leads elsewhere")

print(("objectives claimed=%d coins=%d gems=%d"):format(
  count_calls "claim_daily_mission_rewards" + count_calls "claim_achievement_rewards",
  profile():GetCurrencyAmount "SoftCurrency", profile():GetCurrencyAmount "HardCurrency"))
