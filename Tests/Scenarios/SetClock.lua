-- switches: -skiptutorials -cheats -clock=2030-06-30T10:00:00Z
-- zone: UTC
-- A player in UTC claims 30 June's calendar at 10:00 and buys the day's first refill. At 20:00 they set the device's
-- clock five hours on, to 01:00 on 1 July, and then ten hours back, to 15:00 on 30 June, while the back end keeps the
-- real time: the game shows the back end's day, offers no claim that would pay nothing, not even after a restart, and
-- every refill costs the price that it showed. Then the back end's midnight comes, and with it the new day.
local Menus = require "Lib.Menus"

local function gems() return game:GetPlayerProfile():GetCurrencyAmount "HardCurrency" end

--- Buys a refill from the popup that the campaign opens when the energy runs short, and gives the price shown on it,
--- which must be what it took.
local function refill(what)
  console "CheatAddCurrency AccountEnergy -100"
  game.m_PopupManager:AddPopupToQueue(game.m_PopupManager:CreatePopup "EPT_EnergyReplenishPopup")
  local popup = Menus.Popup "UEnergyReplenishPopup"
  local shown = popup.mEnergyReplenishPopupData.Price.Amount
  local before = gems()
  Menus.Once("refill_account_energy", function() Menus.Tap "UEnergyReplenishPopup.mPurchaseBtn" end, what)
  wait_until(function() return not widget "UEnergyReplenishPopup" end, 10, "the refill popup to close")
  assert(before - gems() == shown, ("%s showed %d gems and took %d"):format(what, shown, before - gems()))
  return shown
end

--- Whether the game tells of a new day, a few seconds on.
local function new_day_shown()
  wait(3)
  local popup = widget "UGenericPopup"
  return popup ~= nil and tostring(popup.Data.Title) == "A New Day"
end

--- Whether the game, started again, offers the day's calendar before the main menu.
local function claim_offered_after_restart()
  game:RestartGame()
  wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
  wait_until(function() return Menus.Ready "MainMenu" or Menus.Ready "DailyLoginMenu" end, 30, "the first menu")
  return not not Menus.Ready "DailyLoginMenu"
end

Menus.Boot()
console "CheatAddCurrency HardCurrency 500"
assert(refill "the day's first refill" == 25, "the day's first refill costs 25")
advance_clock(10 * 3600)

for _, set in ipairs { { hours = 5, price = 50 }, { hours = -10, price = 100 } } do
  local device = set_device_clock(set.hours * 3600)
  local what = ("with the device's clock set %+d hours, to %s,"):format(set.hours, device)
  assert(not new_day_shown(), what .. " the game shows a new day that the back end has not begun")
  assert(not claim_offered_after_restart(), what .. " the game offers 30 June's calendar again")
  local price = refill("the day's next refill " .. what)
  assert(price == set.price, ("%s the day's next refill costs %d, not %d"):format(what, set.price, price))
end

-- A minute past the back end's midnight, on both clocks.
advance_clock "UTC midnight"
assert(new_day_shown(), "the back end's new day is shown")
Menus.Tap "UGenericPopup.Button1"
wait_until(function() return game:IsOnlineReady() end, 30, "online readiness")
wait_until(function() return Menus.Ready "MainMenu" or Menus.Ready "DailyLoginMenu" end, 30, "the first menu")
assert(Menus.Ready "DailyLoginMenu", "1 July's calendar is offered")
Menus.Boot()
assert(refill "the new day's first refill" == 25, "the new day's first refill costs 25")
