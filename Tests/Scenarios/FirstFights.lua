-- switches: -skiptutorials -cheats
-- A new player's first fights, played as a new player plays them: attack taps in a steady rhythm, a block now and
-- then, and a special whenever one is lit. The campaign's first three battles on Normal with the starting team, the
-- challenge's first battle, then the campaign's second battle on Heroic. Prints a line for each fight's first try;
-- Tests/Scenarios/firstfights plays ten seeds and counts the wins.
local Campaign = require "Lib.Campaign"
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

local SPECIALS = { "mPlayerSpecialMoveButton1", "mPlayerSpecialMoveButton2", "mPlayerSpecialMoveButton3",
  "mPlayerSuperMoveButton" }
-- About three moves a second, and a block every few seconds.
local RHYTHM, TAPS_BETWEEN_BLOCKS = 0.3, 10

--- A special that the player could tap now, if any.
local function lit_special()
  for _, name in ipairs(SPECIALS) do
    local button = widget(name)
    if button and button.SpecialButtonState == "Active" and tap_point(name .. ".SpecialButton") then
      return name .. ".SpecialButton"
    end
  end
end

local function hold_block(seconds)
  local x, y = tap_point "mBlockButton"
  if not x then return end
  touch(1, x, y, true)
  wait(seconds)
  touch(1, x, y, false)
end

--- Plays the fight to its end through the HUD alone, and gives whether the player won.
local function play_as_a_new_player(mode)
  local taps = 0
  wait_until(function()
    if mode:IsCombatOver() then return true end
    local prompt = Fight.Prompt()
    local special = lit_special()
    if prompt then
      Fight.AnswerPrompt(prompt == "Swipe")
    elseif special then
      tap(special)
    elseif taps % TAPS_BETWEEN_BLOCKS == TAPS_BETWEEN_BLOCKS - 1 then
      hold_block(0.6)
    else
      Fight.Tap()
    end
    taps = taps + 1
    wait(RHYTHM)
    return mode:IsCombatOver()
  end, 900, "the end of the fight")
  local left = 0
  for _, fighter in ipairs(mode.AllPlayers) do left = left + math.max(fighter:GetHealthPercentage(), 0) end
  print(("after %d moves the team has %.0f%% of its health left"):format(taps, 100 * left / #mode.AllPlayers))
  return mode.bPlayerWon
end

local function report(battle, won)
  print(("first-fight seed=%s battle=%s won=%s"):format(switch "seed" or "none", battle, won and "yes" or "no"))
end

--- From the pre-fight menu through the fight and its results; gives whether the player won.
local function fight(start)
  local won = play_as_a_new_player(start())
  Menus.Tap "ContinueButton"
  return won
end

--- The next campaign battle: its first try counts, and a lost one is tried again until won, as a player would.
local function campaign_battle(battle)
  Campaign.OpenPreFight()
  local won = fight(Campaign.Fight)
  report(battle, won)
  for _ = 1, 3 do
    if won then return end
    Campaign.OpenPreFight()
    won = fight(Campaign.Fight)
  end
  if not won then
    -- Whoever cannot win goes on past the battle, so that the later ones are still measured.
    console("UnlockCampaignProgressionToBattle Chapter1Battle" .. (tonumber(battle:match "%d$") + 1) .. " 0 1")
    wait(1)
  end
end

Menus.Boot()
Menus.TapUntil("mCampaignButton", function() return Menus.Ready "CampaignMenu" end, "CampaignMenu")
for number = 1, 3 do campaign_battle("campaign" .. number) end

Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
Menus.Tap "mChallengesButton"
Menus.WaitFor "ChallengeEventMenu"
Menus.Tap "DifficultyButton1"
report("challenge1", fight(function()
  Menus.WaitFor "PreFightMenu"
  Menus.Tap "FightButton"
  return Fight.Start()
end))

-- The same player on Heroic, where the second battle should still be hard to win.
Menus.WaitFor "ChallengeEventMenu"
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
console "UnlockCampaignProgressionToBattle Chapter1Battle2 1 1"
wait(1)
Menus.TapUntil("mCampaignButton", function() return Menus.Ready "CampaignMenu" end, "CampaignMenu")
local heroic = wait_until(function()
  local tab = widget("mTabBar"):GetTabBtnByName "HeroicDifficultyButton"
  return tab and tab.mBtn:GetIsEnabled() and tab.mBtn
end, 10, "the Heroic tab to open")
tap(heroic)
Campaign.OpenPreFight()
report("heroic2", fight(Campaign.Fight))
