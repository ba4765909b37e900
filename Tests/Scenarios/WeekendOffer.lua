-- switches: -skiptutorials -clock=2030-06-14T12:00:00Z
-- The store's offers as the calendar has them, by taps from the main menu. On a Friday the weekend's cache is not yet
-- on sale, and the Offers tab shows only what is; on the Saturday it is there, with its price and its last day.
local Menus = require "Lib.Menus"

local function offers()
  Menus.Tap "mStoreButton"
  local store = Menus.WaitFor "MainStoreMenu"
  Menus.Tap(widget("mMainStoreTabBar"):GetTabBtnByName("SpecialOffersBtn").mBtn)
  wait(0.3)
  return store
end

--- The keys of the tiles on the open tab, and the tile of each.
local function shown(store) return Menus.StoreTiles(store.mGeneralItemBox) end

Menus.Boot()
local store = offers()
local keys = shown(store)
screenshot "friday_offers"
assert(keys == "StarterOffer", "on a Friday the tab offers " .. keys)

-- Saturday, just past UTC's midnight: the game's new day brings it back to the main menu.
advance_clock("device midnight", "UTC midnight")
local new_day = Menus.Popup "UGenericPopup"
Menus.Tap(new_day.Button1)
Menus.Boot()
store = offers()
local tiles
keys, tiles = shown(store)
screenshot "saturday_offers"
assert(keys == "StarterOffer WeekendOffer", "on a Saturday the tab offers " .. keys)
Menus.Tap(tiles.WeekendOffer.mBtn)
local offer = Menus.WaitFor "SpecialOfferPurchaseMenu"
wait_until(function() return tap_point(offer.mPurchaseBtn.mBtn) end, 10, "the cache's Buy")
wait(0.5)
screenshot "saturday_weekend_cache"
local left = tostring(offer.mExpirationTimerTxt:GetText())
assert(left == "1 day", "the cache ends on Monday, not in " .. left)
