-- switches: -seed=1 -cheats -skiptutorials
-- A developer's way through the game by the console alone: money, the whole roster and its gear, the campaign opened,
-- a battle won and one lost by command (led by Velmarr on auto-play), and every menu that the console can reach.
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

-- Every wait of the run passes through the one yield, whose first result is the game time that it took.
local played, yield = 0, coroutine.yield
-- luacheck: push ignore 122
function coroutine.yield(...)
  local results = table.pack(yield(...))
  played = played + results[1]
  return table.unpack(results, 1, results.n)
end
-- luacheck: pop

local function profile() return game:GetPlayerProfile() end
local function held(currency) return profile():GetCurrencyAmount(currency) end
-- What the top bar shows of a currency, without its digit grouping.
local function top_bar(currency)
  return tonumber((tostring(widget("UPersistentMenu." .. currency .. "Amount"):GetText()):gsub("%D", "")))
end

local function shown(text)
  for _, line in ipairs(messages()) do
    if line == text then return true end
  end
end

Menus.Boot()
screenshot "main_menu"

-- The real new-player road, and the developer's way off it: into the first tutorial fight, and out by two commands.
local tutorials = profile().m_TutorialManager
console "CheatRestartFTUE"
wait_until(function() return map_name() == "TutorialFirstFight_GAME" end, 30, "the first tutorial fight")
Fight.Start()
console "SkipFTUE true"
console "CheatWin"
wait_until(function() return Menus.Ready "MainMenu" or widget "UMatchResultsPopup" end, 30,
  "the way back")
if not Menus.Ready "MainMenu" then
  screenshot "tutorial_won"
  Menus.Tap "ContinueButton"
end
Menus.WaitFor "MainMenu"
assert(tutorials:GetCurrentTutorialType() == "MAX", "the sequence is not completed")
assert(map_name() == "Frontend", "a second tutorial fight")
assert(count_calls "start_tutorial_battle" == 1, "a second tutorial fight was started")
assert(tap_point "mCampaignButton", "the main menu's tiles are not open")

local soft, hard = held "SoftCurrency", held "HardCurrency"
console "IHaveMoney"
wait_until(function() return held "SoftCurrency" == soft + 1000 end, 10, "a thousand coins")
assert(held "HardCurrency" == hard + 1000, "hard currency")
wait_until(function() return top_bar "SoftCurrency" == soft + 1000 and top_bar "HardCurrency" == hard + 1000 end, 10,
  "the top bar's new balances")

-- A promotion of the sample data, for a minute at least: while it runs the gem pouch pays twice its gems, and its
-- reset leaves the balances as they are.
local function pouch_gems()
  for _, item in ipairs(game.m_StoreItemLibrary.MainStoreItems) do
    if item.uniqueKey == "GemPouch" then return item.Rewards[1].Amount end
  end
end
assert(pouch_gems() == 100, "the gem pouch pays " .. tostring(pouch_gems()) .. " gems before the promotion")
console "CheatPromotion GemWeekend 0"
wait_until(function() return count_calls "start_promotion_cheat" == 1 end, 10, "the promotion")
console "CheatRefreshStores"
wait_until(function() return pouch_gems() == 200 end, 10, "the promoted gem pouch")
console "CheatResetPromotionPurchases"
wait_until(function() return count_calls "reset_promotion_purchases_cheat" == 1 end, 10, "the reset")
wait(0.5)
assert(held "SoftCurrency" == soft + 1000 and held "HardCurrency" == hard + 1000, "the reset changed the balances")

-- A refused line runs nothing, and says which word it refused.
local ok, problem = pcall(console, "CheatAddCurrency Gold 5")
assert(not ok and problem:find "Gold", problem)

console "CheatAddAllChars 60 5"
wait_until(function() return shown "Added all characters" end, 10, "the message")
screenshot "added_all_characters"
local characters = 0
for _, record in ipairs(profile():GetCharacterRecords()) do
  assert(record.level == 60 and record.starRating == 5, record.ID .. " was not raised")
  characters = characters + 1
end
local roster = #game.m_CharacterLibrary:GetCharacterCardDataList(profile(), {}, true, true)
assert(characters == roster, ("%d of the %d playable characters were added"):format(characters, roster))

console "CheatAddAllGear 10"
wait_until(function() return shown "Added all gear" end, 10, "the gear")

console "CheatAddCurrency AccountEnergy 50"

-- The whole campaign opens; its last heroic battle is won by command, with three stars.
local function battles_won()
  local count = 0
  for _, chapter in ipairs(Menus.WaitFor("CampaignMenu").CampaignMenuData.campaignList) do
    for _, difficulty in ipairs(chapter.battleListByDifficulty) do
      for _, battle in ipairs(difficulty.battleList) do
        if battle.progressionState ~= "Locked" and battle.progressionState ~= "Unlocked" then count = count + 1 end
      end
    end
  end
  return count
end

