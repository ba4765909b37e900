-- switches: -seed=2
-- Both HUD layouts in a running fight against the clock, and what the tutorial fight's lessons put on them, as its
-- map's script would.
local Fight = require "Lib.Fight"

game:GetOuter().GameSingleton.FightModifiers = { NewObject(game, { Class = "UFightModifier_CountDown", BattleLength = 90 }) }
console "open DebugFight"
wait_until(function() return map_name() == "DebugFight" end, 30, "the fight map")
local mode = Fight.Start()
local hud = function() return widget "UUMGHUD" end

local function shown(path)
  local found = widget(path)
  return found and found:IsOnScreen()
end

-- A running fight in the thumb layout, then in the grip layout.
local function hurt_the_opponent(below)
  wait_until(function()
    Fight.Tap()
    wait(0.1)
    local bar = widget "mAIHealth.mHealthProgressBar"
    return bar and bar.Percent < below
  end, 30, "the opponent to be hurt")
end

hurt_the_opponent(0.9)
mode:SetCurrentPower(true, 6)
wait(0.3)
screenshot "Thumb"

mode:ToggleHUD(true)
wait_until(function() return shown "mPlayerBlockButton" end, 5, "the grip layout")
assert(next(widget("mPlayerSpecialMoveButton1").LoadedSpecialIcons), "the grip layout's specials have no icons")
hurt_the_opponent(0.8)
mode:SetCurrentPower(true, 10)
wait(0.3)
screenshot "Grip"
tap "mPlayerSpecialMoveButton2.SpecialButton"
wait_until(function() return Fight.Hero():IsPerformingSpecialAttack() end, 3, "a special from the grip layout")
wait_until(function() return Fight.Hero():IsIdle() end, 10, "the end of the special")
mode:ToggleHUD(false)
wait_until(function() return shown "mPlayerBlockButton" end, 5, "the thumb layout")

-- The first lessons leave only the attacks, and then the block, which the tutorial frames.
mode:SetTutorialMode "PreFight1"
wait()
assert(not shown "mPlayerBlockButton" and not shown "mPlayerSpecialMoveButton1", "controls before their lesson")
assert(not shown "mPauseButton" and not shown "mAutoPlayButton", "pause and auto play in the tutorial")
hud():Tutorial_SetModeText("Tap the screen to attack")
hud():Tutorial_SetNumCheckboxes(3)
hud():Tutorial_FadeInModeUI()
for count = 1, 2 do
  Fight.Tap()
  hud():Tutorial_SetCheckedOffCount(count)
end
wait(0.6)
screenshot "TutorialChecklist"

-- Either side's notice stands whole beside the widest lesson's line, rather than under it.
hud():Tutorial_SetModeText("Now knock your opponent out")
wait(0.3)
local function apart(a, b)
  local al, at, aw, ah = screen_box(a)
  local bl, bt, bw, bh = screen_box(b)
  return al + aw <= bl or bl + bw <= al or at + ah <= bt or bt + bh <= at
end
for _, notice in ipairs { "PerfectBlock", "PowerDrainReversed" } do
  for _, side in ipairs { true, false } do
    hud():ShowStatusText(side, hud()[notice .. "Message"])
    local notice_text = widget(side and "mPlayerStatusTextWidget.mText" or "mAIStatusTextWidget.mText")
    wait_until(function() return notice_text:IsOnScreen() end, 2, notice)
    screenshot("TutorialNotice" .. notice)
    assert(apart(notice_text, widget "Card"), ("%s is drawn under the lesson's line"):format(tostring(notice_text:GetText())))
    wait_until(function() return not notice_text:IsOnScreen() end, 3, "the notice to go")
  end
end

mode:SetTutorialMode "PreBlock"
hud():Tutorial_SetModeText("Hold the button to block")
hud():Tutorial_SetNumCheckboxes(1)
wait(0.6)
assert(shown "mPlayerBlockButton", "no block button in its lesson")
assert(Fight.Framed "mPlayerBlockButton", "the block button is not framed")
screenshot "TutorialBlock"
mode:SetTutorialMode "Block"
wait(0.6)
assert(not Fight.Framed "mPlayerBlockButton", "the frame outlives its lesson")

-- The specials return, and are framed once they can be paid for.
mode:SetTutorialMode "PreFight2"
mode:SetCurrentPower(true, 10)
mode:SetTutorialMode "Special"
hud():Tutorial_SetModeText("Tap a glowing special")
wait(0.6)
assert(Fight.Framed "mPlayerSpecialMoveButton1", "the special is not framed")
assert(not shown "mPlayerSuperMoveButton", "a super move in the tutorial")
screenshot "TutorialSpecial"

-- The tag lesson frames Pirouel on the bench, and the frame goes once she is in.
mode:SetTutorialMode "PreSwap"
mode:SetTutorialMode "Swap_PirouelText"
hud():Tutorial_SetModeText("Tap Pirouel to tag her in")
wait(0.6)
local pirouel = "mPlayerPortraits.mPortraitsBox.2"
assert(widget(pirouel).MyCharacters[1].CharacterType == "Pirouel_A", "Pirouel is not second")
assert(Fight.Framed(pirouel), "Pirouel's portrait is not framed")
assert(not Fight.Framed "mPlayerSpecialMoveButton1", "the specials are still framed")
screenshot "TutorialSwap"
local portrait = widget(pirouel)
wait_until(function()
  if Fight.Hero().CharacterType == "Pirouel_A" then return true end
  if Fight.Hero():IsIdle() then tap(portrait) end
  wait(0.2)
end, 10, "Pirouel to tag in")
mode:SetTutorialMode "PostSwap"
wait(0.6)
assert(not Fight.Framed(portrait), "the frame outlives the tag")

mode:SetTutorialMode "PostProjectile"
mode:SetTutorialMode "None"
wait(0.6)
assert(shown "mPauseButton" and shown "mPlayerSuperMoveButton", "the HUD after the tutorial")
