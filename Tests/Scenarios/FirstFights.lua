-- switches: -skiptutorials -cheats
-- A new player's first fights, played as a new player plays them: attack taps at about three a second, a block raised
-- in answer to a blow the player has seen begin, a moment after it begins, and a special whenever one is lit. The
-- campaign's first three battles on Normal with the starting team, the challenge's first battle, then the campaign's
-- second battle on Heroic. Prints a line for each fight's first try; Tests/Scenarios/firstfights plays ten seeds and
-- counts the wins.
local Campaign = require "Lib.Campaign"
local Fight = require "Lib.Fight"
local Menus = require "Lib.Menus"

local SPECIALS = { "mPlayerSpecialMoveButton1", "mPlayerSpecialMoveButton2", "mPlayerSpecialMoveButton3",
  "mPlayerSuperMoveButton" }
-- About three taps a second, never quite evenly.
local TAP_GAP, TAP_SPREAD = 0.25, 0.15
-- A person needs a third of a second at the least to see a blow coming and raise the guard, often more; and now and
-- then does not see it at all.
local REACTION_MIN, REACTION_SPREAD, SEES_A_BLOW = 0.3, 0.25, 0.8

--- A special that the player could tap now, if any.
local function lit_special()
  for _, name in ipairs(SPECIALS) do
    local button = widget(name)
    if button and button.SpecialButtonState == "Active" and tap_point(name .. ".SpecialButton") then
      return name .. ".SpecialButton"
    end
  end
end

--- What the player sees of the opponent: the swing it is in, as a montage and how far into it, or nothing.
local function swing_of(foe)
  if not foe or foe:GetCurrentAttackType() == "None" then return end
  local animation = foe.Mesh:GetAnimInstance()
  local montage = animation:GetCurrentActiveMontage()
  return montage, montage and animation:Montage_GetPosition(montage)
end

--- Watches the opponent's swings and answers each one that it sees begin with a block, a reaction time later, held
--- until the swing is over. Taps attacks meanwhile.
local function new_player(mode)
  local world = mode:GetWorld()
  local function now() return world:GetRealTimeSeconds() end
  local seen, seen_at, block_at, blocking, next_tap = nil, 0, nil, nil, 0
  local player = { moves = 0 }

  local function raise_guard()
    local x, y = tap_point "mBlockButton"
    if not x then return end
    touch(1, x, y, true)
    blocking = { x = x, y = y }
  end
  local function lower_guard()
    touch(1, blocking.x, blocking.y, false)
    blocking = nil
  end

  --- One look at the fight and at most one move; gives whether the fight is over.
  function player.step()
    if mode:IsCombatOver() then
      if blocking then lower_guard() end
      return true
    end
    local montage, position = swing_of(Fight.Foe())
    if not montage then
      -- The run of blows is over before the guard could rise: the next one is seen afresh.
      block_at = nil
    elseif (montage ~= seen or position < seen_at) and math.random() < SEES_A_BLOW then
      block_at = block_at or now() + REACTION_MIN + REACTION_SPREAD * math.random()
    end
    seen, seen_at = montage, position or 0

    if blocking then
      -- Kept up while the swing lasts.
      if not montage then lower_guard() end
    elseif block_at and now() >= block_at then
      block_at = nil
      raise_guard()
      player.moves = player.moves + 1
    elseif now() >= next_tap then
      local prompt = Fight.Prompt()
      local special = lit_special()
      if prompt then
        Fight.AnswerPrompt(prompt == "Swipe")
      elseif special then
        tap(special)
      else
        Fight.Tap()
      end
      player.moves = player.moves + 1
      next_tap = now() + TAP_GAP + TAP_SPREAD * math.random()
    end
    return mode:IsCombatOver()
  end
  return player
end

--- Plays the fight to its end through the HUD alone, and gives whether the player won.
local function play_as_a_new_player(mode)
  local player = new_player(mode)
  wait_until(player.step, 900, "the end of the fight")
  local left = 0
  for _, fighter in ipairs(mode.AllPlayers) do left = left + math.max(fighter:GetHealthPercentage(), 0) end
  print(("after %d moves the team has %.0f%% of its health left"):format(player.moves, 100 * left / #mode.AllPlayers))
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
