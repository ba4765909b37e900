-- The running fight, and a player's moves in it.
local Fight = {}

local X, Y = 640, 340

-- Waits for the opening banner to end, and gives the game mode.
function Fight.Start()
  return wait_until(function()
    local mode = actors("ACombatGameMode")[1]
    return mode and mode.bCombatStarted and mode
  end, 30, "the fight to start")
end

function Fight.Hero() return actors("ACombatGameMode")[1]:GetCurrentPlayerCharacter() end
function Fight.Foe() return actors("ACombatGameMode")[1]:GetCurrentAICharacter() end

function Fight.Tap()
  touch(0, X, Y, true)
  wait()
  touch(0, X, Y, false)
  wait()
end

--- Attacks until the fight is over.
function Fight.KnockOut(mode)
  wait_until(function()
    Fight.Tap()
    return mode:IsCombatOver()
  end, 90, "the knockout")
end

--- The tutorial's frame on a part of the HUD, while it is up.
function Fight.Framed(path)
  local found = widget(path)
  local frame = found and found.mFTUEHightLight
  return frame and frame:IsOnScreen()
end

function Fight.Swipe(right, down)
  for step = 0, 2 do
    touch(0, X + right * step * 50, Y + down * step * 50, step < 2)
    wait()
  end
end

return Fight
