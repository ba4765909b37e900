-- switches: -seed=1 -skiptutorials
-- The fights beside the campaign: a challenge event's battle, and what the event shows of it afterwards; today's
-- resource mission, played until no plays are left, and more plays bought; the story's movies and its battle.
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

local function profile() return game:GetPlayerProfile() end
local function energy() return math.floor(profile().m_EnergyManager:GetEnergy()) end

--- Runs a step that must cost exactly its price and send its call once.
local function pays_once(call, price, read_balance, step)
  local calls, before = count_calls(call), read_balance()
  step()
  wait_until(function() return count_calls(call) > calls end, 30, call)
  -- The reply's profile lands a moment after the call.
  if price ~= 0 then wait_until(function() return read_balance() ~= before end, 30, "the price to be paid") end
  assert(count_calls(call) == calls + 1, call .. " was sent more than once")
  local after = read_balance()
  assert(before - after == price, ("%s cost %d, not the %d shown"):format(call, before - after, price))
end

--- From the pre-fight menu through a fight that plays itself, to the results and on. The start's reply carries no
--- profile, so the energy is weighed once the report's has come.
local function fight_from_pre_fight(call, name)
  local pre_fight = Menus.WaitFor "PreFightMenu"
  wait(1.5)
  screenshot(name .. "_pre_fight")
  local cost, before, level = pre_fight.Data.EnergyCost, energy(), profile():GetAccountLevel()
  local calls = count_calls(call)
  Menus.Tap "FightButton"
  local mode = Fight.Start()
  assert(count_calls(call) == calls + 1, call .. " was not sent exactly once")
  wait_until(function() return tap_point "mAutoPlayButtonLong" or tap_point "mAutoPlayButton" end, 5, "auto-play")
  tap(tap_point "mAutoPlayButtonLong" and "mAutoPlayButtonLong" or "mAutoPlayButton")
  wait_until(function() return widget "UMatchResultsPopup" end, 600, "the results")
  wait(2)
  screenshot(name .. "_results")
  local won = mode.bPlayerWon
  Menus.Tap "ContinueButton"
  -- A new account level brings energy of its own.
  if profile():GetAccountLevel() == level then
    assert(before - energy() == cost, ("the fight cost %d energy, not the %d shown"):format(before - energy(), cost))
  end
  return won
end

--- Starts the fight of the pre-fight menu, and quits it from the pause menu.
local function start_and_quit(call)
  local calls = count_calls(call)
  local pre_fight = Menus.WaitFor "PreFightMenu"
  local cost, before = pre_fight.Data.EnergyCost, energy()
  Menus.Tap "FightButton"
  Fight.Start()
  assert(count_calls(call) == calls + 1, call .. " was not sent exactly once")
  wait_until(function() return tap_point "mPauseButtonLong" or tap_point "mPauseButton" end, 5, "the pause button")
  tap(tap_point "mPauseButtonLong" and "mPauseButtonLong" or "mPauseButton")
  Menus.WaitFor "PauseMenu"
  Menus.Tap "QuitButton"
  Menus.Tap "Button2"
  -- A fight that was quit has been paid for all the same.
  wait_until(function() return before - energy() == cost end, 30, ("the start's %d energy"):format(cost))
end

local function hard_currency() return profile():GetCurrencyAmount("HardCurrency") end

Menus.Boot()

-- The challenge: its first battle, and the difficulty's entry follows the outcome.
Menus.Tap "mChallengesButton"
local event = Menus.WaitFor "ChallengeEventMenu"
wait(1.5)
screenshot("challenge_event")
local normal = event.mData.DifficultyData[1]
assert(normal.NumCompletionsAvailable == 2 and normal.BattleIndex == 0, "a new player's challenge is not at its start")
assert(event.mData.DifficultyData[2].ProgressionState == "Locked", "the heroic run is open from the start")
Menus.Tap "DifficultyButton1"
local won = fight_from_pre_fight("start_challenge_battle", "challenge")
event = Menus.WaitFor "ChallengeEventMenu"
wait(1)
screenshot("challenge_event_after")
normal = event.mData.DifficultyData[1]
assert(normal.BattleIndex == (won and 1 or 0), "the entry does not follow the outcome")
assert(normal.NumBattlesCompleted == (won and 1 or 0), "the entry counts the battles wrongly")

-- Today's resource mission: a won fight, then starts that are quit until no plays are left, then more plays.
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
Menus.Tap "mResourceMissionsButton"
local missions = Menus.WaitFor "ResourceMissionsMenu"
wait(1)
screenshot("resource_missions")
local today = missions:GetWeekday() + 1
local plays = missions.mDataObj.DailyEventList[today].NumPlaysAvailable
assert(plays == 3, "a new player has " .. plays .. " plays today")
Menus.Tap "TodaysEvent.Missions.1"
fight_from_pre_fight("start_resource_mission_battle", "resource")
-- A fight that was quit is still the one paid for, so the starts take turns between the two open missions.
for play = 2, plays do
  Menus.WaitFor "ResourceMissionsMenu"
  Menus.Tap("TodaysEvent.Missions." .. (play % 2 + 1))
  start_and_quit("start_resource_mission_battle")
