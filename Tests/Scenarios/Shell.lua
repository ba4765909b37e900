-- switches: -skiptutorials
-- runs: 2
-- The shell as a new player meets it, by taps alone: settings and credits, their own card, the screen name menu, the
-- inbox and the chat. The second run, in the same user folder, finds what the first one kept.
local Menus = require "Lib.Menus"

local function profile() return game:GetPlayerProfile() end
local function popup() return game.m_PopupManager.PopupQueue[1] end
local function name_shown() return tostring(widget("PlayerModule.mScreenNameTxt"):GetText()) end
local function report(chat_lines)
  print(("shell name=%s gems=%d chat_lines=%d"):format(profile():GetDisplayName(),
    profile():GetCurrencyAmount "HardCurrency", chat_lines))
end

--- What the game plays at: each sound class's volume follows the two sliders, the master scaling the music too.
local function assert_classes_follow(master, music)
  local function near(path, want)
    local got = LoadAsset(path).Properties.Volume
    assert(math.abs(got - want) < 1e-4, ("%s plays at %.3f, not %.3f"):format(path, got, want))
  end
  near("/Game/Audio/Effects", master)
  near("/Game/Audio/Voices", master)
  near("/Game/Audio/Music", master * music)
end

Menus.Boot()

if switch "run" == "2" then
  assert(name_shown() == "Wren the Younge", "the name is kept")
  assert(tostring(profile():GetAvatar()):find("Tarnex_A"), "the face is kept")
  local master, music = profile():GetMasterVolume(), profile():GetMusicVolume()
  assert(master > 0.2 and master < 0.8 and music > 0.2 and music < 0.8, "the volumes are kept")
  assert_classes_follow(master, music)
  Menus.Tap "mInboxButton"
  Menus.WaitFor "InboxMenu"
  local list = wait_until(function() return widget "List" and widget("List"):GetChildrenCount() > 0 and widget "List" end,
    10, "the inbox's rows")
  for index = 0, list:GetChildrenCount() - 1 do
    local entry = list:GetChildAt(index)
    if tostring(entry:GetSubject()) == "Welcome to Talvorn" then tap(entry) end
  end
  wait_until(function() return widget("Body"):IsOnScreen() end, 10, "the welcome message")
  assert(not widget("ClaimButton"):IsOnScreen(), "a claimed gift stays claimed")
  screenshot("second_run_inbox")
  report(0)
  return
end

-- Settings: both volumes, damage numbers off, the link buttons, the credits and back.
Menus.Tap "mSettingsButton"
Menus.WaitFor "SettingsMenu"
screenshot("settings")
assert(widget("AccountInfoButton"):GetIsEnabled() == game.m_MenuManager:HasMenu "EMT_DiagnosticMenu",
  "account information is there once its screen is")
-- With no sign-in service, no platform service, no unfinished payment and no store page, each of these tells the
-- player so.
for _, case in ipairs {
  { "FacebookButton", "Facebook Linking",
    "Facebook is not available in this copy of the game, so the account cannot be linked to it." },
  { "GameCenterButton", "Gamecenter Linking",
    "Game Center is not available in this copy of the game, so the account cannot be linked to it." },
  { "AchievementsButton", "Achievements", "No achievements are available." },
  { "RestoreButton", "Restore Purchases", "There are no purchases to restore." },
  { "RateButton", "Rate Us", "This copy of the game is in no store, so there is no page to rate it on." },
} do
  local button, caption, text = table.unpack(case)
  Menus.Tap(button)
  local shown_caption, shown_text = message_box()
  assert(shown_caption == caption and shown_text == text,
    ("%s shows %s: %s"):format(button, tostring(shown_caption), tostring(shown_text)))
  if button == "FacebookButton" then screenshot("settings_connect_facebook") end
end
assert(Menus.Ready "SettingsMenu", "the link buttons leave the menu as it was")
assert(message_box() == nil, "each message box is read once")
-- A tap halfway along a slider sets half the volume.
Menus.Tap "MasterSlider"
Menus.Tap "MusicSlider"
Menus.Tap "DamageNumbers"
Menus.Tap "CreditsButton"
Menus.WaitFor "CreditsMenu"
screenshot("credits")
Menus.Tap "mBackBtn"
Menus.WaitFor "SettingsMenu"
Menus.Tap "mBackBtn"
Menus.WaitFor "MainMenu"
assert(not profile():GetShouldShowDamageText(), "damage numbers are off")
local master, music = profile():GetMasterVolume(), profile():GetMusicVolume()
assert(master > 0.2 and master < 0.8 and music > 0.2 and music < 0.8, "both volumes are about half")
assert_classes_follow(master, music)

