-- switches: -seed=2 -skiptutorials
-- A new player's operations, by taps from the main menu: the first upgrade of the track for the price the store popup
-- shows; a member of the team sent on the shortest operation, brought back once its time is up, with the experience
-- and the rewards it earned; another sent and called back early for the price the popup shows at the tap; then in the
-- objectives the day's operation mission and login, and the achievement of the first operation, each paying what the
-- reward menu shows, and the badges falling. Each step asks the back end once.
local Menus = require "Lib.Menus"
local Objectives = require "Lib.Objectives"

local profile = function() return game:GetPlayerProfile() end
local function coins() return profile():GetCurrencyAmount "SoftCurrency" end
local function gems() return profile():GetCurrencyAmount "HardCurrency" end

local shots = 0
--- Numbered in the order they are taken.
local function numbered(name)
  shots = shots + 1
  return ("%02d_%s"):format(shots, name)
end
local function shot(name) screenshot(numbered(name)) end
local once = Menus.Once

local function slot_state(menu, index) return tostring(menu.menuData.RemoteMissionEntries[index].State) end

Menus.Boot()
Menus.Tap "mRemoteMissionsButton"
local menu = Menus.WaitFor "RemoteMissionsMenu"
wait(0.5)
shot "operations"
local level = menu.Level:GetText()

-- A new player's third slot opens at level five: it says so, and shows no operation.
assert(slot_state(menu, 3) == "Locked", "the third slot is locked")
local slots = widget("Slot3"):GetParent()
slots:ScrollWidgetIntoView(widget "Slot3", false)
wait(0.3)
local locked = widget "Entry3.Mission"
assert(not locked.Name:IsOnScreen(), "a locked slot shows no operation: " .. tostring(locked.Name:GetText()))
assert(locked.Closed:IsOnScreen(), "a locked slot says so")
assert(tostring(locked.OpensAt:GetText()) == "It opens at level 5", "and when it opens: " .. locked.OpensAt:GetText())
shot "operations_locked_slot"
slots:ScrollToStart()
wait(0.3)

-- The upgrade: the popup names the price.
Menus.Tap "UpgradeButton"
wait_until(function() return tap_point "UStorePopup.mPurchaseBtn" end, 10, "the upgrade's store popup")
local price = widget("UStorePopup"):GetPrice()
local before = coins()
shot "upgrade_popup"
once("purchase_remote_mission_upgrade", function() tap "UStorePopup.mPurchaseBtn" end, "the upgrade")
menu = Menus.WaitFor "RemoteMissionsMenu"
wait_until(function() return menu.Level:GetText() ~= level end, 10, "the next level on the track")
assert(before - coins() == price.Amount,
  ("the upgrade cost %d, and the popup said %d"):format(before - coins(), price.Amount))
wait_until(function() return not tap_point "UStorePopup.mPurchaseBtn" end, 5, "the popup to close")
wait(0.5)
shot "upgraded"

--- Fails unless every operation of the list shows its picture whole, in its own proportions: one stretched across a
--- wide row is cut to a band of its sky, and whatever hangs there shows as a shape cut in half.
local function pictures_whole(list, what)
  for index = 0, list:GetChildrenCount() - 1 do
    local picture = list:GetChildAt(index).Picture
    local _, _, width, height = screen_box(picture)
    local own = picture:GetDesiredSize()
    assert(math.abs(width / height - own.X / own.Y) < 0.05 * own.X / own.Y, ("%s: operation %d's picture is drawn"
      .. " %.0f x %.0f, cut from %.0f x %.0f"):format(what, index + 1, width, height, own.X, own.Y))
  end
end