console "UnlockAllCampaignProgression"
wait(1)
Menus.Tap "mCampaignButton"
local map = Menus.WaitFor "CampaignMenu"
for _, chapter in ipairs(map.CampaignMenuData.campaignList) do
  for _, difficulty in ipairs(chapter.battleListByDifficulty) do
    assert(difficulty.battleList[#difficulty.battleList].progressionState ~= "Locked", "a chapter stays locked")
  end
end
-- The tabs count from 0: heroic is the second difficulty, and the last chapter the last tab.
tap(widget("mTabBar"):GetTabBtnByIdx(1).mBtn)
wait(0.5)
tap(widget("TabSelect"):GetTabBtnByIdx(#map.CampaignMenuData.campaignList - 1).mBtn)
wait(1)
screenshot "campaign_unlocked"
if not tap_point "StartButton" then Menus.Tap "NextBattleButton" end
Menus.Tap "StartButton"
Menus.WaitFor "PreFightMenu"
local completions = count_calls "complete_campaign_battle"
Menus.Tap "FightButton"
local mode = Fight.Start()
console "CheatGod"
wait_until(function() return shown "God : true" end, 2, "the god message")
screenshot "fight_god"
console "CheatWin"
local results = wait_until(function() return widget "UMatchResultsPopup" end, 30, "the results")
assert(results.Data.bWin and mode:GetStarCount() == 3, "not a win with three stars")
wait(2)
screenshot "cheat_win"
assert(count_calls "complete_campaign_battle" == completions + 1, "the win is reported once")
Menus.Tap "ContinueButton"
Menus.WaitFor "CampaignMenu"
local won = battles_won()
local chapters = Menus.WaitFor("CampaignMenu").CampaignMenuData.campaignList
local heroic = chapters[#chapters].battleListByDifficulty[2].battleList
local last = heroic[#heroic].progressionState
assert(last ~= "Locked" and last ~= "Unlocked", "the map does not show the battle won: " .. last)

-- A second battle, led by Velmarr, whom only the cheats give, fights on auto-play until he has landed a special, and
-- is then lost by command, which leads back to the map.
console "SetSingleplayerTeam Velmarr_A Pirouel_A Tarnex_A"
wait_until(function() return profile():GetTeam("Singleplayer")[1] == "Velmarr_A" end, 10, "Velmarr to lead the team")
wait_until(function() return tap_point "StartButton" or tap_point "NextBattleButton" end, 10, "a way to the battle")
if not tap_point "StartButton" then Menus.Tap "NextBattleButton" end
Menus.Tap "StartButton"
Menus.WaitFor "PreFightMenu"
Menus.Tap "FightButton"
mode = Fight.Start()
local velmarr = Fight.Hero()
assert(velmarr.CharacterType == "Velmarr_A", "the fight is led by " .. tostring(velmarr.CharacterType))
wait_until(function() return tap_point "mAutoPlayButtonLong" or tap_point "mAutoPlayButton" end, 5, "auto-play")
tap(tap_point "mAutoPlayButtonLong" and "mAutoPlayButtonLong" or "mAutoPlayButton")
wait_until(function()
  local stats = velmarr.MatchStats
  return stats.TotalSpecial1Performed + stats.TotalSpecial2Performed + stats.TotalSpecial3Performed > 0
end, 120, "Velmarr's special on auto-play")
assert(velmarr.MatchStats.TotalDamageInflicted > 0 and not mode:IsCombatOver(), "Velmarr's special did no harm")
screenshot "velmarr_auto"
console "CheatLose"
local defeat = wait_until(function() return widget "UMatchResultsPopup" end, 30, "the defeat")
assert(not defeat.Data.bWin, "a loss shows as a win")
Menus.Tap "ContinueButton"
Menus.WaitFor "CampaignMenu"
screenshot "campaign_after"

-- Every menu that the console reaches, each ready and on screen.
for _, menu in ipairs { "MainMenu", "CampaignMenu", "CreditsMenu", "DiagnosticMenu", "PellorTestMenu" } do
  console("GoToMenu EMT_" .. menu)
  Menus.WaitFor(menu)
  wait(0.6)
  screenshot("menu_" .. menu)
end
console "GoToMenu EMT_None"
console "GoToMenu EMT_PersistentMenu"
assert(Menus.Ready "PellorTestMenu", "a menu that is no place to stand was opened")

-- The story's chapter and map menus ask for no data, so they never finish loading, and the console leads out.
for _, menu in ipairs { "ChapterMenu", "MapMenu" } do
  console("GoToMenu EMT_" .. menu)
  wait_until(function() return game.m_MenuManager:GetCurrentMenuType() == "EMT_" .. menu end, 10, menu)
  wait(0.6)
  screenshot("menu_" .. menu)
end
console "GoToMenu EMT_PellorTestMenu"
Menus.WaitFor "PellorTestMenu"

local function children(panel)
  local list = {}
  for index = 0, panel:GetChildrenCount() - 1 do table.insert(list, panel:GetChildAt(index)) end
  return list
end
local items = {}
for _, item in ipairs(children(widget "mDScrollBox.mContainer")) do table.insert(items, tostring(item.mTxt:GetText())) end
assert(table.concat(items, " ") == "0 1 2 3 4 5 6 7 8 9", "the test items are " .. table.concat(items, " "))

-- The diagnostics show their list once, and nothing that signs in to the account.
console "GoToMenu EMT_DiagnosticMenu"
Menus.WaitFor "DiagnosticMenu"
local account = game.m_PlayerAccountManager:GetPlayerAccount()
local device = account:GetUUID()
local lines, uuid_lines = {}, 0
for _, line in ipairs(children(widget "Lines")) do
  local text = tostring(line:GetText())
  table.insert(lines, text)
  assert(not text:find(device, 1, true), "a line shows the device id: " .. text)
  assert(not text:find(("%x"):rep(25)), "a line shows a key or a token: " .. text)
  if text:find("^UUID:  ") then
    uuid_lines = uuid_lines + 1
    assert(text == "UUID:  " .. device:sub(-4), "the UUID line is " .. text)
  end
end
assert(uuid_lines == 1, "the list is shown " .. uuid_lines .. " times")
assert(lines[2] == "[ BUILD INFO ]", "the list begins with " .. tostring(lines[2]))
assert(lines[6]:find("^Plenx%(s%)"), "the analytics providers are not named: " .. lines[6])

assert(played <= 90, ("the developer's way took %.1f s of game time"):format(played))
print(("cheats soft=%d hard=%d characters=%d battles_won=%d"):format(held "SoftCurrency", held "HardCurrency",
  characters, won))
