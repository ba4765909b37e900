-- switches: -skiptutorials -cheats
-- The league screens by taps against the local back end: the seeded leagues, a private one found by its tag and
-- applied to, another refused, a public one joined, the hub, the roster and a raid as a member; then a league of the
-- player's own, led. The
-- settings, armory, wars and mercenary selection menus, which no button opens, are opened through the menu manager.
local Fight = require "Lib.Fight"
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

local function open(name)
  game.m_MenuManager:TransitionToMenu("EMT_" .. name)
  return Menus.WaitFor(name)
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

local function search_all()
  Menus.Tap "SearchTextBox"
  touch(0, 1200, 690, true)
  touch(0, 1200, 690, false)
  wait_until(function() return names "LeagueSearchEntryBox":find "Iron Vanguard" end, 5, "the public leagues again")
end

--- Taps Join on the listed league of that name.
local function join(name)
  for index = 0, rows "LeagueSearchEntryBox" - 1 do
    if tostring(row("LeagueSearchEntryBox", index).NameText:GetText()) == name then
      return Menus.Tap(row("LeagueSearchEntryBox", index).ApplyButton)
    end
  end
  error("no league " .. name .. " is listed")
end

-- A public league that admits by application is left out of the list once applied to.
search_all()
join "Ember Court"
wait_until(function() return count_calls "apply_to_league" == 2 end, 10, "the second application")
-- The back end counts the application before its reply reaches the game, so the player searches again until it has.
wait_until(function()
  search_all()
  return not names "LeagueSearchEntryBox":find "Ember Court"
end, 10, "a league applied to left out of the list")

-- Their made-up leaders settle both at the next sign-in: Ember Court asks for level 10 and refuses, and Hidden
-- Lantern takes the player in.
game:RestartGame()
Menus.Boot()
Menus.Tap "mLeagueButton"
Menus.WaitFor "LeagueHubMenu"
assert(text_of "LeagueNameText" == "Hidden Lantern", "admitted by application")
screenshot("league_hub_admitted")
Menus.Tap "RosterButton"
Menus.WaitFor "LeagueRosterMenu"
Menus.Tap "QuitButton"
Menus.WaitFor "MainMenu"
Menus.Tap "mLeagueButton"
Menus.WaitFor "LeagueIntroMenu"
wait_until(function() return names "LeagueSearchEntryBox":find "Ember Court" end, 10, "the refusing league listed again")
screenshot("league_intro_refused")

-- The free league: joining it opens the hub.
search_all()
join "Iron Vanguard"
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
-- A member manages nobody, and is told what they can do instead of being asked to tap a member.
assert(text_of "SelectMemberText" == "Officers and the leader manage the members. As a member, you can check in "
  .. "here once a day.", "a member is not asked to manage anyone")
screenshot("league_roster_member")
back "LeagueHubMenu"

-- Mercenaries: the bots' list, then one of the player's characters lent from slot 0, still there when reopened.
Menus.Tap "MercenariesButton"
Menus.WaitFor "MercMenu"
Menus.Tap "LeagueMercenariesButton"
wait_until(function() return rows "UMercMenu.CardBox" > 0 end, 5, "the bots' mercenaries")
screenshot("league_mercenaries_league")
Menus.Tap "MyMercenariesButton"
Menus.Tap "MercChangeButton0"
wait_until(function() return tap_point "UItemSelectPopup.CardBox.1" end, 10, "the character picker")
screenshot("league_mercenary_picker")
-- A card's price tag picks it, as a tap on the card does.
tap "UItemSelectPopup.CardBox.1.SelectBtn"
wait_until(function() return rows "MercSlot0" == 1 and Menus.Ready "MercMenu" end, 10, "the lent character in slot 0")
wait_until(function() return count_calls "set_mercenary" == 1 and not widget "UItemSelectPopup" end, 10,
  "the lending sent")
screenshot("league_mercenaries_mine")
back "LeagueHubMenu"
Menus.Tap "MercenariesButton"
Menus.WaitFor "MercMenu"
assert(rows "MercSlot0" == 1, "the slot keeps its character")
back "LeagueHubMenu"