--- From the free first slot through the edit team, where a member of the team is sent after the warning, to the
--- shortest operation and its confirmation. Gives the character's id.
local function send(entry, what)
  Menus.Tap "Slot1"
  local team = Menus.WaitFor "EditTeamMenu"
  wait(0.5)
  shot(what .. "_team")
  -- One fighter goes: the picker has one place, and says what it is for.
  assert(team.SendTitle:IsOnScreen() and not team.TeamTitle:IsOnScreen(), "the picker is titled as the team's editor")
  assert(team.mCard0:IsOnScreen() and not team.mCard1:IsOnScreen() and not team.mCard2:IsOnScreen(),
    "the picker offers three places for one fighter")
  -- A team member is labelled as one, and as bright as any other fighter that may go.
  local card = team.m_Roster[entry].mCard
  assert(card.Veil:GetOpacity() == 1 and tostring(card.mUnavailableTxt.MyTextBlock:GetText()) == "On the Team",
    what .. ": a team member is not labelled")
  local id = tostring(team.m_Roster[entry]:GetCard().Name)
  Menus.Tap("mCharacterList." .. entry)
  wait_until(function() return tap_point "UGenericPopup.Button2" end, 5, "the warning about a team member")
  shot(what .. "_warning")
  tap "UGenericPopup.Button2"
  Menus.Tap "mRemoteMissionContinueBtn"
  local select = Menus.WaitFor "RemoteMissionsMissionSelectMenu"
  wait(0.5)
  shot(what .. "_operations")
  pictures_whole(select.Missions, what)
  Menus.Tap(select.Missions:GetChildAt(0))
  wait_until(function() return tap_point "URemoteMissionConfirmPopup.ConfirmButton" end, 5, "the confirmation")
  assert(not widget("URemoteMissionConfirmPopup.Entry.Mission.StatePill"):IsVisible(),
    what .. ": the confirmation calls nothing assigned before Send")
  shot(what .. "_confirm")
  local held = { coins(), gems() }
  once("start_remote_mission", function() tap "URemoteMissionConfirmPopup.ConfirmButton" end, what)
  menu = Menus.WaitFor "RemoteMissionsMenu"
  wait_until(function() return slot_state(menu, 1) == "Started" end, 10, what .. " under way")
  assert(coins() == held[1] and gems() == held[2], what .. ": sending a character costs nothing")
  for _, team_type in ipairs { "Singleplayer", "Multiplayer" } do
    for _, member in ipairs(profile():GetTeam(team_type)) do
      assert(tostring(member) ~= id, id .. " is still in the team " .. team_type)
    end
  end
  wait(0.5)
  shot(what .. "_under_way")
  return id
end

local function level_of(id)
  for _, record in ipairs(profile():GetCharacterRecords()) do
    if tostring(record.ID) == id then return record.level, record.curXP end
  end
end

local ended = 0

--- The complete popup: the experience bar of the character, and the rewards. Gives what it shows, by currency.
local function collected(what)
  ended = ended + 1
  wait_until(function() return tap_point "URemoteMissionCompletePopup.ConfirmButton" end, 10, what .. " popup")
  local popup = widget "URemoteMissionCompletePopup"
  assert(popup.mData.CharacterData, what .. ": no experience shown")
  assert(popup.mData.CharacterData.EarnedXP > 0, what .. ": no experience earned")
  local won = { SoftCurrency = 0, HardCurrency = 0 }
  for _, item in ipairs(popup.mData.RewardItems) do
    local currency = item.CurrencyInfo
    if currency and won[tostring(currency.CurrencyType)] then
      won[tostring(currency.CurrencyType)] = won[tostring(currency.CurrencyType)] + currency.Amount
    end
  end
  assert(won.SoftCurrency > 0, what .. ": the operation paid no coins")
  wait(1.5)
  shot(what .. "_complete")
  -- An achievement earned by the operation waits for the popup, rather than come up under its dim.
  -- Out of sight, it stands where it slides in from.
  assert(widget("mPlayerNotification").RenderTranslation.X > -1, what .. ": a notification under the popup")
  tap "URemoteMissionCompletePopup.ConfirmButton"
  menu = Menus.WaitFor "RemoteMissionsMenu"
  wait_until(function() return slot_state(menu, 1) == "Unassigned" end, 10, what .. ": the slot free again")
  return won
end

-- The first operation runs its course.
local first = send(1, "first")
local first_level, first_xp = level_of(first)
local coins_before, gems_before = coins(), gems()
advance_clock(16 * 60)
wait_until(function() return slot_state(menu, 1) == "Completed" end, 10, "the operation's end")
wait(0.5)
shot "first_done"
once("end_remote_mission", function() Menus.Tap "Slot1" end, "the collection")
local won = collected "first"
-- The first operation earns an achievement, whose notice names the goal met rather than one still to reach.
local told
wait_until(function()
  local notice = widget "mPlayerNotification"
  if notice.RenderTranslation.X < -100 and tostring(notice.Headline:GetText()) == "Achievement Earned" then
    told = tostring(notice.Detail:GetText())
  end
  return told
end, 30, "the first operation's achievement")
assert(told == "Complete operations: 1", "the achievement's notice says: " .. told)
wait(0.5)
shot "achievement_notice"
local now_level, now_xp = level_of(first)
assert(now_level > first_level or now_xp > first_xp, first .. " gained no experience")
assert(coins() - coins_before == won.SoftCurrency and gems() - gems_before == won.HardCurrency,
  ("the operation paid %d coins and %d gems, and the popup showed %d and %d"):format(coins() - coins_before,
    gems() - gems_before, won.SoftCurrency, won.HardCurrency))

