-- switches: -skiptutorials -clock=2030-06-15T12:00:00Z
-- The chests of the store on a Saturday, each in the scene of its purchase menu: each stands in the look of its own
-- picture, not all in the bronze chest's wood and brass.
local Menus = require "Lib.Menus"

local function open_store(tab)
  local store = Menus.WaitFor "MainStoreMenu"
  Menus.Tap(store.mMainStoreTabBar:GetTabBtnByName(tab).mBtn)
  wait(0.3)
  return Menus.StoreTiles(store.mGeneralItemBox)
end

--- The look that the chest in the scene stands in, once it has arrived.
local function look_of(buy)
  wait_until(function() return tap_point(buy.mBtn) end, 10, "the chest to arrive")
  local chest = assert(actors("AStoreChest")[1], "no chest in the scene")
  return tostring(chest.ChestVisualData:GetName())
end

Menus.Boot()
Menus.Tap "mStoreButton"
local looks = {}
local _, tiles = open_store "ChestsBtn"
for _, key in ipairs { "SilverChest", "GoldChest" } do
  Menus.Tap(tiles[key].mDetailsBtn.mBtn)
  local menu = Menus.WaitFor "ChestPurchaseMenu"
  looks[key] = look_of(menu.mPurchaseSingleBtn)
  screenshot(key)
  Menus.Tap "mBackBtn"
  _, tiles = open_store "ChestsBtn"
end
_, tiles = open_store "SpecialOffersBtn"
Menus.Tap(tiles.WeekendOffer.mBtn)
local offer = Menus.WaitFor "SpecialOfferPurchaseMenu"
looks.WeekendOffer = look_of(offer.mPurchaseBtn)
screenshot "WeekendOffer"

-- The bronze chest is the mesh as it is made.
local seen = { ChestLook = "BronzeChest" }
for _, key in ipairs { "SilverChest", "GoldChest", "WeekendOffer" } do
  assert(not seen[looks[key]], ("%s stands in the look of %s, %s"):format(key, tostring(seen[looks[key]]), looks[key]))
  seen[looks[key]] = key
end
