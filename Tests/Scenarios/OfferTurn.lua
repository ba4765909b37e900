-- switches: -skiptutorials -clock=2030-06-23T23:45:00Z
-- zone: Asia/Tokyo
-- The weekend's cache, open in its menu a quarter of an hour before it ends on Monday at midnight UTC, in Tokyo, where
-- that is 09:00 and no new day: a game brought back after the turn says the cache has ended, not the time it had left
-- when it went away, its Buy is grey, and the confirmation that was up when it ended has gone with it, so nothing is
-- sent. The Offers tab then sells it no longer.
local Menus = require "Lib.Menus"

local function offers()
  Menus.Tap(widget("mMainStoreTabBar"):GetTabBtnByName("SpecialOffersBtn").mBtn)
  wait(0.3)
  return Menus.StoreTiles(Menus.WaitFor("MainStoreMenu").mGeneralItemBox)
end

Menus.Boot()
Menus.Tap "mStoreButton"
Menus.WaitFor "MainStoreMenu"
local keys, tiles = offers()
assert(keys == "StarterOffer WeekendOffer", "on the Sunday night the tab offers " .. keys)
Menus.Tap(tiles.WeekendOffer.mBtn)
local offer = Menus.WaitFor "SpecialOfferPurchaseMenu"
wait_until(function() return tap_point(offer.mPurchaseBtn.mBtn) end, 10, "the cache's Buy")
local left = tostring(offer.mExpirationTimerTxt:GetText())
assert(left:find "^14:", "a quarter of an hour before the end the cache has " .. left)

-- The purchase is being confirmed when the game goes away, and it comes back at 09:01 in Tokyo, a minute after the turn.
Menus.Tap(offer.mPurchaseBtn.mBtn)
local confirmation = Menus.Popup "UStorePopup"
local begun = count_calls "begin_item_purchase"
advance_clock "UTC midnight"
wait(0.5)
screenshot "cache_after_its_end"
left = tostring(offer.mExpirationTimerTxt:GetText())
assert(left:find "^0+:00$", "the ended cache still has " .. left)
wait_until(function() return widget "UStorePopup" ~= confirmation end, 5, "the ended cache's confirmation to go")
local _, why = tap_point(offer.mPurchaseBtn.mBtn)
assert(why, "the ended cache's Buy can still be tapped")
assert(not widget "UGenericPopup", "the ended cache shows a popup")
assert(count_calls "begin_item_purchase" == begun, "the ended cache's purchase was sent")
Menus.Tap "mBackBtn"
Menus.WaitFor "MainStoreMenu"
keys = offers()
assert(keys == "StarterOffer", "after the turn the tab offers " .. keys)