-- Perks: the second tree, a point spent and taken back.
Menus.Tap "PerksButton"
local perks = Menus.WaitFor "PerksMenu"
Menus.Tap "PerkTreeTabBox.2"
assert(perks:GetSelectedTabIndex() == 1, "the second tree")
local available = perks:GetAvailablePoints()
Menus.Tap "PerkButton"
wait_until(function() return perks:GetAvailablePoints() == available - 1 end, 10, "the point spent")
assert(perks:GetSelectedTabIndex() == 1 and widget("PerkTreeOverlay.2"):IsVisible(), "the same tree after a spend")
assert(rows "PerkTreeOverlay" == 3 and not widget("PerkTreeOverlay.1"):IsVisible()
  and not widget("PerkTreeOverlay.3"):IsVisible(), "of the three trees, the second alone")
screenshot("league_perks_spent")
-- A locked tier says what unlocks it clear of its perks' texts.
local faults = layout_faults(perks)
assert(#faults == 0, "the perks are laid out badly:\n" .. table.concat(faults, "\n"))
assert(rows "ResetPriceBox" == 1, "the reset shows its price")
Menus.Tap "ResetButton"
wait_until(function() return perks:GetAvailablePoints() == available end, 10, "the reset")

-- With every point spent, one more is refused, and the player is told.
for spent = 1, available do
  Menus.Tap "PerkButton"
  wait_until(function() return perks:GetAvailablePoints() == available - spent end, 10, "a point spent")
end
Menus.Tap "PerkButton"
local caption, told
wait_until(function()
  caption, told = message_box()
  return caption
end, 10, "the refused spend's message")
assert(caption == "League" and told == "You have no perk points left.", "a spend without points says why")
assert(perks:GetAvailablePoints() == 0, "the refusal changes nothing")
screenshot("league_perks_none_left")
Menus.Tap "ResetButton"
wait_until(function() return perks:GetAvailablePoints() == available end, 10, "the second reset")
back "LeagueHubMenu"

-- Upgrades: a member may look, not buy.
Menus.Tap "UpgradesButton"
Menus.WaitFor "LeagueUpgradesMenu"
for _, button in ipairs { "UpgradeArmoryButton", "UpgradeMercenaryButton", "UpgradePerksButton" } do
  assert(not widget(button):GetIsEnabled(), button .. " needs an officer")
end
assert(widget("UpgradeRankText"):IsVisible() and text_of "UpgradeRankText" == "Only officers and the leader buy upgrades.",
  "the grey buttons say why")
screenshot("league_upgrades_member")
back "LeagueHubMenu"

-- The raid: the league's made-up officers have one under way, which a member fights and wins. The victory shows what
-- it paid, and leads back to the raid's enemies rather than to the next one's empty log.
Menus.Tap "RaidButton"
Menus.WaitFor "LeagueRaidLogMenu"
assert(count_calls "select_raid_battle" == 0, "the officers started it")
assert(text_of "EnemyNameText" == "Starborn Morvath", "the raid's first enemy, named as its fight names it")
Menus.Tap "RaidButton"
Menus.WaitFor "LeagueRaidMenu"
-- The officers' fight taught a tactic, which the menu names and explains.
wait_until(function() return rows "TacticBox" == 1 end, 5, "the tactic of the officers' fight")
assert(text_of "TacticBox.1.TitleText" == "Flanking", "the tactic's title")
assert(text_of "TacticBox.1.DescriptionText" ~= "", "what the tactic does")
Menus.Tap "LaunchButton"
local member_fight = Fight.Start()
-- The back end holds a raid report to what the team deals in the time it fought, and a headless fight runs faster
-- than the clock: the fight takes a minute on the clocks, as a person's would.
advance_clock(60)
console "CheatGod"
wait_until(function() return tap_point "mAutoPlayButtonLong" or tap_point "mAutoPlayButton" end, 5, "auto-play")
tap(tap_point "mAutoPlayButtonLong" and "mAutoPlayButtonLong" or "mAutoPlayButton")
local coins = balance "SoftCurrency"
wait_until(function() return member_fight:IsCombatOver() end, 240, "the enemy felled")
assert(member_fight.bPlayerWon, "the member's team wins")
wait_until(function() return widget "UMatchResultsPopup" end, 60, "the results")
local victory = widget "UMatchResultsPopup"
wait_until(function() return victory.Prizes:GetChildrenCount() == 1 end, 10, "the pay on the results")
assert(balance "SoftCurrency" == coins + 500, "felling the enemy pays 500")
wait(2)
screenshot("league_raid_victory")
Menus.Tap "ContinueButton"
Menus.WaitFor "LeagueRaidManagementMenu"
screenshot("league_raid_after_victory")
-- The felled enemy's log keeps who felled it, and offers no fight with it.
Menus.Tap "RaidEnemyBox.1.1"
Menus.WaitFor "LeagueRaidLogMenu"
assert(text_of "EnemyNameText" == "Starborn Morvath", "the felled enemy's log: " .. text_of "EnemyNameText")
wait_until(function() return rows "ScoreLogBox" >= 1 end, 5, "the felling in the log")
assert(tostring(row("ScoreLogBox", 0).ProfileNameText:GetText()) == player, "the member who felled it leads its log")
assert(not widget("RaidButton"):IsVisible(), "no way to fight a felled enemy")
screenshot("league_raid_log_felled")
back "LeagueRaidManagementMenu"
back "LeagueHubMenu"

-- Quitting from the roster leads to the main menu.
Menus.Tap "RosterButton"
Menus.WaitFor "LeagueRosterMenu"
Menus.Tap "QuitButton"
Menus.WaitFor "MainMenu"
assert(count_calls "leave_league" == 2, "the player has left")

-- ---- A league of the player's own

Menus.Tap "mLeagueButton"
Menus.WaitFor "LeagueIntroMenu"
Menus.Tap "CreateSideButton"
Menus.WaitFor "LeagueEditMenu"
assert(text_of "ConfirmButtonText" == "CREATE LEAGUE", "a new league")
assert(rows "ConfirmButtonBox" == 2, "both creation prices on the confirm button")
Menus.Tap "ConfirmButton"
wait_until(function() return tap_point "UMessageDialog.mOkButton" end, 10, "the message dialog")
wait(0.4)
screenshot "league_no_crest"
-- The refusal has no title, and no empty band for one over its message.
local _, frame_top = screen_box "UMessageDialog.Frame"
local _, message_top = screen_box "UMessageDialog.mMessageText"
assert(message_top - frame_top < 60, "an empty title band over the message: " .. (message_top - frame_top))
assert(text_of "SelectIconButton.UTextBlock" == "Change icon", "the button's words")
assert(answer_dialog() == "League icon not selected!", "an icon first")

Menus.Tap "SelectIconButton"
Menus.WaitFor "LeagueEditMenu"
wait_until(function() return tap_point "IconContainer.2" end, 10, "the icon popup")
screenshot("league_icon_popup")
tap "IconContainer.2"
tap "IconContainer.2"
tap "IconContainer.3"
Menus.Tap "ULeagueIconPopup.ConfirmButton"
wait_until(function() return not widget "ULeagueIconPopup" end, 10, "the popup to close")

Menus.Tap "ConfirmButton"
assert(answer_dialog() == "Please ensure League Name and Intro Message are not empty!", "a name and a message")
Menus.Tap "NameEntryText"
-- The box holds no longer a name than the back end takes, as its hint says.
type_text "Wardens of the Eastern Gate of Talvorn"
assert(text_of "NameEntryText" == "Wardens of the Eastern G", "the box holds 24 characters: " .. text_of "NameEntryText")
-- It counts as the back end does, which counts a toned thumb as two: the hint says so, in a player's words.
type_text(("\b"):rep(24) .. ("W"):rep(22) .. "\u{1F44D}\u{1F3FD}W")
assert(text_of "NameEntryText" == ("W"):rep(22) .. "\u{1F44D}\u{1F3FD}", "the box holds " .. text_of "NameEntryText")
local hint = tostring(widget("NameEntryText").HintText)
assert(hint:find "^Up to 24 characters" and hint:find "emoji may count as two or more",
  "the hint promises room that a toned emoji takes: " .. hint)
type_text(("\b"):rep(23) .. "Wardens of Talvorn")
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

-- ---- Leading it: the roster

Menus.Tap "RosterButton"
roster = Menus.WaitFor "LeagueRosterMenu"
assert(roster:GetLocalRank() == "ELR_Leader", "the founder leads")
-- A league just founded holds its founder alone, whom three players of no league have asked to join.
assert(rows "RosterBox" == 1 and text_of "MembersText" == "MEMBERS: 1 / 30", "the founder alone")
assert(text_of "RosterBox.1.ProfileNameText" == player .. ": Leader", "the founder's rank in words")
Menus.Tap "PendingMembersButton"
wait_until(function() return rows "PendingBox" == 3 end, 5, "the applicants")
screenshot("league_roster_applicants")
-- A player of a sample league belongs to it alone.
for index = 0, 2 do
  local name = tostring(row("PendingBox", index).ProfileNameText:GetText())
  for _, member in ipairs { "Harrow", "Ysolde", "Kettrick", "Marn", "Ossifa", "Brenn", "Tullia", "Varro", "Quenby" } do
    assert(name ~= member, member .. " of a sample league applies")
  end
end
-- Two are admitted and one turned away; the back end keeps what the roster shows, and the count follows the rows.
local answers = count_calls "answer_league_application"
for _, button in ipairs { "AcceptButton", "AcceptButton", "RejectButton" } do
  local left, since = rows "PendingBox", 0
  Menus.Tap(row("PendingBox", 0)[button])
  wait_until(function()
    if rows "PendingBox" == left - 1 then return true end
    -- A tap that lands as the league's own sync after the last answer holds the menu is tapped again, as a player would.
    since = since + 1
    if since > 30 and tap_point(row("PendingBox", 0)[button]) then
      since = 0
      tap(row("PendingBox", 0)[button])
    end
  end, 10, "the answer shown")
end
wait_until(function()
  return count_calls "answer_league_application" == answers + 3 and Menus.Ready "LeagueRosterMenu"
end, 10, "the answers sent")
back "LeagueHubMenu"
Menus.Tap "RosterButton"
Menus.WaitFor "LeagueRosterMenu"
Menus.Tap "PendingMembersButton"
assert(rows "PendingBox" == 0, "no applicant is left")
Menus.Tap "CurrentMembersButton"
assert(rows "RosterBox" == 3 and text_of "MembersText" == "MEMBERS: 3 / 30", "the two admitted are members")
-- An admitted player was last seen as they applied, a moment ago, at no midnight.
local seen = text_of "RosterBox.2.LastOnlineText"
assert(not seen:find "12:00:00 AM", "a real moment of the day: " .. seen)
screenshot("league_roster_admitted")

-- One's own row refuses; a bot is promoted and demoted, another kicked.
assert(text_of "SelectMemberText" == "Tap a member to manage them.", "the leader manages the others")
Menus.Tap(member_row(player).EditButton)
Menus.Tap "KickButton"
assert(answer_dialog() == "Cannot kick yourself!", "no kicking oneself")
local bots = {}
for index = 0, 1 do
  local name = tostring(row("RosterBox", index + 1).ProfileNameText:GetText()):match "^(.-):"
  bots[#bots + 1] = name
end
Menus.Tap(member_row(bots[1]).EditButton)
-- VIEW PROFILE shows the member's card, and a tap closes it.
Menus.Tap "ViewRosterButton"
wait_until(function()
  local card = widget "UProfilePopup"
  return card and card:GetBuildState() == "Ready"
end, 10, "the member's card")
assert(tostring(widget("UProfilePopup.ProfileNameText"):GetText()) == bots[1], "the card names the member")
assert(tostring(widget("UProfilePopup.LeagueNameText"):GetText()) == "Wardens of Talvorn", "and their league")
screenshot("league_roster_profile")
Menus.Tap "UProfilePopup.ClickAreaButton"
wait_until(function() return not widget "UProfilePopup" end, 10, "the card to close")
Menus.Tap "PromoteButton"
wait_until(function() return tostring(member_row(bots[1]).ProfileNameText:GetText()):find ": Officer" end, 10,
  "the promotion")
screenshot("league_roster_promoted")
Menus.Tap "DemoteButton"
wait_until(function() return tostring(member_row(bots[1]).ProfileNameText:GetText()):find ": Member" end, 10,
  "the demotion")
Menus.Tap(member_row(bots[2]).EditButton)
-- A refused kick is told by the roster alone.
message_box()
fail_next("kick_league_member", "refused")
Menus.Tap "KickButton"
assert(answer_dialog() == "Kick unsuccessful.", "the roster says the kick failed")
assert(message_box() == nil, "and nothing else does")
Menus.Tap "KickButton"
wait_until(function() return member_row(bots[2]) == nil end, 10, "the kick")
assert(count_calls "kick_league_member" == 2, "the refused kick and the kick")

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
-- The day's check-in was made in the first league, and goes with the player.
assert(member_row(player).CheckedInCheckbox:IsChecked(), "checked in today")
assert(not widget("CheckInButton"):GetIsEnabled(), "no second check-in in another league")
assert(count_calls "check_into_league" == 1, "one check-in")
screenshot("league_roster_leader")
back "LeagueHubMenu"
assert(text_of "LeagueMessageText.MyTextBlock" == "Raid at dusk.", "the hub shows the new message")

-- The leader buys the armory's next level with the league's coins, which the console gives, since the day's
-- check-in went to the first league.
local gifts = count_calls "give_league_coins"
console "CheatGiveLeagueCoins 500"
wait_until(function() return count_calls "give_league_coins" == gifts + 1 end, 10, "the league's coins")
Menus.Tap "UpgradesButton"
Menus.WaitFor "LeagueUpgradesMenu"
assert(not widget("UpgradeRankText"):IsVisible(), "the leader is not told that officers buy")
local before_coins = text_of "AvailablePointsText.MyTextBlock"
assert(text_of "ArmoryProgressText" == "1 / 3", "the armory's first level")
Menus.Tap "UpgradeArmoryButton"
wait_until(function() return text_of "ArmoryProgressText" == "2 / 3" and Menus.Ready "LeagueUpgradesMenu" end, 10,
  "the armory's next level")
assert(text_of "AvailablePointsText.MyTextBlock" ~= before_coins, "the coins are spent")
screenshot("league_upgrades_leader")
-- The last level costs more than is left: the back end refuses, and the player is told why.
local upgrades = count_calls "upgrade_armory"
message_box()
Menus.Tap "UpgradeArmoryButton"
-- The back end counts the call before its answer reaches the game, so the box is waited for.
wait_until(function()
  caption, told = message_box()
  return count_calls "upgrade_armory" == upgrades + 1 and caption and Menus.Ready "LeagueUpgradesMenu"
end, 10, "the refused upgrade's message")
assert(caption == "League" and told == "The league cannot afford it.", "a refused upgrade says why")
assert(text_of "ArmoryProgressText" == "2 / 3", "the refusal keeps the level")
back "LeagueHubMenu"

-- The mercenary selection, which no button opens, offers the player's characters, the first already in slot 0; a tap
-- lends the tapped one from slot 0 and goes back to the hub.
open "MercSelectionMenu"
wait_until(function() return rows "UMercSelectionMenu.CardBox" > 0 end, 5, "the player's characters")
screenshot("league_mercenary_selection")
local lends = count_calls "set_mercenary"
Menus.Tap "UMercSelectionMenu.CardBox.1.1"
Menus.WaitFor "LeagueHubMenu"
assert(count_calls "set_mercenary" == lends + 1, "the pick is sent")
Menus.Tap "MercenariesButton"
Menus.WaitFor "MercMenu"
wait_until(function() return rows "MercSlot0" == 1 end, 5, "the back end keeps the lent character in slot 0")
back "LeagueHubMenu"

-- ---- The raid, led: the second difficulty, the first sub-boss, and its log

Menus.Tap "RaidButton"
Menus.WaitFor "LeagueRaidManagementMenu"
Menus.Tap "DifficultyButton1"
assert(text_of "CurrentDifficultyText" == "Current Difficulty: Hard", "the second difficulty")
wait_until(function() return rows "RaidEnemyBox" == 2 end, 5, "the enemies of the second difficulty")
screenshot("league_raid_management_leader")
Menus.Tap "RaidEnemyBox.1.1"
Menus.WaitFor "LeagueRaidLogMenu"
assert(count_calls "select_raid_battle" == 1, "one battle selected")
assert(text_of "EnemyNameText" == "Starborn Morvath", "the first sub-boss")
assert(text_of "EnemyHealthText" == "100 percent health left", "untouched")
screenshot("league_raid_log_before")
-- REWARDS opens the raid at what felling the enemy pays.
Menus.Tap "RewardsButton"
local raid_menu = Menus.WaitFor "LeagueRaidMenu"
assert(raid_menu.EnemyTacticsSwitcher:GetActiveWidgetIndex() == 1, "the raid opens at its rewards")
screenshot("league_raid_rewards")
back "LeagueRaidLogMenu"

-- The raid menu, the edit team and back, the launch, a fight that plays itself, and the log after it.
Menus.Tap "RaidButton"
Menus.WaitFor "LeagueRaidMenu"
assert(text_of "EnemyNameText" == "Starborn Morvath", "the raid's enemy")
wait(1)
screenshot("league_raid")
Menus.Tap "EditTeamButton"
Menus.WaitFor "EditTeamMenu"
screenshot("league_raid_edit_team")
back "LeagueRaidMenu"
Menus.Tap "LaunchButton"
local mode = Fight.Start()
assert(count_calls "start_raid_match" == 2, "one start, after the member's")
advance_clock(60)
wait_until(function() return tap_point "mAutoPlayButtonLong" or tap_point "mAutoPlayButton" end, 5, "auto-play")
tap(tap_point "mAutoPlayButtonLong" and "mAutoPlayButtonLong" or "mAutoPlayButton")
-- A raid enemy starts with what the league left of its health, so a won fight would fell it: the fight ends, lost,
-- once the team has hurt it, and the log keeps the enemy with the damage dealt. The log shows whole percents, so
-- the team deals at least one.
wait_until(function()
  local foe = Fight.Foe()
  return foe.Health <= foe.HealthMax * 0.99
end, 120, "the enemy hurt")
console "CheatLose"
assert(mode:IsCombatOver(), "the fight is over")
wait_until(function() return widget "UMatchResultsPopup" end, 60, "the results")
wait(2)
screenshot("league_raid_results")
Menus.Tap "ContinueButton"
Menus.WaitFor "LeagueRaidLogMenu"
assert(count_calls "end_raid_match" == 2, "one report, after the member's")
wait_until(function() return rows "ScoreLogBox" == 1 end, 10, "the player's line in the log")
local raid = profile().m_LeagueManager.RaidInstances[1]
local record = raid.server_data.FightRecords[1].PlayerRecords[1]
local damage = record.TotalDamageDealt
assert(damage > 0 and #raid.server_data.FightRecords[1].PlayerRecords == 1, "the player alone dealt the damage")
local line = row("ScoreLogBox", 0)
assert(tostring(line.RankText:GetText()) == "1", "the player leads the log")
assert(tostring(line.DamageText:GetText()):gsub(",", "") == tostring(damage), "the log shows the damage")
assert(tostring(line.ProfileNameText:GetText()) == player, "the player's name")
assert(text_of "EnemyNameText" == "Starborn Morvath", "the same sub-boss")
local left = tonumber(text_of("EnemyHealthText"):match "^%s*(%d+)")
assert(left and left < 100, "the sub-boss has less health")
screenshot("league_raid_log_after")
back "LeagueRaidManagementMenu"
back "LeagueHubMenu"

-- ---- Handing the league over, and leaving

Menus.Tap "RosterButton"
roster = Menus.WaitFor "LeagueRosterMenu"
local tag = text_of "IDText":match "LEAGUE ID: (%w+)"
local heir = nil
for index = 0, rows "RosterBox" - 1 do
  local name = tostring(row("RosterBox", index).ProfileNameText:GetText()):match "^(.-):"
  if name ~= player then heir = heir or name end
end
Menus.Tap(member_row(heir).EditButton)
Menus.Tap "TransferOwnerButton"
wait_until(function() return roster:GetLocalRank() == "ELR_Officer" and Menus.Ready "LeagueRosterMenu" end, 10,
  "the handover")
assert(tostring(member_row(heir).ProfileNameText:GetText()):find ": Leader", "the heir leads")
assert(not widget("EditLeagueButton"):IsVisible() and not widget("InviteButton"):IsVisible(), "the leader's controls go")
screenshot("league_roster_handed_over")
Menus.Tap "QuitButton"
Menus.WaitFor "MainMenu"
assert(count_calls "leave_league" == 3, "left the third league")

-- ---- The menus that no button opens

open "LeagueSettingsMenu"
assert(text_of "mLeagueNameTextBox" == "LEAGUE NAME 3", "the test league's name")
assert(text_of "mPublicMessageTextBox" == "PLEASE JOIN MY LEAGUE!", "its message")
assert(widget("mPreferredLanguageComboBox"):GetSelectedOption() == "English", "its language")
Menus.Tap "mPreferredLanguageComboBox"
wait_until(function() return widget "Options" end, 5, "the language list")
screenshot("league_settings_languages")
tap "Options.3"
assert(widget("mPreferredLanguageComboBox"):GetSelectedOption() == "French", "a tapped language is chosen")
assert(not widget "Options", "the list closes")
screenshot("league_settings")
back "MainMenu"

for _, name in ipairs { "LeagueArmoryMenu", "LeagueWarsMenu" } do
  open(name)
  screenshot(name)
  back "MainMenu"
end

print(("league tag=%s raid_damage=%d rank=1"):format(tag, damage))
