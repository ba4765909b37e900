-- Finding the way through the menus, by taps.
local Menus = {}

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
