-- switches: -map=DebugFight -seed=1
-- The HUD of a real fight comes up, and its buttons answer to real touches.

local fight = wait_until(function() return actors("ACombatGameMode")[1] end, 20, "the fight")
wait_until(function() return widget "UUMGHUDFightText.Word" end, 30, "the opening banner")
wait(0.5)
screenshot "banner"
wait_until(function() return tap_point "mBlockButton" end, 10, "the HUD")

local hero = fight.CurrentPlayerCharacter
local x, y = tap_point "mBlockButton"
touch(0, x, y, true)
wait_until(function() return hero:IsBlocking() end, 2, "the block")
touch(0, x, y, false)
wait_until(function() return hero:IsIdle() end, 3, "the end of the block")

tap "mPlayerPortraits.mPortraitsBox.2"
wait_until(function() return fight.CurrentPlayerCharacter ~= hero end, 5, "the tag")

tap "mAutoPlayButtonLong"
wait_until(function()
  local bar = widget "mAIHealth.mHealthProgressBar"
  return bar and bar.Percent < 0.9
end, 30, "the opponent to be hurt")
wait(0.2)
screenshot "hud"
