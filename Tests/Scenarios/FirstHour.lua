-- switches: -seed=3
-- A new player's first hour, by taps alone: the two taught fights, the store's chest that brings a third fighter,
-- the walk through the menus that fills the team's third place, the first campaign battle and on to the objectives, the next day's gift, and the roster's tutorials
-- that follow. Two restarts on the way lose nothing that the
-- back end has acknowledged.
local Campaign = require "Lib.Campaign"
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"
local Tutorials = require "Lib.Tutorials"

local tutorials = function() return game:GetPlayerProfile().m_TutorialManager end

local function expect_calls(expected, when)
  for name, count in pairs(expected) do
    local seen = count_calls(name)
    assert(seen == count, ("%s: %d calls of %s, not %d"):format(when, seen, name, count))
  end
end

-- ---- What the player sees

local shots = 0
local function shot(name)
  shots = shots + 1
  screenshot(("%02d_%s"):format(shots, name))
end

local function file_name(what) return (what:gsub("[^%w]+", "_")) end

--- Waits for the call to action that is tapped at `path`, and shows it.
local function expect_call(path, what)
  wait_until(function() return Tutorials.Call() == path end, 10, what)
  wait(0.5)
  shot(file_name(what))
end

-- Pirouel's bubble never stands over the control that the tutorial lights. Over these menus a corner or the middle
-- of a side is free, and she hides nothing of them at all: not the chapter's title or the map's nodes, the VS or the
-- fighters' faces, or the turning chest.
local CLEAR_OF_ALL = {
  ["chest popup"] = true, ["store tour popup"] = true, ["campaign popup"] = true, ["pre-fight popup"] = true,
  ["fight popup"] = true,
}
-- Over the upgrade menu she hides none of its buttons, the greyed ones too, above all not the promotion's that the
-- tour speaks of.
local CLEAR_OF_BUTTONS = {
  ["unlock next starting popup"] = true, ["promotion next starting popup"] = true, ["upgrade tour popup"] = true,
  ["skills popup"] = true, ["talents popup"] = true,
}

