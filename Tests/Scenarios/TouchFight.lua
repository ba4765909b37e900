-- switches: -map=DebugFight -seed=1
-- A player uses every control of the fight screen, and goes on to win.
local Fight = require "Lib.Fight"

local mode = Fight.Start()

-- Tries again until the opponent leaves an opening.
local function perform(what, input, happened)
  for _ = 1, 20 do
    wait_until(function() return Fight.Hero():IsIdle() end, 20, "the fighter to be free")
    input()
    for _ = 1, 30 do
      if happened() then return end
      wait()
    end
  end
  error("never managed " .. what)
end

local function attack(attackType, input, impactTime)
  perform(attackType, input, function() return Fight.Hero():GetCurrentAttackType() == attackType end)
  wait(impactTime)
  screenshot(attackType)
end

local function withFullPower(button)
  return function()
    mode:SetCurrentPower(true, 10)
    wait_until(function() return not mode:SpecialsOnCooldown(true) and Fight.Hero():IsIdle() end, 20, "the cooldown")
    tap(button .. ".SpecialButton")
  end
end

wait(1)
attack("NormalAttack", Fight.Tap, 0.22)
attack("DashForwardAttack", function() Fight.Swipe(1, 0) end, 0.4)
attack("JumpAttack", function() Fight.Swipe(0, -1) end, 0.4)
attack("LowAttack", function() Fight.Swipe(0, 1) end, 0.4)
attack("ProjDashBackAttack", function() Fight.Swipe(-1, 0) end, 0.5)

local x, y = tap_point("mBlockButton")
perform("a block", function() touch(0, x, y, true) end, function() return Fight.Hero():IsBlocking() end)
wait(0.3)
screenshot("Block")
assert(Fight.Hero():IsBlocking() and widget("mBlockingLight"):IsOnScreen(), "the block button is not lit")
touch(0, x, y, false)

-- Two fingers held in the ring block too, as Space and the right mouse button do, and light the button all the same.
perform("a two-finger block", function()
  touch(0, 500, 300, true)
  touch(1, 780, 300, true)
end, function() return Fight.Hero():IsBlocking() end)
wait(0.3)
assert(widget("mBlockingLight"):IsOnScreen(), "the block button is not lit while two fingers block")
screenshot("BlockWithTwoFingers")
touch(0, 500, 300, false)
touch(1, 780, 300, false)
wait(0.3)
assert(not widget("mBlockingLight"):IsOnScreen(), "the block button stays lit after the block")

attack("SpecialAttack1", withFullPower("mPlayerSpecialMoveButton1"), 0.62)
attack("SpecialAttack2", withFullPower("mPlayerSpecialMoveButton2"), 0.6)
-- The super spends a combo, whose counter must not come back with the HUD after the cinematic.
wait_until(function()
  Fight.Tap()
  return widget("mPlayerComboMeter"):IsOnScreen()
end, 20, "a combo on the counter")
attack("SuperMove", withFullPower("mPlayerSuperMoveButton"), 1.3)
assert(mode.bSuperCinematicPlaying, "the super plays no cinematic")
-- Midway the super waits for a swipe up.
wait_until(function()
  Fight.Swipe(0, -1)
  wait(0.2)
  return Fight.Hero():IsIdle() and tap_point "mBlockButton"
end, 10, "the end of the super")
screenshot("AfterSuper")
assert(not widget("mPlayerComboMeter"):IsOnScreen(), "the spent combo's counter is back after the super")

local first = Fight.Hero()
perform("a tag", function()
  wait_until(function() return tap_point("mPlayerPortraits.mPortraitsBox.2") end, 5, "the portraits")
  tap("mPlayerPortraits.mPortraitsBox.2")
end, function() return Fight.Hero() ~= first end)
wait(0.4)
screenshot("Tag")

wait_until(function()
  Fight.Tap()
  wait(0.1)
  return mode:IsCombatOver()
end, 600, "the last knock-out")
assert(mode.bPlayerWon, "the stronger team lost")