-- The player's own card: a listed word is refused with a note, a clean name shows in the top bar, another face.
local function erase(count) return ("\b"):rep(count) end

local function open_profile()
  Menus.Tap "PlayerModule"
  wait_until(function() return popup() and popup():GetBuildState() == "Ready" and popup():IsA "UPlayerIconPopup" end,
    30, "the player icon popup")
end

open_profile()
screenshot("player_popup")
Menus.Tap "mNameField"
type_text(erase(20) .. "Darn Fighter\n")
wait_until(function() return widget("NameNote"):IsOnScreen() end, 10, "the note under a refused name")
assert(tostring(widget("mNameField"):GetText()) == "Challenger", "a refused name is put back")
screenshot("player_popup_refused")
-- Leaving the box by a tap on a face commits the name, and that one tap picks the face too. The faces alternate with
-- spacers: the third face is the fifth child.
Menus.Tap "mNameField"
type_text(erase(20) .. "Wren of the Vale, a long name")
local face = widget("mContainer"):GetChildAt(4)
tap(face)
assert(face.mHighlight:GetVisibility() == "Visible", "the tap that left the name's box did not pick the face")
wait_until(function() return name_shown() == "Wren of the Val" end, 10, "the new name in the top bar")
Menus.Tap "ConfirmButton"
wait_until(function() return popup() == nil end, 10, "the popup to close")
wait_until(function() return tostring(profile():GetAvatar()):find("Tarnex_A") end, 10, "the new face")

-- The screen name menu, which no button opens, holds no longer a name than the back end takes, renames once and goes
-- back.
game.m_MenuManager:TransitionToMenu("EMT_ScreenNameMenu")
Menus.WaitFor "ScreenNameMenu"
screenshot("screen_name")
Menus.Tap "NameBox"
type_text("Wren the Younger of Vale")
assert(tostring(widget("NameBox"):GetText()) == "Wren the Younge", "the box holds fifteen characters")
type_text("\n")
Menus.WaitFor "MainMenu"
assert(name_shown() == "Wren the Younge", "the screen name menu renamed the player")

-- The inbox: read the welcome, claim its gems, delete the announcement.
local function row(subject)
  local list = widget "List"
  for index = 0, list:GetChildrenCount() - 1 do
    local entry = list:GetChildAt(index)
    if tostring(entry:GetSubject()) == subject then return entry end
  end
end
Menus.Tap "mInboxButton"
Menus.WaitFor "InboxMenu"
local gems = profile():GetCurrencyAmount "HardCurrency"
wait_until(function() return row "Welcome to Talvorn" end, 10, "the welcome message")
tap(row("Welcome to Talvorn"))
wait_until(function() return widget("Body"):IsOnScreen() end, 10, "the open message")
wait_until(function() return not row("Welcome to Talvorn").Unread:IsOnScreen() end, 10, "the message to be read")
screenshot("inbox")
Menus.Tap "ClaimButton"
wait_until(function() return profile():GetCurrencyAmount "HardCurrency" == gems + 50 end, 10, "the welcome gems")
wait_until(function() return widget("DeleteButton"):IsOnScreen() end, 10, "a claimed gift to be deletable")
tap(row("A new chapter"))
wait_until(function() return not row("A new chapter").Unread:IsOnScreen() end, 10, "the announcement to be read")
Menus.Tap "DeleteButton"
wait_until(function() return row "A new chapter" == nil end, 10, "the announcement to go")
screenshot("inbox_after")
Menus.Tap "mBackBtn"
Menus.WaitFor "MainMenu"

-- The chat: a line in the log and the preview, a listed word masked, and another player's card from their line.
local function lines() return widget("Lines"):GetChildrenCount() end
local function said(index) return tostring(widget("Lines"):GetChildAt(index).Said:GetText()) end
wait_until(function() return game.m_LobbyManager:GetJoinedLobbyIds()[1] end, 30, "the chat lobby")
Menus.Tap "PreviewButton"
wait_until(function() return widget("Log"):IsOnScreen() end, 10, "the chat log")
local before = lines()
Menus.Tap "Entry"
type_text("Hello from the shell")
-- What the player waits, on the machine's clock: the filter's round trip, the send and the echo.
type_text("\n")
local pressed, frames = wall_seconds(), 0
while lines() == before do
  coroutine.yield()
  frames = frames + 1
  assert(wall_seconds() - pressed < 10, "the line never reached the log")
