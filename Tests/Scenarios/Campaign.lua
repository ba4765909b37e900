-- switches: -seed=1 -skiptutorials
-- From the campaign map through the pre-fight menu, a pause and the results, back to the map.
local Campaign = require "Lib.Campaign"
local Menus = require "Lib.Menus"

Menus.Boot()
screenshot("main_menu")
Menus.TapUntil("mCampaignButton", function() return Menus.Ready "CampaignMenu" end, "CampaignMenu")
local won_before = Campaign.CountBattlesWon()
local menu = Campaign.OpenPreFight()
assert(menu.PlayerThreatValue > 0 and menu.OpponentThreatValue > 0, "a side has no threat")
assert(menu.PlayerMesh and menu.OpponentMesh, "a side has nobody on the stage")
wait(1.5)
screenshot("pre_fight")

-- Two fighters change places, and the back end keeps the new order.
local second = menu.Data.PlayerCharacterData[2].Name
local edit_team = Campaign.PutFirst(second)
wait(0.6)
screenshot("edit_team")

-- The drawer sorts by threat, and a class filter leaves only that class's fighters.
Menus.Tap "mSortAndFilterBtn"
wait_until(function() return widget("mInvisibleClickArea"):IsVisible() end, 2, "the sort drawer")
Menus.Tap "mDropDownOpenButton"
wait(0.3)
screenshot("edit_team_sorts")
Menus.Tap "mThreatValueSortBtn"
wait(0.3)
local class = edit_team.m_Roster[1]:GetCard().CharacterClass
Menus.Tap("m" .. class .. "FilterBtn")
wait(0.3)
screenshot("edit_team_sort")
for _, entry in ipairs(edit_team.m_Roster) do
  assert(entry:GetCard().CharacterClass == class, "a fighter of another class is still listed")
end
Menus.Tap "mResetBtn"
Menus.Tap "CloseDrawer"
wait_until(function() return not widget("mInvisibleClickArea"):IsVisible() end, 2, "the drawer to close")
-- Its reply is lost on the way, and the game sends it again.
local saves = count_calls "set_team"
fail_next("set_team", "reply_lost")
Menus.Tap "mCloseBtn"
local first = Menus.WaitFor("PreFightMenu").Data.PlayerCharacterData[1].Name
-- A refused save leaves the team as the server keeps it.
assert(first == game:GetPlayerProfile():GetTeam("Singleplayer")[1], "the team shown is not the one kept")
if not Menus.MayBeRefused() then
  assert(first == second, "the team was not saved")
  assert(count_calls "set_team" >= saves + 2, "the save whose reply was lost was not sent again")
end
local starts = count_calls "start_campaign_battle"
fail_next("start_campaign_battle", "reply_lost")

-- The pause menu stops the fight, and quitting from it leads back to the map.
local mode = Campaign.Fight()
assert(count_calls "start_campaign_battle" >= starts + 2, "the start whose reply was lost was not sent again")
wait_until(function() return tap_point "mPlayerSpecialMoveButton1.SpecialButton" end, 3, "the first special's button")
screenshot("fight")
Campaign.Pause()
assert(mode:GetIsCombatPaused(), "the fight goes on behind the menu")
screenshot("paused")
for index, page in ipairs { "help", "options" } do
  tap(widget("mTabBar"):GetTabBtnByIdx(index).mBtn)
  wait(0.3)
  assert(widget("PauseMidSwitcher"):GetActiveWidgetIndex() == index, page .. " is not shown")
  screenshot(page)
end
Menus.Tap "ResumeButton"
wait_until(function() return not mode:GetIsCombatPaused() and not widget "ResumeButton" end, 5, "the fight to go on")
Campaign.Quit()

-- So does a defeat: each fighter is left with one point of health, and stands still.
Campaign.OpenPreFight()
local defeat = Campaign.Lose()
-- Its advice names only what a player can do. A battle once won is not offered again, so levels come from the
-- resource missions and the experience capsules.
local advice = ""
for _, message in ipairs(defeat.DefeatMessages) do advice = advice .. tostring(message) .. " " end
for _, place in ipairs { game:GetText("Menus", "ResourceMissions"), game:GetText("General", "AddXP") } do
  assert(advice:find(tostring(place), 1, true), "the advice after a defeat does not say where levels are won")
end
wait(2)
screenshot("defeat")
Menus.Tap "ContinueButton"

Campaign.OpenPreFight()
local results
results, mode = Campaign.PlayOnAuto()
assert(results.Fighters:GetChildrenCount() > 0, "no fighter's experience is shown")
assert(results.Prizes:GetChildrenCount() == #results.Data.rewards, "a reward is not shown")
wait(2)
screenshot("results")
local won = mode.bPlayerWon
Menus.Tap "ContinueButton"

local battles_won = Campaign.CountBattlesWon()
-- A refused report is recorded nowhere, and the map shows the battle as before.
local recorded = won and not (Menus.MayBeRefused() and battles_won == won_before)
assert(battles_won == won_before + (recorded and 1 or 0), "the map does not show the outcome")
wait(1.5)
screenshot("campaign_map_after")
print("campaign battles_won=" .. battles_won .. " calls=" .. count_calls "")
