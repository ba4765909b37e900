-- switches: -skiptutorials
-- The gallery's pages of gear, store, upgrade and league widgets, tapped as a player would, then the purchase
-- popups; in the frontend, so that prices meet a real balance.
local Menus = require "Lib.Menus"

local shown
local function open(name)
  if shown then shown:RemoveFromParent() end
  shown = NewObject(game, { Class = "/Game/UI/Showcase/" .. name })
  shown:AddToViewport(5)
  wait(0.4)
  screenshot(name)
  return shown
end

local function told() return widget("Tapped"):GetText() end
local function expect_tap(target, text)
  tap(target)
  wait(0.3)
  assert(told():find(text, 1, true), ("the tap tells %q, not %q"):format(told(), text))
end

Menus.Boot()

open "UpgradeGear"
expect_tap("mButton", "the plate, not selected")
expect_tap("mButton", "the plate, selected")
expect_tap("RowButton", "the helm's row")

open "UpgradeEffects"
expect_tap("RerollButton", "the reroll")

open "StoreChests"
expect_tap("mDetailsBtn", "the free chest")

open "StoreCurrency"
expect_tap("mPriceTagBtn", "GemPouch")

open "StoreStock"
expect_tap("mPurchaseBtn", "the purchase of the greaves")

local upgrades = open "UpgradeSkills"
expect_tap("mUpgradePriceBtn", "the upgrade of Daybreak Cross")
tap "mRerollBtn"
-- The new player has 100 gems, and the reroll costs 5,000.
wait_until(function() return widget "mConfirmBtn" end, 5, "the not-enough-currency popup")
assert(told() ~= "the talent's reroll", "a reroll that cannot be paid for is not made")
upgrades:SetShown(false)
wait(0.6)
screenshot("not_enough_currency")
Menus.Tap "mCloseBtn"
wait_until(function() return not widget "mConfirmBtn" end, 5, "the popup to close")
upgrades:SetShown(true)

open "UpgradeXPAndLeague"
expect_tap("UXPConsumableEntry.mButton", "the capsule, ticked")
expect_tap("Pick", "the Shield Wall tactic")
open "TheLeague"
shown:RemoveFromParent()

-- A purchase that the balance cannot pay leads to the popup that says so, above the store popup.
local popups = game.m_PopupManager
local popup = popups:CreatePopup "EPT_StorePopup"
popup:SetStorePopupData(NewObject(popup, { Class = "UStorePopupData",
  Price = { Class = "UCurrencyPrice", CurrencyType = "HardCurrency", Amount = 5000 },
  NameText = "Vault of Gems", DescriptionText = "3,000 gems, and a bonus for opening the vault." }))
popups:AddPopupToQueue(popup)
wait_until(function() return tap_point "mPurchaseBtn" end, 5, "the store popup")
wait(0.4)
screenshot("store_popup")
tap "mPurchaseBtn"
wait_until(function() return tap_point "mCloseBtn" end, 5, "the popup that says what is missing")
wait(0.4)
screenshot("store_popup_not_enough")
tap "mCloseBtn"
Menus.Tap "mCancelBtn"
Menus.WaitFor "MainMenu"
