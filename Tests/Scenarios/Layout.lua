-- switches: -skiptutorials -cheats
-- Every menu and popup of the game at 1280 x 720, each looked at as it is drawn: no text or picture outside what
-- holds it or squashed, no control over another or over a text or a picture, no text over another, no figure of the
-- scene behind a panel, and after every change of menu one that is current and takes touches.
local Menus = require "Lib.Menus"
local Objectives = require "Lib.Objectives"
local Screen = require "Lib.Screen"

local menus = require("UI.Framework.MenuTable").Rows
local popups = require("UI.Framework.PopupTable").Rows

-- What the check finds and a player does not: the screen, a pattern of the fault, and why it is none.
local KNOWN = {
  { "MercSelectionMenu", "SelectBtn %(Button%) in MercenaryCard overlaps Btn %(Button%) in MercenaryCard",
    "a mercenary's price tag lies on its card and picks it, as a tap on the card does" },
}

local function known(where, fault)
  for _, entry in ipairs(KNOWN) do
    if where == entry[1] and fault:find(entry[2]) then return entry[3] end
  end
end

-- The figures that a screen stands in the hall, each of which the check must find drawn: a screen whose figure never
-- came, or stands beyond the screen's edge, has none to find behind its panels.
local FIGURES = {
  PreFightMenu = 2, UpgradeMenu = 1, ChallengeEventMenu = 1,
  LeagueRaidManagementMenu = 1, LeagueRaidLogMenu = 1, LeagueRaidMenu = 2,
  ChestPurchaseMenu = 1, SpecialOfferPurchaseMenu = 1,
}

--- How many figures of the hall and chests of the store are drawn on the screen, a chest without the glow it stands in.
local function figures_drawn()
  local count = 0
  local function on_screen(left, top, width, height)
    if left and left < 1280 and top < 720 and left + width > 0 and top + height > 0 then count = count + 1 end
  end
  for _, figure in ipairs(actors "ACharacterViewerMesh") do on_screen(screen_box(figure)) end
  for _, chest in ipairs(actors "AStoreChest") do on_screen(screen_box(chest.SkeletalMeshComponent)) end
  return count
end

