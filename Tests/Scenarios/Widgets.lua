-- switches: -map=Gallery
-- The frontend's mission, campaign, story and arena widgets on the gallery's pages, tapped as a player would.
local function told() return widget("Tapped"):GetText() end

local function expect_tap(path, text)
  tap(path)
  wait(0.3)
  assert(told():find(text, 1, true), ("tapping %s tells %q, not %q"):format(path, told(), text))
end

wait_until(function() return widget "ShowWidgets" end, 10, "the gallery")
-- Cards need the game data.
wait_until(function() return game:IsOnlineGameDataLoaded() end, 30, "the game data")
wait(0.5)
tap("ShowWidgets")
wait_until(function() return widget "Opponent" end, 5, "the arena page")
wait(0.5)
screenshot("widgets_arena")
expect_tap("Opponent", "the opponent")
expect_tap("Promotion", "the offer")
expect_tap("OldMedium", "EMT_MPHubMenu")
assert(widget("Opponent.Threat"):GetText() == "5,470", "the threat counts the three cards shown: " .. widget("Opponent.Threat"):GetText())

tap("NextPage")
wait_until(function() return widget "OpenBattle" end, 5, "the campaign page")
wait(0.5)
screenshot("widgets_campaign")
expect_tap("OpenBattle", "a campaign battle")
expect_tap("BossBattle", "the boss battle")
expect_tap("HeroicTab", "the Heroic tab")
expect_tap("FirstStop", "map stop 1")
expect_tap("OpenNode", "the Moonwell story node")
assert(not tap_point("DoneBattle"), "a battle won once takes no second tap")
assert(not tap_point("ClosedNode"), "a closed story node takes no tap")
tap("MoonwellChapter.Press")
wait(0.6)
assert(widget("MoonwellChapter").missionsAreVisible, "the chapter folds its missions out")
expect_tap("MoonwellChapter.Missions.1", "Toll_at_the_Gate, chapter The_Road_to_the_Moonwell")
assert(not tap_point("MoonwellChapter.Missions.2"), "a locked mission takes no tap")
screenshot("widgets_campaign_open")

tap("NextPage")
wait_until(function() return widget "Claimable" end, 5, "the missions page")
wait(0.5)
screenshot("widgets_missions")
expect_tap("Waiting.Mission", "the waiting operation")

tap("ClosePage")
wait(0.3)
assert(not widget "Opponent", "Close takes the page away")
