-- switches: -skiptutorials -clock=2030-06-23T23:45:00Z
-- zone: Asia/Tokyo
-- The weekend's cache, open in its menu a quarter of an hour before it ends on Monday at midnight UTC, in Tokyo, where
-- that is 09:00 and no new day: a game brought back after the turn says the cache has ended, not the time it had left
-- when it went away, and Buy says why it is refused. The Offers tab then sells it no longer.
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

-- The game comes back at 09:01 in Tokyo, a minute after the turn.
advance_clock "UTC midnight"
wait(0.5)
screenshot "cache_after_its_end"
left = tostring(offer.mExpirationTimerTxt:GetText())
assert(left:find "^0+:00$", "the ended cache still has " .. left)
Menus.Tap(offer.mPurchaseBtn.mBtn)
Menus.Tap(Menus.Popup("UStorePopup").mPurchaseBtn.mBtn)
local refused = Menus.Popup "UGenericPopup"
screenshot "cache_refused"
assert(tostring(refused.Data.Message) == "That is not on sale now.", "the refusal does not say why")
Menus.Tap(refused.Button1)
Menus.Tap "mBackBtn"
Menus.WaitFor "MainStoreMenu"
keys = offers()
assert(keys == "StarterOffer", "after the turn the tab offers " .. keys)