local faults, counts, seen = {}, {}, {}
--- Looks at the whole screen once its animations have settled, under the name of what is in front: a popup with the
--- menu under it, whose figures its dim puts behind. A fault met many times, as in every row of a list, is told once
--- with its count.
local function look(where)
  wait(1.5)
  seen[where] = true
  local drawn = figures_drawn()
  if FIGURES[where] and drawn ~= FIGURES[where] then
    faults[#faults + 1] = ("%s: %d figures drawn where it stands %d"):format(where, drawn, FIGURES[where])
    counts[faults[#faults]] = 1
  end
  for _, fault in ipairs(layout_faults()) do
    local line = where .. ": " .. fault
    local waiting = known(where, fault)
    if not counts[line] then
      counts[line] = 0
      if waiting then print("known, " .. waiting .. ": " .. line) else faults[#faults + 1] = line end
    end
    counts[line] = counts[line] + 1
  end
  screenshot(where)
end

local function open(name)
  game.m_MenuManager:TransitionToMenu("EMT_" .. name)
  return Screen.SettledMenu()
end

Menus.Boot()
-- A boss battle, whose possible rewards are many.
console "UnlockAllCampaignProgression"
-- Below its cap the energy counts down to the next point, which widens its counter in the top bar.
console "CheatAddCurrency AccountEnergy -20"

-- The menus and popups that show something only once the player has chosen it, reached as a player does.
--- A battle's panel on the campaign map, then its pre-fight menu.
local function campaign()
  open "CampaignMenu"
  if not tap_point "StartButton" then Menus.Tap "NextBattleButton" end
  wait_until(function() return tap_point "StartButton" end, 10, "the battle's panel")
  look "CampaignMenu"
  -- The far end of a long list of rewards, where the gear is.
  widget("mRewardBox"):ScrollToEnd()
  look "CampaignMenuRewardsEnd"
  Menus.TapUntil("StartButton", function() return Menus.Ready "PreFightMenu" end, "PreFightMenu")
  look "PreFightMenu"
end

--- An operation's fighter, the warning about taking one off the team, the operations and the confirmation.
local function operations()
  open "RemoteMissionsMenu"
  look "RemoteMissionsMenu"
  Menus.Tap "Slot1"
  Menus.WaitFor "EditTeamMenu"
  look "EditTeamMenu"
  Menus.Tap "mCharacterList.1"
  wait_until(function() return tap_point "UGenericPopup.Button2" end, 5, "the warning about a team member")
  look "EPT_GenericYesNoPopup"
  tap "UGenericPopup.Button2"
  Menus.Tap "mRemoteMissionContinueBtn"
  local select = Menus.WaitFor "RemoteMissionsMissionSelectMenu"
  look "RemoteMissionsMissionSelectMenu"
  Menus.Tap(select.Missions:GetChildAt(0))
  wait_until(function() return tap_point "URemoteMissionConfirmPopup.ConfirmButton" end, 5, "the confirmation")
  look "EPT_RemoteMissionConfirmPopup"
  tap "URemoteMissionConfirmPopup.CancelButton"
end

--- Every Go that an objective shows leads to a menu that is current and takes touches, and Back returns.
local function objectives()
  local menu = open "ObjectivesMenu"
  for tab, list in pairs { DailyBtn = "DailyScrollBox", LeagueBtn = "LeagueScrollBox",
                           AchievementsBtn = "AchievementsScrollBox" } do
    -- The league's tab is there only for a player in a league.
    if menu.mTabBar:GetTabBtnByName(tab):IsVisible() then
      Objectives.ShowTab(menu, tab)
      look("ObjectivesMenu" .. tab)
    end
    for index = 0, menu[list]:GetChildrenCount() - 1 do
      local row = menu[list]:GetChildAt(index)
      if menu:GetCurrentTab() == tab and row.FindButton and row.FindButton:IsVisible() then
        local name = tostring(row.Data.completionData.name)
        menu[list]:ScrollWidgetIntoView(row)
        wait(0.5)
        Menus.Tap(row.FindButton)
        wait_until(function() return Screen.Changing() or not Menus.Ready "ObjectivesMenu" end, 5, name .. "'s Go")
        wait_until(function() return not Screen.Changing() end, 30, name .. "'s change of menu")
        local problem = Screen.MenuProblem()
        assert(not problem, ("%s's Go: %s"):format(name, problem))
        Screen.SettledMenu()
        assert(tap_point "mBackBtn", name .. "'s Go leads to a menu without a way back")
        Menus.Tap "mBackBtn"
        menu = Menus.WaitFor "ObjectivesMenu"
        Objectives.ShowTab(menu, tab)
      end
    end
  end
end

--- The raid's screens, which show its enemies only to a member: the free league's made-up officers have a raid under
--- way, whose log and launch stand its enemy and the player's fighter in the hall.
local function raid()
  open "MainMenu"
  Menus.Tap "mLeagueButton"
  Menus.WaitFor "LeagueIntroMenu"
  local leagues = wait_until(function()
    local box = widget "LeagueSearchEntryBox"
    return box and box:GetChildrenCount() > 0 and box
  end, 10, "the joinable leagues")
  for index = 0, leagues:GetChildrenCount() - 1 do
    local entry = leagues:GetChildAt(index)
    if tostring(entry.NameText:GetText()) == "Iron Vanguard" then Menus.Tap(entry.ApplyButton) end
  end
  Menus.WaitFor "LeagueHubMenu"
  Menus.Tap "RaidButton"
  Menus.WaitFor "LeagueRaidLogMenu"
  look "LeagueRaidLogMenu"
  Menus.Tap "RaidButton"
  Menus.WaitFor "LeagueRaidMenu"
  look "LeagueRaidMenu"
end

--- A fighter's upgrade screen, reached from the collection as a player does: opened from nowhere it has no fighter.
--- Then Amarael's Head list, whose new pieces wear a badge over their corner, and the Feed screen of its first piece.
local function upgrade()
  local collection = open "CollectionMenu"
  local function card(first)
    return wait_until(function()
      for index = 0, collection.mCardBox:GetChildrenCount() - 1 do
        local shown = collection.mCardBox:GetChildAt(index)
        if first or tostring(shown:GetData().Name):find "^Amarael_A" then return shown end
      end
    end, 10, "the collection's cards")
  end
  Menus.Tap(card(true))
  Menus.WaitFor "UpgradeMenu"
  look "UpgradeMenu"
  collection = open "CollectionMenu"
  Menus.ScrollTo(card(false), "CardScroll")
  Menus.Tap(card(false))
  local menu = Menus.WaitFor "UpgradeMenu"
  Menus.Tap "mHeadGearSlot"
  local rows = wait_until(function()
    local shown = menu:GetGearRows()
    return #shown > 0 and shown
  end, 5, "the Head list")
  look "UpgradeMenuGearList"
  Menus.Tap(rows[1].mUpgradeBtn)
  Menus.WaitFor "GearRosterMenu"
  look "GearRosterMenu"
end

--- A chest's purchase, reached from the store's chests as a player does: opened from nowhere it has no chest to sell.
--- The card of an item on a tab of the store.
local function store_card(tab, key)
  local store = open "MainStoreMenu"
  Menus.Tap(store.mMainStoreTabBar:GetTabBtnByName(tab).mBtn)
  return wait_until(function()
    for index = 0, store.mGeneralItemBox:GetChildrenCount() - 1 do
      local card = store.mGeneralItemBox:GetChildAt(index)
      if card:IsA "UItemBase" and card:GetData().UniqueKey == key then return card end
    end
  end, 10, key .. "'s card")
end

local function chest()
  Menus.Tap(store_card("ChestsBtn", "SilverChest").mDetailsBtn.mBtn)
  local menu = Menus.WaitFor "ChestPurchaseMenu"
  wait_until(function() return tap_point(menu.mPurchaseMultipleBtn.mBtn) end, 10, "the chest to arrive")
  look "ChestPurchaseMenu"
end

--- A special offer's purchase, reached from the store's offers: its chest and the fighter it gives.
local function offer()
  Menus.Tap(store_card("SpecialOffersBtn", "StarterOffer").mBtn)
  local menu = Menus.WaitFor "SpecialOfferPurchaseMenu"
  wait_until(function() return tap_point(menu.mPurchaseBtn.mBtn) end, 10, "the offer's chest to arrive")
  look "SpecialOfferPurchaseMenu"
end

campaign()
upgrade()
chest()
offer()
operations()
objectives()
raid()
-- No screen opens the story's chapter and map menus: they need the story's data, and without it (from the console)
-- they never finish loading.
local ELSEWHERE = { ChapterMenu = true, MapMenu = true }
for name in pairs(menus) do
  if not seen[name] and not ELSEWHERE[name] then
    open(name)
    look(name)
  end
end

for popup_type in pairs(popups) do
  if not seen[popup_type] then
    open "MainMenu"
    local popup = game.m_PopupManager:CreatePopup(popup_type)
    game.m_PopupManager:AddPopupToQueue(popup)
    look(popup_type)
    game.m_PopupManager:ClearPopupQueue()
    wait(0.5)
  end
end
for _, line in ipairs(faults) do print(counts[line] > 1 and ("%s (%d times)"):format(line, counts[line]) or line) end
assert(#faults == 0, #faults .. " layout faults")
