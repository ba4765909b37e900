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

--- What a super's cinematic waits for: a tap on its button, or a swipe up.
function Fight.AnswerPrompt(swipe)
  touch(0, X, 500, true)
  wait()
  if swipe then
    touch(0, X, 250, true)
    wait()
  end
  touch(0, X, swipe and 250 or 500, false)
end

--- The prompt of a super's cinematic, while it waits: "Swipe" or "Mash".
function Fight.Prompt()
  for _, kind in ipairs { "Swipe", "Mash" } do
    if widget("UUMGHUDMiniGame" .. kind) then return kind end
  end
end

--- Attacks until the fight is over.
function Fight.KnockOut(mode)
  wait_until(function()
    Fight.Tap()
    return mode:IsCombatOver()
  end, 90, "the knockout")
end

--- The tutorial's frame on a part of the HUD (a path or the part itself), while it glows.
function Fight.Framed(part)
  local found = type(part) == "string" and widget(part) or part
  local frame = found and found.mFTUEHightLight
  return frame and frame.Frame:IsOnScreen()
end

function Fight.Swipe(right, down)
  for step = 0, 2 do
    touch(0, X + right * step * 50, Y + down * step * 50, step < 2)
    wait()
  end
end

return Fight