local function read_popup(what)
  return Tutorials.ReadPopup(what, function(page)
    shot(("%s_page_%d"):format(file_name(what), page))
    local hidden = Tutorials.Hidden(Tutorials.Popup())
    local told = ("%s, page %d: the bubble hides %s"):format(what, page, table.concat(hidden, ", "))
    assert(not CLEAR_OF_ALL[what] or #hidden == 0, told)
    for _, each in ipairs(hidden) do
      assert(not each:match "^target" and not (CLEAR_OF_BUTTONS[what] and each:match "^button"), told)
    end
  end)
end

local function expect_lit(path, what)
  wait_until(function() return Tutorials.Lit(path) and tap_point(path) end, 10, what)
  wait(0.5)
  shot(file_name(what))
end

-- ---- The fights

local function checklist_says(text)
  local shown = widget "TutorialText"
  return shown and shown:IsOnScreen() and tostring(shown:GetText()) == text
end

local function enter(map)
  wait_until(function() return map_name() == map end, 30, map)
  return Fight.Start()
end

--- Pirouel's opening line, which goes by itself, and then the first lesson. The player attacks while she speaks, as
--- many will, and the opponent is still there for the lessons; it waits, and lands no blow, until she has spoken.
local function opening(name, first_lesson)
  wait_until(Tutorials.Popup, 5, name .. " bubble")
  local taken = Fight.Hero().MatchStats.TotalDamageTaken
  wait(0.6)
  shot(file_name(name) .. "_bubble")
  assert(not checklist_says(first_lesson), "a lesson before Pirouel has spoken")
  assert(not tap_point "mAutoPlayButton", "auto play offered before the lessons")
  wait_until(function()
    Fight.Tap()
    return not Tutorials.Popup()
  end, 10, name .. " bubble to go")
  local hurt = Fight.Hero().MatchStats.TotalDamageTaken - taken
  assert(hurt == 0, ("%s: the opponent dealt %d while Pirouel spoke"):format(name, hurt))
  wait_until(function() return checklist_says(first_lesson) end, 10, "the first lesson of " .. name)
end

--- Waits for the tutorial's frame on a control, and shows it.
local function expect_framed(path, name)
  wait_until(function() return Fight.Framed(path) end, 10, "the framed " .. name)
  wait(0.6)
  shot(name)
end

local function first_fight()
  local mode = enter "TutorialFirstFight_GAME"
  opening("first_fight", "Tap the screen to attack")
  assert(not tap_point "mPlayerBlockButton", "a block button before its lesson")
  Tutorials.Attack()
  expect_framed("mPlayerBlockButton", "first_block")
  Tutorials.Block()
  -- The opponent's super brings its mini-game, whose marks the checklist keeps clear of while it runs.
  wait_until(function() return checklist_says "Now knock your opponent out" end, 10, "the last lesson")
  local hud = widget "UUMGHUD"
  wait_until(function()
    mode:SetCurrentPower(false, 10)
    local game_on = hud.CurrentMiniGame
    return game_on and game_on.IsActive
  end, 60, "the opponent's super and its mini-game")
  wait(0.3)
  shot "first_fight_super_mini_game"
  assert(widget("UUMGHUDTutorialBase"):GetOpacity() == 0, "the checklist stands over the mini-game")
  wait_until(function()
    if Fight.Prompt() then Fight.AnswerPrompt(Fight.Prompt() == "Swipe") end
    wait()
    return not mode.bSuperCinematicPlaying and not (hud.CurrentMiniGame and hud.CurrentMiniGame.IsActive)
  end, 30, "the end of the opponent's super")
  wait_until(function() return widget("UUMGHUDTutorialBase"):GetOpacity() == 1 end, 5, "the checklist back")
  Fight.KnockOut(mode)
  -- The win's results stay until they are closed, and only then does the second fight come.
  assert(Tutorials.Results().Data.bWin, "the won first fight reads as lost")
  shot "first_fight_results"
  tap "ContinueButton"
end

local function special_lesson()
  expect_framed("mPlayerSpecialMoveButton1", "second_special")
  Tutorials.Special()
end

local function second_fight(mode)
  expect_framed("mPlayerPortraits.mPortraitsBox.2", "second_tag")
  Tutorials.Tag()
  Fight.KnockOut(mode)
  assert(Tutorials.Results().Data.bWin, "the won second fight reads as lost")
  tap "ContinueButton"
end

wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
first_fight()

-- The second fight, cut short by a restart after its first lesson: it is the second fight that comes back.
enter "TutorialSecondFight_GAME"
expect_calls({ start_tutorial_battle = 2, complete_tutorial_battle = 1, go_to_next_tutorial = 1 }, "in the second fight")
opening("second_fight", "Tap a glowing special")
special_lesson()
game:RestartGame()
wait_until(function() return map_name() == "Frontend" end, 30, "the restart")
local mode = enter "TutorialSecondFight_GAME"
opening("second_fight_again", "Tap a glowing special")
special_lesson()
second_fight(mode)

-- ---- The menus

local function main_menu_with_starting_popup()
  local menu = Menus.WaitFor "MainMenu"
  assert(read_popup "starting popup" == 2, "the starting popup has two pages")
  expect_call("mCampaignButton", "campaign tile lit")
  return menu
end

local first_visit = true
local function into_edit_team()
  Menus.Tap "mCampaignButton"
  Menus.WaitFor "CampaignMenu"
  read_popup "campaign popup"
  wait(0.5)
  if first_visit then Campaign.ExpectFirstLadderWhole "at the first visit" end
  first_visit = false
  if not tap_point "StartButton" then Menus.Tap "NextBattleButton" end
  expect_call("StartButton", "start lit")
  Menus.Tap "StartButton"
  local menu = Menus.WaitFor "PreFightMenu"
  read_popup "pre-fight popup"
  expect_call("Slot2Button", "slot lit")
  assert(not widget("FightButton"):GetIsEnabled(), "Fight before the team is whole")
  Menus.Tap "Slot2Button"
  return Menus.WaitFor "EditTeamMenu", menu
end

-- The store's chest, which brings Amarael. The top bar waits until her rewards are seen.
wait_until(function() return map_name() == "Frontend" end, 30, "the way back")
Menus.WaitFor "MainMenu"
assert(read_popup "chest starting popup" == 2, "the chest's starting popup has two pages")
expect_lit("mStoreButton", "store lit")
Menus.Tap "mStoreButton"
Menus.WaitFor "ChestPurchaseMenu"
read_popup "chest popup"
local possible = widget("mPossibleItemBox"):GetChildrenCount()
expect_lit("mPurchaseSingleBtn", "buy lit")
Menus.Tap "mPurchaseSingleBtn"
expect_lit("UStorePopup.mPurchaseBtn", "confirm lit")
tap "UStorePopup.mPurchaseBtn"
Menus.WaitFor "RewardMenu"
expect_lit("mContinueBtn", "continue lit")
Menus.Tap "mContinueBtn"
-- The hint over what the chest gave speaks of the fighter it brought, in words that fit her own description.
wait_until(Tutorials.Popup, 10, "Amarael's reveal")
local hint = tostring(Tutorials.Popup().Page:GetText())
local summary = tostring(game:GetUIAssetMgr():GetCharacterAssetLegend("Amarael_A").VariantSummary)
local about = hint:match "^Amarael[^!]*! (.+)$"
assert(about and summary:find(about, 1, true), ("the hint %q does not fit Amarael: %q"):format(hint, summary))
-- Amarael came in her own reveal; the panel lists the rest. The chest showed all of it before it was bought.
local listed = widget("mSingleRowRewardBox"):GetChildrenCount()
assert(possible == listed + 1, ("the chest showed %d possible rewards and gave %d"):format(possible, listed + 1))
read_popup "Amarael's reveal"
expect_lit("mFinishBtn", "finish lit")
Menus.Tap "mFinishBtn"
Menus.WaitFor "MainStoreMenu"

-- Finish lands in the store, for a look round it that ends on the chests' tab. Neither Pirouel nor the notice of
-- Amarael's promotion that comes with her hides a tab.
wait_until(Tutorials.Popup, 10, "the store tour popup")
wait(0.5)
for _, tab in ipairs { "SpecialOffersBtn", "ChestsBtn", "CreditsBtn", "ShardsBtn" } do
  local x, why = tap_point(widget("mMainStoreTabBar"):GetTabBtnByName(tab))
  assert(x, ("the store's tab %s: %s"):format(tab, tostring(why)))
end
assert(read_popup "store tour popup" == 2, "the store's tour has two pages")
local function home_lit() return widget("mHomeBtnHint"):IsOnScreen() end
assert(not home_lit(), "home lit while the store's tour waits in the store")
local chests = widget("mMainStoreTabBar"):GetTabBtnByName "ChestsBtn"
wait_until(function() return chests.Call:IsOnScreen() end, 10, "chests tab lit")
wait(0.5)
shot "chests_tab_lit"
Menus.Tap(chests)
wait_until(function() return tutorials():GetCurrentTutorialType() == "SlotThirdCharacter" end, 10, "the tour's end")
wait_until(home_lit, 10, "home lit for the third place")
wait(1.2)
shot "store_after_chest"
local amarael_owned = false
for _, record in ipairs(game:GetPlayerProfile():GetCharacterRecords()) do
  if tostring(record.ID) == "Amarael_A" then amarael_owned = record.starRating > 0 end
end
assert(amarael_owned, "the chest did not bring Amarael")

-- The slot lesson begins where the chest ended; home, it points at the campaign.
if Tutorials.Popup() then read_popup "slot lesson popup in the store" end
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
if Tutorials.Popup() then read_popup "slot lesson popup at home" end
expect_call("mCampaignButton", "campaign tile lit")
into_edit_team()
expect_call("mCard2", "third slot lit")
Menus.Tap "mCard2"

-- A restart with the slot tapped: the menu tutorial begins again at its start.
wait(0.5)
game:RestartGame()
wait_until(function() return map_name() == "Frontend" end, 30, "the frontend again")
main_menu_with_starting_popup()
into_edit_team()
expect_call("mCard2", "third slot lit again")
Menus.Tap "mCard2"
local amarael = Tutorials.NewCard()
expect_call(amarael, "Amarael lit")
Menus.Tap(amarael)
read_popup "Amarael's popup"
expect_call("mCloseBtn", "close lit")
Menus.Tap "mCloseBtn"

-- The first campaign battle, won.
local pre_fight = Menus.WaitFor "PreFightMenu"
assert(#pre_fight.Data.PlayerCharacterData == 3, "the team is not whole")
read_popup "fight popup"
wait_until(function() return widget("FightButton"):GetIsEnabled() end, 10, "Fight enabled")
expect_call("FightButton", "fight lit")
Menus.Tap "FightButton"
mode = Fight.Start()
Fight.KnockOut(mode)
wait_until(function() return tap_point "ContinueButton" end, 60, "the results")
shot "results"
Menus.Tap "ContinueButton"
Menus.WaitFor "CampaignMenu"
shot "campaign_after_battle"

-- From the campaign home, and into the objectives, which end the sequence.
read_popup "objectives starting popup"
wait_until(function() return widget("mHomeBtnHint"):IsOnScreen() end, 10, "home lit")
shot "home_lit"
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
read_popup "objectives main menu popup"
-- The modes that the tutorial has not opened yet are locked alike, and the day's missions offer none of them.
for _, name in ipairs { "Challenges", "League", "RemoteMissions", "ResourceMissions", "Arena", "Story" } do
  assert(widget("m" .. name .. "Button").Lock:IsVisible(), name .. " is open in the middle of the tutorial")
end
expect_lit("mObjectivesButton", "objectives lit")
Menus.Tap "mObjectivesButton"
local objectives = Menus.WaitFor "ObjectivesMenu"
wait_until(function() return objectives.DailyScrollBox:GetChildrenCount() > 0 end, 10, "the day's missions")
for index = 0, objectives.DailyScrollBox:GetChildrenCount() - 1 do
  local where = tostring(objectives.DailyScrollBox:GetChildAt(index).Data.FindMenuType)
  assert(where ~= "EMT_RemoteMissionsMenu" and where ~= "EMT_ResourceMissionsMenu",
    "a mission of a locked mode is offered: " .. where)
end
read_popup "objectives popup"
wait_until(function() return tutorials().CurrentProgress.bCompleted end, 10, "the end of the sequence")

-- The next start brings the daily gift, and its tutorial.
game:RestartGame()
wait_until(function() return Menus.Ready "DailyLoginMenu" end, 30, "the daily login")
read_popup "daily popup"
expect_call("mClaimBtn", "claim lit")
Menus.Tap "mClaimBtn"

-- ---- The roster's tutorials, met one after another on the main menu and in the upgrade menu

--- The collection's card with the call to action.
local function lit_card(what)
  local grid = Menus.WaitFor("CollectionMenu").mCardBox
  local card = wait_until(function()
    for index = 0, grid:GetChildrenCount() - 1 do
      local each = grid:GetChildAt(index)
      if each.Call:IsVisible() then return each end
    end
  end, 10, what)
  Menus.ScrollTo(card, "CardScroll")
  wait(0.5)
  shot(file_name(what))
  return card
end

--- From the main menu, where the tutorial begins, to the card that it lights in the collection, and into its menu.
local function into_upgrade_menu(what)
  Menus.WaitFor "MainMenu"
  -- A tutorial that began at the press which ended the one before has shown its starting popup there.
  wait_until(function() return Tutorials.Popup() or Tutorials.Lit "mRosterButton" end, 10, what)
  if Tutorials.Popup() then read_popup(what .. " starting popup") end
  expect_lit("mRosterButton", what .. " roster lit")
  Menus.Tap "mRosterButton"
  local card = lit_card(what .. " card lit")
  local name = card:GetData().Name
  Menus.Tap(card)
  return Menus.WaitFor "UpgradeMenu", name
end

local function record_of(name)
  for _, record in ipairs(game:GetPlayerProfile():GetCharacterRecords()) do
    if tostring(record.ID) == tostring(name) then return record end
  end
end
local function stars_of(name) return record_of(name).starRating end

--- An unlock or a promotion by the lit button, paid for in the store popup when it has a price.
local function promote(what)
  local _, name = into_upgrade_menu(what)
  local stars = stars_of(name)
  expect_lit("mPromoteStarLevelButton", what .. " button lit")
  local calls = count_calls "promote_character"
  Menus.Tap "PromoteButton"
  wait_until(function()
    if tap_point "UStorePopup.mPurchaseBtn" then tap "UStorePopup.mPurchaseBtn" end
    return count_calls "promote_character" == calls + 1
  end, 10, what)
  wait_until(function() return stars_of(name) > stars end, 10, what .. " to be done")
  assert(not Tutorials.Lit "mPromoteStarLevelButton", what .. ": the button is still lit")
  Menus.WaitFor "UpgradeMenu"
  wait(1.2)
  if Tutorials.Popup() then read_popup(what .. " next starting popup") end
  Menus.Tap "mHomeBtn"
end

promote "unlock"
promote "promotion"

-- The gear: the card of the fighter it is made for, the slot, and the piece.
local upgrade = into_upgrade_menu "gear"
local SLOTS = { "mHeadGearSlot", "mTorsoGearSlot", "mLegsGearSlot", "mArmsGearSlot", "mEquipmentGearSlot" }
local slot = wait_until(function()
  for _, name in ipairs(SLOTS) do if Tutorials.Lit(name) then return name end end
end, 10, "a lit slot")
wait(0.3)
shot "gear_slot_lit"
Menus.Tap(slot)
local row = wait_until(function()
  for index = 1, upgrade.mGearSlotList:GetChildrenCount() do
    local path = "mGearSlotList." .. index
    if Tutorials.Lit(path) and tap_point(path) then return path end
  end
end, 10, "a lit piece")
wait(0.5)
shot "gear_piece_lit"
local gear = game:GetPlayerProfile().m_TutorialManager:GetCurrentTutorialData()
local equips = count_calls "set_all_gear"
Menus.Tap(row)
read_popup "gear worn popup"
wait_until(function() return count_calls "set_all_gear" == equips + 1 end, 10, "the piece to be worn")
local worn = record_of(gear.CharacterName).gearSlots[tostring(gear.GearSlot)]
assert(tostring(worn) == tostring(gear.GearGUID), "the tutorial's piece is not worn")
assert(not Tutorials.Lit(slot), "the slot is still lit")

-- The upgrade menu opened again: its own tour, by the two tabs.
wait(0.5)
if upgrade:IsGearListShown() then Menus.Tap "CloseGearList" end
Menus.Tap "mBackBtn"
Menus.Tap(Menus.WaitFor("CollectionMenu").mCardBox:GetChildAt(0))
Menus.WaitFor "UpgradeMenu"
read_popup "upgrade tour popup"
for _, tab in ipairs { "Skills", "Talents" } do
  local button = widget("mTabBar"):GetTabBtnByName(tab .. "Tab")
  wait_until(function() return button.Call:IsOnScreen() end, 10, tab .. " tab lit")
  wait(0.5)
  shot(tab:lower() .. "_tab_lit")
  Menus.Tap(button)
  read_popup(tab:lower() .. " popup")
end
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
wait(1)
for _, path in ipairs { "mCampaignButton", "mStoreButton", "mRosterButton" } do
  assert(not Tutorials.Lit(path), path .. " is lit after the tutorials")
end
shot "home"

expect_calls({
  start_tutorial_battle = 3, complete_tutorial_battle = 2, go_to_next_tutorial = 7, complete_dynamic_tutorial = 5,
  set_team = 1, restart_ftue = 0,
}, "at the end")
local progress = tutorials().CurrentProgress
print(("first_hour ordered=%d completed=%s dynamic=%d"):format(progress.tutorialIndex, tostring(progress.bCompleted),
  #progress.completedTutorials))