-- The second is called back early, for the price that the popup shows at the tap.
send(2, "second")
advance_clock(5 * 60)
Menus.Tap "Slot1"
wait_until(function() return tap_point "URemoteMissionBuyCompletionPopup.mPurchaseBtn" end, 5, "the early end's offer")
wait(1.2)
shot "end_early_popup"
local popup = widget "URemoteMissionBuyCompletionPopup"
coins_before, gems_before = coins(), gems()
local shown = popup:GetPrice().Amount
assert(shown > 0, "ending early has a price")
once("end_remote_mission_early", function() tap "URemoteMissionBuyCompletionPopup.mPurchaseBtn" end, "the early end")
won = collected "second"
local cost = gems_before - gems() + won.HardCurrency
assert(cost == shown, ("the early end cost %d gems, and the popup said %d"):format(cost, shown))
assert(coins() - coins_before == won.SoftCurrency, "the early end paid the coins that the popup showed")

-- The objectives: the day's operation mission, which these ends have completed, and the login; then the achievement
-- of the first operation. On the way, the main menu's campaign tile shows the team that the operations left.
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
local team = profile():GetTeam "Singleplayer"
local heroes = 0
for index = 0, 2 do
  if widget("mTeamHero" .. index):IsOnScreen() then heroes = heroes + 1 end
end
assert(heroes == #team, ("the campaign tile shows %d fighters of a team of %d"):format(heroes, #team))
shot "home_with_the_team_left"
local objectives = Objectives.Open()
wait(0.5)
shot "objectives"
assert(Objectives.State(objectives.DailyScrollBox, "CompleteRemoteMissions") == "Complete",
  "the ended operations did not complete the mission")
local claimable = objectives.Data.NumNewDailyObjectives
assert(claimable >= 2, "the operations and the login wait to be claimed")
Objectives.Badge(objectives, "DailyBtn", claimable)
for _, mission in ipairs { "CompleteRemoteMissions", "Login" } do
  objectives = Objectives.Claim(objectives, "DailyScrollBox", mission, "claim_daily_mission_rewards",
    numbered("claim_" .. mission))
  assert(Objectives.State(objectives.DailyScrollBox, mission) == "Claimed", mission .. " is claimed")
  claimable = claimable - 1
  assert(objectives.Data.NumNewDailyObjectives == claimable, "the daily badge falls by one")
  Objectives.Badge(objectives, "DailyBtn", claimable)
end
shot "objectives_claimed"

Objectives.ShowTab(objectives, "AchievementsBtn")
shot "achievements"
local achievements = objectives.Data.NumNewAchievements
Objectives.Badge(objectives, "AchievementsBtn", achievements)
objectives = Objectives.Claim(objectives, "AchievementsScrollBox", "CompleteRemoteMissions",
  "claim_achievement_rewards", numbered "claim_achievement")
assert(objectives.Data.NumNewAchievements == achievements - 1, "the achievements' badge falls by one")
Objectives.Badge(objectives, "AchievementsBtn", achievements - 1)
shot "achievements_claimed"
Objectives.Leave()

-- The character select, which no button opens, for the first slot: the fighters free to go.
local slot = NewObject(game, { Class = "URemoteMissionsCharacterSelectCachedState", SlotNumber = 0 })
game.m_MenuManager:TransitionToMenuWithState("EMT_RemoteMissionsCharacterSelectMenu", slot, true)
local select = Menus.WaitFor "RemoteMissionsCharacterSelectMenu"
assert(select.Characters:GetChildrenCount() > 0, "the character select lists no fighter")
wait(0.5)
shot "character_select"
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
print(("operations ended=%d claimed=%d soft=%d"):format(ended,
  count_calls "claim_daily_mission_rewards" + count_calls "claim_achievement_rewards", coins()))
