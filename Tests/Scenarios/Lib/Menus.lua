-- Finding the way through the menus, by taps.
local Menus = {}

-- A run with a mishap ordered answers the server's error as a player does, with Retry, whatever it waits for; so
-- too a notice with a single button, as the boot screen's after a refused login, and the device's alert at start-up.
if switch "fault" then
  local wait_until_plainly = wait_until
  -- luacheck: globals wait_until
  function wait_until(condition, seconds, what)
    return wait_until_plainly(function()
      if tap_point "Alert.Button1" then tap "Alert.Button1" end
      if tap_point "UServerErrorPopup.mCloseBtn" then tap "UServerErrorPopup.mCloseBtn" end
      if tap_point "UGenericPopup.Button1" and not tap_point "UGenericPopup.Button2" then tap "UGenericPopup.Button1" end
      return condition()
    end, seconds, what)
  end
end

--- Whether the run was ordered a refusal at one of its calls, after which the player is back where they were, and
--- the game holds what the server holds.
function Menus.MayBeRefused()
  return tostring(switch "fault"):match ":refused$" ~= nil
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

--- The popup of that class once it takes touches.
function Menus.Popup(class)
  return wait_until(function()
    local up = widget(class)
    return up and up:GetBuildState() == "Ready" and up
  end, 10, class)
end

--- Taps a widget, by its path or itself, as soon as it can be tapped.
function Menus.Tap(target)
  wait_until(function() return tap_point(target) end, 30, tostring(target))
  tap(target)
end

--- The store's items that a box of tiles shows: their keys in order, joined by spaces, and the tile of each key.
function Menus.StoreTiles(box)
  local keys, tiles = {}, {}
  for index = 0, box:GetChildrenCount() - 1 do
    local child = box:GetChildAt(index)
    local data = child:IsA "UItemBase" and child:GetData()
    if data then
      keys[#keys + 1] = tostring(data.UniqueKey)
      tiles[tostring(data.UniqueKey)] = child
    end
  end
  return table.concat(keys, " "), tiles
end

--- Taps a widget until what it leads to comes, and gives that: a refused call leaves the player where they were,
--- who then taps again.
function Menus.TapUntil(path, condition, what)
  Menus.Tap(path)
  local tapped_again, taken, since = false, false, 0
  return wait_until(function()
    local result = condition()
    -- Once the game has taken the tap (the widget was covered or gone) and given the way back, or after a while.
    taken = taken or not tap_point(path)
    since = since + 1
    if not result and Menus.MayBeRefused() and not tapped_again and (taken or since > 120) and tap_point(path) then
      tapped_again = true
      tap(path)
    end
    return result
  end, 30, what or path)
end

--- Runs the action, and checks that it asked the back end's function of that name exactly once.
function Menus.Once(name, action, what)
  local before = count_calls(name)
  action()
  wait_until(function() return count_calls(name) >= before + 1 end, 10, what or name)
  wait(0.5)
  assert(count_calls(name) == before + 1, ("%s was sent %d times"):format(name, count_calls(name) - before))
end

--- A finger laid on the widget, moved sideways by that many pixels in steps, and lifted.
function Menus.Drag(path, pixels)
  local x, y = tap_point(path)
  assert(x, "nothing to drag on at " .. tostring(path))
  touch(0, x, y, true)
  for step = 1, 10 do
    wait()
    touch(0, x + pixels * step / 10, y, true)
  end
  wait()
  touch(0, x + pixels, y, false)
  wait(0.5)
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
    return Menus.TapUntil("mClaimBtn", function() return Menus.Ready "MainMenu" end, "MainMenu")
  end
  return Menus.WaitFor "MainMenu"
end

return Menus
