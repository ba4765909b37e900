-- Finding the way through the menus, by taps.
local Menus = {}

-- A run with a mishap ordered answers the server's error as a player does, with Retry, whatever it waits for.
if switch "fault" then
  local wait_until_plainly = wait_until
  -- luacheck: globals wait_until
  function wait_until(condition, seconds, what)
    return wait_until_plainly(function()
      if tap_point "UServerErrorPopup.mCloseBtn" then tap "UServerErrorPopup.mCloseBtn" end
      return condition()
    end, seconds, what)
  end
end

--- The menu of that name, if it is the current one and takes touches.
function Menus.Ready(name)
  local manager = game.m_MenuManager
  local menu = manager and manager:GetCurrentMenuType() == "EMT_" .. name and manager:GetCurrentMenu()
  return menu and menu:GetBuildState() == "Ready" and menu
end

function Menus.WaitFor(name)
  return wait_until(function() return Menus.Ready(name) end, 30, name)
end

--- Taps a widget as soon as it can be tapped.
function Menus.Tap(path)
  wait_until(function() return tap_point(path) end, 30, path)
  tap(path)
end

--- Drags the scroll area sideways until the widget can be tapped.
function Menus.ScrollTo(target, area)
  for _ = 1, 8 do
    if tap_point(target) then return end
    local x, y = tap_point(area)
    touch(0, x + 200, y, true) wait() touch(0, x - 200, y, true) wait() touch(0, x - 200, y, false)
    wait(0.6)
  end
end

--- From the boot screen to the main menu, claiming the daily reward on the way.
function Menus.Boot()
  wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
  wait_until(function() return Menus.Ready "MainMenu" or Menus.Ready "DailyLoginMenu" end, 30, "the first menu")
  if Menus.Ready "DailyLoginMenu" then
    screenshot("daily_reward")
    Menus.Tap "mClaimBtn"
  end
  return Menus.WaitFor "MainMenu"
end

return Menus
