-- The arena's hub and the inbox that its rewards come to, by taps.
local Menus = require "Lib.Menus"

local Arena = {}

local function profile() return game:GetPlayerProfile() end

--- The hub, from the main menu, once its season has loaded.
function Arena.OpenHub(shot)
  Menus.Tap "mArenaButton"
  local hub = Menus.WaitFor "MPHubMenu"
  wait_until(function() return hub.mMPHubMenuData end, 10, "the season's data")
  wait(1)
  screenshot(shot)
  return hub.mMPHubMenuData
end

--- Back to the main menu.
function Arena.BackHome()
  Menus.Tap "mBackBtn"
  Menus.WaitFor "MainMenu"
end

--- Past a new day the game may offer to reload it, and then comes back to the main menu.
function Arena.ThroughNewDay()
  wait(1)
  local new_day = widget "UGenericPopup"
  if new_day and tap_point(new_day.Button1) then
    tap(new_day.Button1)
    Menus.Boot()
  end
end

--- The inbox's rows whose subject is that.
function Arena.Rows(subject)
  local found, list = {}, widget "List"
  for index = 0, list:GetChildrenCount() - 1 do
    local entry = list:GetChildAt(index)
    if tostring(entry:GetSubject()) == subject then found[#found + 1] = entry end
  end
  return found
end

--- Drags the inbox's list up until the row can be tapped.
local function scroll_to(row)
  for _ = 1, 10 do
    if tap_point(row) then return end
    local x, y = tap_point "List"
    touch(0, x, y + 150, true) wait() touch(0, x, y - 150, true) wait() touch(0, x, y - 150, false)
    wait(0.6)
  end
end

--- In the opened inbox: opens the first row of that subject, claims it, and gives what the claim paid of a currency.
function Arena.Claim(subject, currency, shot)
  wait_until(function() return Arena.Rows(subject)[1] end, 15, subject)
  scroll_to(Arena.Rows(subject)[1])
  tap(Arena.Rows(subject)[1])
  wait_until(function() return tap_point "ClaimButton" end, 10, "the claim of " .. subject)
  screenshot(shot)
  local before = profile():GetCurrencyAmount(currency)
  -- Opening the message tells the back end it was read, and a claim tapped before that is answered is not sent: the
  -- player taps again until it is, and it goes once.
  local claims = count_calls "message_action_accept"
  wait_until(function()
    if count_calls "message_action_accept" > claims then return true end
    if tap_point "ClaimButton" then tap "ClaimButton" end
  end, 20, "the claim of " .. subject .. " to be sent")
  wait(0.5)
  assert(count_calls "message_action_accept" == claims + 1, "the claim was sent more than once")
  wait_until(function() return profile():GetCurrencyAmount(currency) ~= before end, 10, "the claim's pay")
  wait_until(function() return tap_point "DeleteButton" end, 10, "a claimed reward to be deletable")
  screenshot(shot .. "_claimed")
  return profile():GetCurrencyAmount(currency) - before
end

return Arena