end
print(("shell enter_to_line frames=%d wall_seconds=%.3f"):format(frames, wall_seconds() - pressed))
assert(said(lines() - 1) == "Hello from the shell", "the line is shown as it was said")
assert(tostring(widget("PreviewText"):GetText()) == "Hello from the shell", "the preview shows the latest line")
-- The entry keeps the keyboard after Enter, so the next line is typed at once, spaces and all.
assert(widget("Entry"):HasKeyboardFocus(), "the entry keeps the keyboard after Enter")
type_text("what the heck\n")
wait_until(function() return said(lines() - 1) == "what the ****" end, 10, "the masked line")
-- Emoji reach the log as they were typed, and the emoji font draws them.
wait(1)
type_text("Good fight \u{1F600}\u{1F44D}\u{1F3FD}\n")
wait_until(function() return said(lines() - 1) == "Good fight \u{1F600}\u{1F44D}\u{1F3FD}" end, 10,
  "the line with emoji, whole")
chat_as("Visitor", "Greetings, Wren")
wait_until(function() return said(lines() - 1) == "Greetings, Wren" end, 10, "the visitor's line")
screenshot("chat")
-- A long line keeps the log's size: a word longer than a row breaks between letters.
chat_as("Visitor", "Hello league! This line is longer than a row of the log, and so is its last word: "
  .. ("W"):rep(80))
wait_until(function() return said(lines() - 1):find("WWW", 1, true) end, 10, "the visitor's long line")
wait(0.2)
local long_line = widget("Lines"):GetChildAt(lines() - 1).Said
assert(long_line:GetShownFontSize() >= long_line.Font.Size,
  ("a long line in the log is set at %d, not %d"):format(long_line:GetShownFontSize(), long_line.Font.Size))
-- The preview cuts it short at its own size.
local preview = widget "PreviewText"
assert(preview:GetShownFontSize() >= preview.Font.Size,
  ("the preview sets a long line at %d, not %d"):format(preview:GetShownFontSize(), preview.Font.Size))
-- A long line being typed keeps its size and shows its end, all of it inside the entry.
type_text(("A long line typed into the chat, "):rep(3))
wait(0.2)
local entry = widget "Entry"
assert(entry:GetShownFontSize() >= entry.Font.Size,
  ("a long line being typed is set at %d, not %d"):format(entry:GetShownFontSize(), entry.Font.Size))
screenshot("chat_long_lines")
type_text(("\b"):rep(99))
tap(widget("Lines"):GetChildAt(lines() - 1).SenderButton)
wait_until(function() return popup() and popup():IsA "UProfilePopup" and popup():GetBuildState() == "Ready" end, 10,
  "the visitor's card")
assert(tostring(widget("ProfileNameText"):GetText()) == "Visitor", "the card names the sender")
screenshot("profile_popup")
Menus.Tap "ClickAreaButton"
wait_until(function() return popup() == nil end, 10, "the card to close")
-- A long name (the back end keeps up to 254 characters) stays in the preview's pill, over none of the top bar's
-- counters.
local long_name = ("M"):rep(60)
chat_as(long_name, "A long name")
wait_until(function() return tostring(widget("PreviewName"):GetText()) == long_name end, 10, "the long name's line")
local name_x, covered_by = tap_point("PreviewName")
assert(name_x, ("a long name in the preview is under another widget: %s"):format(covered_by))
screenshot("chat_long_name")
-- And its sender's card opens from the log as any other's.
tap(widget("Lines"):GetChildAt(lines() - 1).SenderButton)
wait_until(function() return popup() and popup():IsA "UProfilePopup" and popup():GetBuildState() == "Ready" end, 10,
  "the long-named sender's card")
Menus.Tap "ClickAreaButton"
wait_until(function() return popup() == nil end, 10, "the card to close")
Menus.Tap "mHomeBtn"
wait_until(function() return not widget("Log"):IsOnScreen() end, 10, "Home to close the chat log")

report(lines())