end
missions = Menus.WaitFor "ResourceMissionsMenu"
wait(1)
local left = missions.mDataObj.DailyEventList[today].NumPlaysAvailable
assert(left == 0, left .. " plays are left after " .. plays .. " starts")
screenshot("resource_missions_used_up")
Menus.Tap "TodaysEvent.Missions.1"
local popup = wait_until(function() return widget "UResourceMissionsBuyReplaysPopup" end, 10, "the buy-replays popup")
wait(1)
screenshot("resource_buy_plays")
local price = popup.Data.RefillPrice.Amount
pays_once("purchase_resource_mission_retries", price, hard_currency, function() Menus.Tap "mPurchaseBtn" end)
missions = Menus.WaitFor "ResourceMissionsMenu"
wait_until(function() return missions.mDataObj.DailyEventList[today].NumPlaysAvailable == 3 end, 10, "the new plays")
wait(1)
screenshot("resource_missions_after")
local bits = profile().m_ResourceMissionManager.ResourceMissionsProgressionData.resourceMissionProgressionDatas[today]
  .completedBitField

-- The story: a movie cannot be played yet, and its battle's pre-fight menu fights nothing.
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
Menus.Tap "mStoryButton"
Menus.WaitFor "StoryMenu"
wait(1)
screenshot("story")
-- The chapters' tabs head the whole panel, the chosen one marked, and its tiles stand in even rows below them.
local tabs, tiles = widget "mTabList", widget "mNodeList"
local first_left = screen_box(tabs:GetChildAt(0))
local last_left, _, last_width = screen_box(tabs:GetChildAt(tabs:GetChildrenCount() - 1))
local tiles_left, _, tiles_width = screen_box(tiles)
assert(first_left <= tiles_left + 2 and last_left + last_width >= tiles_left + tiles_width - 2,
  ("the chapters' tabs run from %.0f to %.0f, not across the tiles below, from %.0f to %.0f"):format(first_left,
    last_left + last_width, tiles_left, tiles_left + tiles_width))
assert(not tabs:GetChildAt(0).mButton:GetIsEnabled() and tabs:GetChildAt(1).mButton:GetIsEnabled(),
  "the chosen chapter's tab alone looks chosen")
local row_starts = {}
for index = 0, tiles:GetChildrenCount() - 1 do
  local x, y = screen_box(tiles:GetChildAt(index))
  row_starts[y] = math.min(row_starts[y] or x, x)
end
local start
for _, x in pairs(row_starts) do
  assert(not start or math.abs(x - start) < 2, "a row of the story's tiles starts elsewhere than the one above")
  start = start or x
