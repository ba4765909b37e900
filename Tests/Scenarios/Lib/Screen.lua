-- What every screen of the frontend must be: once a change of menu is over, a current menu that is shown and ready.
local Screen = {}

--- Whether a change of menu is under way: the current one leaving, the next one loading, or the level changing, whose
--- fade to black discards the menus a frame before the next level opens.
function Screen.Changing()
  local manager = game.m_MenuManager
  local loading = manager.MenuLoadingWidget
  local fade = manager.LoadingFadeWidget
  return manager.m_LeavingMenu ~= nil or (loading ~= nil and loading:IsOnScreen()) or (fade ~= nil and fade:IsOnScreen())
end

--- Nil when the screen is as it must be, or why not.
function Screen.MenuProblem()
  local manager = game.m_MenuManager
  if map_name() ~= "Frontend" or Screen.Changing() then return nil end
  local menu = manager:GetCurrentMenu()
  if not menu then return "no menu is current after a change of menu" end
  if menu:GetBuildState() == "Ready" and not menu:IsOnScreen() then
    return manager:GetCurrentMenuType() .. " is current but not shown"
  end
end

--- Waits for the change of menu under way to end, and fails unless a menu is then current, ready, shown and taking
--- touches: a gate that the menu shut while it waited and never opened again leaves a screen that nothing answers.
function Screen.SettledMenu(seconds)
  wait_until(function() return not Screen.Changing() end, seconds or 30, "the change of menu to end")
  local problem = Screen.MenuProblem()
  assert(not problem, problem)
  local menu = wait_until(function()
    local current = not Screen.Changing() and game.m_MenuManager:GetCurrentMenu()
    return current and current:GetBuildState() == "Ready" and current
  end, seconds or 30, "the menu to be ready")
  wait_until(function() return menu:GetVisibility() ~= "HitTestInvisible" end, 5,
    game.m_MenuManager:GetCurrentMenuType() .. " to take touches")
  return menu
end

return Screen
