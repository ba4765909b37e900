-- switches: -seed=2 -skiptutorials
-- A new player opens the operations from the main menu by taps, buys the first upgrade of the track for the price the
-- store popup shows, and opens a free slot, which asks the edit team for the character to send; then goes home.
local Menus = require "Lib.Menus"

local function coins() return game:GetPlayerProfile():GetCurrencyAmount "SoftCurrency" end

Menus.Boot()
Menus.Tap "mRemoteMissionsButton"
local menu = Menus.WaitFor "RemoteMissionsMenu"
wait(0.5)
screenshot "operations"
local level = menu.Level:GetText()

-- The upgrade: the popup names the price, and the back end is asked once.
local calls = count_calls "purchase_remote_mission_upgrade"
Menus.Tap "UpgradeButton"
wait_until(function() return tap_point "UStorePopup.mPurchaseBtn" end, 10, "the upgrade's store popup")
local price = widget("UStorePopup"):GetPrice()
local before = coins()
screenshot "operations_upgrade_popup"
tap "UStorePopup.mPurchaseBtn"
wait_until(function() return count_calls "purchase_remote_mission_upgrade" == calls + 1 end, 10, "the purchase")
menu = Menus.WaitFor "RemoteMissionsMenu"
wait_until(function() return menu.Level:GetText() ~= level end, 10, "the next level on the track")
assert(before - coins() == price.Amount,
  ("the upgrade cost %d, and the popup said %d"):format(before - coins(), price.Amount))
wait_until(function() return not tap_point "UStorePopup.mPurchaseBtn" end, 5, "the popup to close")
wait(0.5)
screenshot "operations_upgraded"
local upgraded = menu.Level:GetText()

-- A free slot asks for the character to send.
Menus.Tap "Slot1"
Menus.WaitFor "EditTeamMenu"
wait(0.5)
screenshot "operations_team"
Menus.Tap "mHomeBtn"
Menus.WaitFor "MainMenu"
print(("operations upgrade_level=%s soft=%d"):format(upgraded, coins()))