end
Menus.Tap "mNodeList.1"
wait_until(function() return widget "UGenericPopup" end, 10, "the movie's popup")
wait(1)
screenshot("story_movie")
Menus.Tap "Button1"
wait_until(function() return not widget "UGenericPopup" end, 10, "the popup to close")
Menus.Tap "mNodeList.2"
local story_fight = Menus.WaitFor "PreFightMenu"
assert(story_fight.mMenuCachedState.BattleName == "C1_B1", "the story opens another battle")
assert(#story_fight.Data.OpponentCharacterData > 0, "the story's battle has no opponents")
-- The story wins nothing for a key, so its Win is not offered, not even greyed.
assert(not widget("WinButton"):IsVisible(), "the story's battle offers a key's win that it cannot take")
wait(1.5)
screenshot("story_pre_fight")
local starts = count_calls("start_campaign_battle")
Menus.Tap "FightButton"
wait(1)
assert(count_calls("start_campaign_battle") == starts and Menus.Ready "PreFightMenu", "the story's Fight did something")
Menus.Tap "mBackBtn"
Menus.WaitFor "StoryMenu"

-- The arena: the hub's standing and both tabs, then a fight against the first opponent on offer.
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
local hub_calls = count_calls("get_arena_mode_data")
Menus.Tap "mArenaButton"
local hub = Menus.WaitFor "MPHubMenu"
assert(count_calls("get_arena_mode_data") == hub_calls + 1, "the hub did not load its data once")
wait(1.5)
screenshot("arena_hub_leaders")
-- The season's line lies on the scene: each of its small texts needs something opaque drawn behind it, or the
-- scene's stars show through its letters.
local function backing_of(text)
  local x, y, width, height = screen_box(text)
  assert(x, "the text is not shown")
  local holder = text:GetParent()
  while holder do
    local brush = holder:IsA "UBorder" and holder.Brush
    local opaque = brush and (brush.Box.Color.A >= 0.5 or ((brush.Texture or brush.Material) and brush.Tint.A >= 0.5))
    if opaque then
      local bx, by, bw, bh = screen_box(holder)
      if bx <= x and by <= y and bx + bw >= x + width and by + bh >= y + height then return holder end
    end
    holder = holder:GetParent()
  end
end
for _, name in ipairs { "SeasonDates", "TimeLeft" } do
  assert(backing_of(hub[name]), "the season's " .. name .. " lies bare on the scene")
end
local standing = hub.mMPHubMenuData
local rating = standing.ArenaRating
assert(rating == 1000, "a new player's rating is " .. rating)
assert(standing.SeasonRank > 0, "the player has no rank in the season")
assert(#standing.TierLeaders == 1 and #standing.TierLeaders[1].Leaders > 1, "the hub shows no leaders")
assert(#standing.TierRewards == 4, "the season's four tiers are not all shown")
assert(hub.mTabBar:GetTabNum() == 2, "the hub has tabs beyond its leaders and rewards")
assert(hub.mWidgetSwitcher.ActiveWidgetIndex == 0, "the hub does not open on its leaders")
tap(hub.mTabBar:GetTabBtnByName("RewardsBtn").mBtn)
wait_until(function() return hub.mWidgetSwitcher.ActiveWidgetIndex == 1 end, 5, "the rewards page")
wait(1)
screenshot("arena_hub_rewards")
tap(hub.mTabBar:GetTabBtnByName("LeaderboardsBtn").mBtn)
wait_until(function() return hub.mWidgetSwitcher.ActiveWidgetIndex == 0 end, 5, "the leaders page")

local offered = profile().m_ArenaManager.m_currentOpponents
assert(#offered == 3, #offered .. " opponents are on offer")
Menus.Tap "FightButton"
local arena_fight = Menus.WaitFor "PreFightMenu"
assert(arena_fight.mMenuCachedState.Type == "Arena", "the hub's Fight opens another pre-fight")
wait(1.5)
screenshot("arena_pre_fight")
-- An arena fight costs each fighter of the team one pip, and the energy that its Fight shows.
local function pips()
  local total = 0
  for _, record in ipairs(profile():GetCharacterRecords()) do total = total + record.mpPipCount end
  return total
end
local team_size, energy_before = #arena_fight.Data.PlayerCharacterData, energy()
local arena_cost = arena_fight.Data.EnergyCost
assert(arena_cost == 1 and tostring(widget("UPreFightMenu.EnergyCost"):GetText()) == "1",
  "the arena's Fight does not show its cost of one energy")
pays_once("start_arena_battle", team_size, pips, function() Menus.Tap "FightButton" end)
wait_until(function() return energy() <= energy_before - arena_cost end, 10, "the arena's energy")
assert(energy() == energy_before - arena_cost, ("the arena fight cost %d energy, not the %d shown"):format(
  energy_before - energy(), arena_cost))
local ends = count_calls("complete_arena_battle")
local arena_mode = Fight.Start()
wait_until(function() return tap_point "mAutoPlayButtonLong" or tap_point "mAutoPlayButton" end, 5, "auto-play")
tap(tap_point "mAutoPlayButtonLong" and "mAutoPlayButtonLong" or "mAutoPlayButton")
wait_until(function() return widget "UMatchResultsPopup" end, 600, "the results")
wait(2)
screenshot("arena_results")
assert(count_calls("complete_arena_battle") == ends + 1, "complete_arena_battle was not sent exactly once")
local arena_won = arena_mode.bPlayerWon
hub_calls = count_calls("get_arena_mode_data")
Menus.Tap "ContinueButton"
local arena_rating = profile().m_ArenaManager.m_seasonParticpant.data.arenaRating
assert((arena_rating > rating) == arena_won and arena_rating ~= rating, "the rating did not follow the outcome")

-- The fight leads back to the hub, which shows the new standing.
hub = Menus.WaitFor "MPHubMenu"
assert(count_calls("get_arena_mode_data") == hub_calls + 1, "the hub did not load its data once")
assert(hub.mMPHubMenuData.ArenaRating == arena_rating, "the hub shows another rating than the fight gave")
wait(1.5)
screenshot("arena_hub_after")
-- Only the hub opens the arena's own store.
Menus.Tap "StoreButton"
local arena_store = Menus.WaitFor "MainStoreMenu"
assert(arena_store:GetStoreType() == "MP", "the hub opens the " .. arena_store:GetStoreType() .. " store")
wait(1.5)
screenshot("arena_store")
-- Each of its two tabs has something to sell.
for _, name in ipairs { "FeatureStoreShardBtn", "FeatureStoreGearBtn" } do
  Menus.Tap(widget("mFeatureStoreTabBar"):GetTabBtnByName(name).mBtn)
  wait(0.3)
  local shown = arena_store.mGeneralItemBox:GetChildrenCount() + arena_store.mRestockableItemBox:GetChildrenCount()
  assert(shown > 0, "the arena store's tab " .. name .. " is empty")
  screenshot("arena_store_" .. name)
end
Menus.Tap "mBackBtn"
Menus.WaitFor "MPHubMenu"

local runs = 0
for _, record in ipairs(profile().m_ChallengeManager.ActiveChallengeProgressionDatas) do
  for _, run in ipairs(record.perDifficultyProgressionDatas) do runs = runs + run.completionCount end
end
print(("modes challenge_runs=%d arena_rating=%d resource_bits=%d"):format(runs, arena_rating, bits))
