-- switches: -skiptutorials
-- The league screens by taps against the local back end: the seeded leagues, a private one found by its tag and
-- joined, the hub and the roster as a member; then a league of the player's own, led. The settings, armory and wars
-- menus, which no button opens, are opened through the menu manager.
local Menus = require "Lib.Menus"

local function profile() return game:GetPlayerProfile() end
local function balance(currency) return profile():GetCurrencyAmount(currency) end
local function rows(box) return widget(box) and widget(box):GetChildrenCount() or 0 end
local function row(box, index) return widget(box):GetChildAt(index) end
local function text_of(path) return tostring(widget(path):GetText()) end
local function names(box)
  local list = {}
  for index = 0, rows(box) - 1 do list[#list + 1] = tostring(row(box, index).NameText:GetText()) end
  return table.concat(list, ",")
end

local function back(to)
  Menus.Tap "mBackBtn"
  return Menus.WaitFor(to)
end

--- The message dialog's text, answered by tapping its OK.
local function answer_dialog()
  wait_until(function() return tap_point "UMessageDialog.mOkButton" end, 10, "the message dialog")
  local message = text_of "UMessageDialog.mMessageText"
  tap "UMessageDialog.mOkButton"
  return message
end

--- The roster's member row of that name.
local function member_row(name)
  for index = 0, rows "RosterBox" - 1 do
    local entry = row("RosterBox", index)
    if tostring(entry.ProfileNameText:GetText()):find(name, 1, true) == 1 then return entry end
  end
end

local roster, player
Menus.Boot()

-- ---- A player without a league

Menus.Tap "mLeagueButton"
Menus.WaitFor "LeagueIntroMenu"
wait_until(function() return rows "LeagueSearchEntryBox" > 0 end, 10, "the joinable leagues")
screenshot("league_intro")
assert(not names "LeagueSearchEntryBox":find "Hidden Lantern", "a private league is listed only by its tag")
Menus.Tap "SortSideButton"
local listed = rows "LeagueSearchEntryBox"
for _, key in ipairs { "SortTTVButton", "SortPerkUpgradeButton", "SortArmoryUpgradeButton" } do
  Menus.Tap(key)
  assert(rows "LeagueSearchEntryBox" == listed, "sorting keeps every league")
  local threats = {}
  for index = 0, listed - 1 do
    local shown = tostring(row("LeagueSearchEntryBox", index).ThreatValueText:GetText()):gsub(",", "")
    threats[#threats + 1] = tonumber(shown:match "%d+")
  end
  if key == "SortTTVButton" then
    for index = 2, #threats do assert(threats[index - 1] >= threats[index], "the highest threat first") end
  end
end
screenshot("league_intro_sorted")

-- The private league by its tag: Enter alone does not search, leaving the box does.
Menus.Tap "SearchTextBox"
type_text "HDNLTN\n"
assert(not names "LeagueSearchEntryBox":find "Hidden Lantern", "Enter does not search")
Menus.Tap "SearchTextBox"
touch(0, 1200, 690, true)
touch(0, 1200, 690, false)
wait_until(function() return names "LeagueSearchEntryBox" == "Hidden Lantern" end, 5, "the private league by its tag")
assert(text_of "SearchTextBox" == "", "a search empties the box")
screenshot("league_intro_private")

-- A private league takes applications only: the player stays outside, on the intro.
Menus.Tap(row("LeagueSearchEntryBox", 0).ApplyButton)
wait_until(function() return count_calls "apply_to_league" == 1 end, 10, "the application")
wait(0.5)
assert(Menus.Ready "LeagueIntroMenu", "an application opens no hub")

-- The free league: joining it opens the hub.
Menus.Tap "SearchTextBox"
touch(0, 1200, 690, true)
touch(0, 1200, 690, false)
wait_until(function() return names "LeagueSearchEntryBox":find "Iron Vanguard" end, 5, "the public leagues again")
for index = 0, rows "LeagueSearchEntryBox" - 1 do
  if tostring(row("LeagueSearchEntryBox", index).NameText:GetText()) == "Iron Vanguard" then
    Menus.Tap(row("LeagueSearchEntryBox", index).ApplyButton)
  end
end
Menus.WaitFor "LeagueHubMenu"
assert(text_of "LeagueNameText" == "Iron Vanguard", "the hub shows the league")
assert(not widget("LeagueMessageButton"):GetIsEnabled(), "a member cannot edit the message")
screenshot("league_hub_member")

-- The roster as a member: no applicants, no leader's controls, and a check-in once.
Menus.Tap "RosterButton"
roster = Menus.WaitFor "LeagueRosterMenu"
assert(roster:GetLocalRank() == "ELR_Member", "the player is a member")
assert(rows "RosterBox" == 4, "the three members and the player")
assert(not widget("PendingBox"):IsVisible() and not widget("EditLeagueButton"):IsVisible(), "a member's roster")
Menus.Tap "CheckInButton"
player = profile():GetDisplayName()
wait_until(function()
  local own = member_row(player)
  return own and own.CheckedInCheckbox:IsChecked() and Menus.Ready "LeagueRosterMenu"
end, 10, "the check-in on the player's row")
assert(not widget("CheckInButton"):GetIsEnabled(), "one check-in a day")
screenshot("league_roster_member")
back "LeagueHubMenu"

-- Quitting from the roster leads to the main menu.
Menus.Tap "RosterButton"
Menus.WaitFor "LeagueRosterMenu"
Menus.Tap "QuitButton"
Menus.WaitFor "MainMenu"
assert(count_calls "leave_league" == 1, "the player has left")

-- ---- A league of the player's own

Menus.Tap "mLeagueButton"
Menus.WaitFor "LeagueIntroMenu"
Menus.Tap "CreateSideButton"
Menus.WaitFor "LeagueEditMenu"
assert(text_of "ConfirmButtonText" == "CREATE LEAGUE", "a new league")
assert(rows "ConfirmButtonBox" == 2, "both creation prices on the confirm button")
Menus.Tap "ConfirmButton"
assert(answer_dialog() == "League icon not selected!", "an icon first")

Menus.Tap "SelectIconButton"
Menus.WaitFor "LeagueEditMenu"
wait_until(function() return tap_point "IconContainer.2" end, 10, "the icon popup")
screenshot("league_icon_popup")
tap "IconContainer.2"
tap "IconContainer.2"
tap "IconContainer.3"
local chosen = widget("IconContainer"):GetChildAt(2):GetIconName()
Menus.Tap "ULeagueIconPopup.ConfirmButton"
wait_until(function() return not widget "ULeagueIconPopup" end, 10, "the popup to close")

Menus.Tap "ConfirmButton"
assert(answer_dialog() == "Please ensure League Name and Intro Message are not empty!", "a name and a message")
Menus.Tap "NameEntryText"
type_text "Wardens of Talvorn"
Menus.Tap "DescriptionEntryText"
type_text "Raid nightly, check in daily."
Menus.Tap "LanguageComboBox"
Menus.Tap "Options.1"
Menus.Tap "ApplicationButton"
screenshot("league_edit_new")
local soft, hard = balance "SoftCurrency", balance "HardCurrency"
Menus.Tap "ConfirmButton"
Menus.WaitFor "LeagueHubMenu"
assert(balance "SoftCurrency" == soft - 1000 and balance "HardCurrency" == hard - 50, "both prices are paid")
assert(text_of "LeagueNameText" == "Wardens of Talvorn", "the new league's hub")
assert(widget("LeagueMessageButton"):GetIsEnabled(), "a leader may edit the message")
screenshot("league_hub_leader")
print("created", chosen)

-- ---- Leading it: the roster

Menus.Tap "RosterButton"
roster = Menus.WaitFor "LeagueRosterMenu"
assert(roster:GetLocalRank() == "ELR_Leader", "the founder leads")
assert(rows "RosterBox" == 3, "two bots have joined")
Menus.Tap "PendingMembersButton"
wait_until(function() return rows "PendingBox" == 1 end, 5, "the applicant")
screenshot("league_roster_applicants")
Menus.Tap(row("PendingBox", 0).AcceptButton)
Menus.Tap "CurrentMembersButton"
assert(rows "RosterBox" == 4 and rows "PendingBox" == 0, "the accepted applicant is a member")

-- One's own row refuses; a bot is promoted and demoted, another kicked.
Menus.Tap(member_row(player).EditButton)
Menus.Tap "KickButton"
assert(answer_dialog() == "Cannot kick yourself!", "no kicking oneself")
local bots = {}
for index = 0, 1 do
  local name = tostring(row("RosterBox", index + 1).ProfileNameText:GetText()):match "^(.-):"
  bots[#bots + 1] = name
end
Menus.Tap(member_row(bots[1]).EditButton)
Menus.Tap "PromoteButton"
wait_until(function() return tostring(member_row(bots[1]).ProfileNameText:GetText()):find "ELR_Officer" end, 10,
  "the promotion")
screenshot("league_roster_promoted")
Menus.Tap "DemoteButton"
wait_until(function() return tostring(member_row(bots[1]).ProfileNameText:GetText()):find "ELR_Member" end, 10,
  "the demotion")
Menus.Tap(member_row(bots[2]).EditButton)
Menus.Tap "KickButton"
wait_until(function() return member_row(bots[2]) == nil end, 10, "the kick")
assert(count_calls "kick_league_member" == 1, "one kick")

-- The league's message and language, edited from the roster.
Menus.Tap "EditLeagueButton"
Menus.WaitFor "LeagueEditMenu"
assert(text_of "ConfirmButtonText" == "CONFIRM CHANGES" and rows "ConfirmButtonBox" == 0, "an edit costs nothing")
assert(text_of "NameEntryText" == "Wardens of Talvorn", "the league's values")
Menus.Tap "DescriptionEntryText"
type_text(("\b"):rep(40) .. "Raid at dusk.")
Menus.Tap "LanguageComboBox"
Menus.Tap "Options.3"
screenshot("league_edit_changes")
Menus.Tap "ConfirmButton"
Menus.WaitFor "LeagueRosterMenu"
wait_until(function() return text_of "LanguageText" == "LANGUAGE: French" end, 10, "the new language")
Menus.Tap "CheckInButton"
wait_until(function() return member_row(player).CheckedInCheckbox:IsChecked() end, 10, "the leader's check-in")
screenshot("league_roster_leader")
back "LeagueHubMenu"
assert(text_of "LeagueMessageText.MyTextBlock" == "Raid at dusk.", "the hub shows the new message")
