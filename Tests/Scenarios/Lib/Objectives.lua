-- The objectives menu, by taps: its tabs, its rows, and claims, whose rewards the rows offer.
local Menus = require "Lib.Menus"

local Objectives = {}

local currencies = { "SoftCurrency", "HardCurrency" }

local function balance(currency) return game:GetPlayerProfile():GetCurrencyAmount(currency) end

--- From the main menu.
function Objectives.Open()
  Menus.Tap "mObjectivesButton"
  return Menus.WaitFor "ObjectivesMenu"
end

--- Back to the main menu.
function Objectives.Leave()
  Menus.Tap "mHomeBtn"
  Menus.WaitFor "MainMenu"
end

--- The row of an objective on the list that is shown.
function Objectives.Row(list, name)
  return wait_until(function()
    for index = 0, list:GetChildrenCount() - 1 do
      local entry = list:GetChildAt(index)
      if entry.Data and entry.Data.completionData.name == name then return entry end
    end
  end, 10, name)
end

function Objectives.State(list, name) return tostring(Objectives.Row(list, name).Data.completionData.state) end

--- Opens a tab by its button.
function Objectives.ShowTab(menu, tab)
  Menus.Tap(menu.mTabBar:GetTabBtnByName(tab).mBtn)
  wait_until(function() return menu:GetCurrentTab() == tab end, 5, tab)
  wait(0.5)
end

--- The timers that the screen shows, by name: each must show on its own tab alone.
function Objectives.Timers(menu)
  local shown = {}
  for _, name in ipairs { "DailyTimer", "LeagueTimer" } do
    if screen_box(menu[name]) then shown[#shown + 1] = name end
  end
  return table.concat(shown, " ")
end

--- The number on a tab's badge, which its data must also give; 0 when the badge is hidden.
function Objectives.Badge(menu, tab, count)
  local badge = menu.mTabBar:GetTabBtnByName(tab):GetNotificationIcon()
  local shown = badge:IsVisible() and tonumber(tostring(badge.mNumberTxt:GetText())) or 0
  assert(shown == count, ("the badge of %s shows %d, and the menu counts %d"):format(tab, shown, count))
  return shown
end

--- The currencies that a row offers, by currency.
local function offered_by(row)
  local offered = {}
  for _, item in ipairs(row.Data.completionData.RewardsData) do
    local currency = item:IsA "UCurrencyCardData" and item.CurrencyInfo
    if currency then
      local kind = tostring(currency.CurrencyType)
      offered[kind] = (offered[kind] or 0) + currency.Amount
    end
  end
  return offered
end

--- Claims by the row's button on the menu's list of that name: the server is asked once, the menu refreshes where it
--- stands, on the same tab, and the balances rose by exactly the currencies that the row offered. Gives the menu and
--- what the row offered, by currency.
function Objectives.Claim(menu, list, name, call, shot)
  local before = {}
  for _, currency in ipairs(currencies) do before[currency] = balance(currency) end
  local row, tab, data = Objectives.Row(menu[list], name), menu:GetCurrentTab(), menu.Data
  local offered = offered_by(row)
  assert(next(offered), name .. ": the row offers no currency")
  Menus.Once(call, function() Menus.Tap(row.ClaimButton.mBtn) end, name)
  wait_until(function() return menu.Data ~= data and Menus.Ready "ObjectivesMenu" == menu end, 10,
    name .. ": the menu's refresh")
  wait(0.5)
  screenshot(shot)
  for _, currency in ipairs(currencies) do
    local rose = balance(currency) - before[currency]
    assert(rose == (offered[currency] or 0),
      ("%s: %s rose by %d, and the row offered %d"):format(name, currency, rose, offered[currency] or 0))
  end
  assert(menu:GetCurrentTab() == tab, "the menu stays on its tab")
  -- Claimed, or an achievement on to its next tier.
  assert(Objectives.State(menu[list], name) ~= "Complete", name .. " can still be claimed")
  return menu, offered
end

return Objectives
