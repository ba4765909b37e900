-- switches: -seed=3 -skiptutorials
-- A new player goes through the store by taps: the free chest, a chest for coins, gems for pretend money, a pack and a
-- chest for gems, bought again from its rewards, the starter offer and its new fighter, shards until they sell out, a
-- restock, the next day, and ten gold chests at once.
local Menus = require "Lib.Menus"

local count = count_calls
local function expect_calls(begins, completes, what)
  local b, c = count "begin_item_purchase", count "complete_item_purchase"
  assert(b == begins and c == completes,
    ("%s: %d begins and %d completions, not %d and %d"):format(what, b, c, begins, completes))
end

local function store() return Menus.WaitFor "MainStoreMenu" end

--- Taps a widget as soon as it takes taps.
local function tab(name)
  local button = widget("mMainStoreTabBar"):GetTabBtnByName(name)
  Menus.Tap(button.mBtn)
  wait(0.3)
end

--- The tile of an item on the open tab.
local function tile(key)
  local menu = store()
  for _, box in ipairs { menu.mGeneralItemBox, menu.mRestockableItemBox } do
    for index = 0, box:GetChildrenCount() - 1 do
      local child = box:GetChildAt(index)
      local data = child:IsA "UItemBase" and child:GetData()
      if data and data.UniqueKey == key then return child end
    end
  end
  error("no tile of " .. key)
end

local function popup_gone(class)
  wait_until(function() return not widget(class) end, 10, "the popup to close")
end

local function currency(kind) return game:GetPlayerProfile():GetCurrencyAmount(kind) end

--- Taps the confirm button of the store popup that is up, and waits for it to go.
local function confirm(shot, real_money)
  local up = Menus.Popup "UStorePopup"
  if shot then screenshot(shot) end
  if real_money then assert(up.Balance:GetVisibility() == "Collapsed", "real money has no balance to show") end
  Menus.Tap(up.mPurchaseBtn.mBtn)
  popup_gone "UStorePopup"
end

local characters_shown

--- Waits for the reward menu, takes its pictures, goes through its characters, and finishes.
local function collect(shot)
  local menu = Menus.WaitFor "RewardMenu"
  local function page() return menu.mPanelSwitcher:GetActiveWidget() end
  if page() == menu.mChestOpeningPanel then
    wait(0.8)
    screenshot(shot .. "_opening")
    wait_until(function() return page() ~= menu.mChestOpeningPanel end, 15, "the chest to open")
  end
  local shown = 0
  while page() == menu.mCharacterPanel do
    wait_until(function() return menu.mButtonPanelSwitcher:GetVisibility() == "SelfHitTestInvisible" end, 15,
      "the character's entrance")
    shown = shown + 1
    screenshot(shot .. "_character" .. shown)
    -- However many chests came before, the fighter stands whole beside its panel: an opening's zoom does not stay.
    local faults = layout_faults()
    assert(#faults == 0, shot .. "'s character is laid out badly:\n" .. table.concat(faults, "\n"))
    if menu.mButtonPanelSwitcher:GetActiveWidget() == menu.mFinishButtonPanel then break end
    Menus.Tap(menu.mContinueBtn.mBtn)
    wait(0.3)
  end
  wait(0.3)
  screenshot(shot .. "_rewards")
  characters_shown = shown
  return menu
end

--- Finish leads back to the menu before the reward menu; the top bar's back button from there to the store.
local function finish(menu, via)
  Menus.Tap(menu.mFinishBtn.mBtn)
  if via then
    Menus.WaitFor(via)
    Menus.Tap "mBackBtn"
  end
  return store()
end

Menus.Boot()
local begins, completes = count "begin_item_purchase", count "complete_item_purchase"
-- How long the player waits from the tap on the tile until the store takes taps: on the machine's clock, and in game
-- time, which is what the menus' animations take.
wait_until(function() return tap_point "mStoreButton" end, 30, "the store's tile")
local tapped, game_seconds = wall_seconds(), 0
tap "mStoreButton"
local function usable()
  local tabs = Menus.Ready "MainStoreMenu" and widget "mMainStoreTabBar"
  return tabs and tap_point(tabs:GetTabBtnByName("ChestsBtn").mBtn)
end
while not usable() do
  assert(wall_seconds() - tapped < 30, "the store did not open")
  game_seconds = game_seconds + coroutine.yield()
end
print(("store usable %.2f s after the tap (game time %.2f s)"):format(wall_seconds() - tapped, game_seconds))
wait(0.5)
assert(widget("mMainStoreTabBar"):GetCurrentlyHighlightedTabIndex() == 0, "the offers come first")
screenshot "store_offers"
--- Fails unless each card of the tab stands its price at its foot, with nothing but the card below it, rather than
--- leave the card's lower half empty.
local function priced_at_foot(name, price_of)
  local menu = store()
  for index = 0, menu.mGeneralItemBox:GetChildrenCount() - 1 do
    local card = menu.mGeneralItemBox:GetChildAt(index)
    if card:IsA "UItemBase" then
      local _, top, _, height = screen_box(card.Rim)
      local _, price_top, _, price_height = screen_box(price_of(card))
      local gap = top + height - price_top - price_height
      assert(gap < 40, ("on %s, %s's price stands %.0f units above the foot of its card"):format(name,
        tostring(card:GetData().UniqueKey), gap))
    end
  end
end
local PRICES = {
  SpecialOffersBtn = function(card) return card.PriceRow end,
  ChestsBtn = function(card) return card.mDetailsBtn end,
  CreditsBtn = function(card) return card.Buttons end,
}
priced_at_foot("SpecialOffersBtn", PRICES.SpecialOffersBtn)
for _, name in ipairs { "ChestsBtn", "CreditsBtn", "ShardsBtn" } do
  tab(name)
  screenshot("store_" .. name)
  if PRICES[name] then priced_at_foot(name, PRICES[name]) end
end

-- The free chest opens in the scene, and its tile then counts down.
tab "ChestsBtn"
Menus.Tap(tile("BronzeChest").mDetailsBtn.mBtn)
begins, completes = begins + 1, completes + 1
local rewards = collect "bronze"
expect_calls(begins, completes, "the free chest")
finish(rewards)
wait(0.5)
assert(not tap_point(tile("BronzeChest").mDetailsBtn), "the free chest waits for its cooldown")
screenshot "bronze_countdown"

-- The silver chest drops into the scene and turns on a drag; one is bought for coins, and a second is out of reach.
Menus.Tap(tile("SilverChest").mDetailsBtn.mBtn)
local chest = Menus.WaitFor "ChestPurchaseMenu"
wait_until(function() return tap_point(chest.mPurchaseSingleBtn.mBtn) end, 10, "the chest to arrive")
wait(1)
screenshot "silver_menu"
local x, y = tap_point "mDragPad"
touch(0, x, y, true)
for step = 1, 10 do
  wait()
  touch(0, x + step * 12, y, true)
end
touch(0, x + 120, y, false)
wait(0.2)
screenshot "silver_turned"
Menus.Tap(chest.mPurchaseSingleBtn.mBtn)
confirm "silver_confirm"
begins, completes = begins + 1, completes + 1
rewards = collect "silver"
expect_calls(begins, completes, "the silver chest")
assert(tap_point(rewards.mBuyAgainBtn.mBtn), "the silver chest can be bought again")
Menus.Tap(rewards.mBuyAgainBtn.mBtn)
Menus.Popup "UNotEnoughCurrencyPopup"
screenshot "silver_not_enough"
Menus.Tap "mCloseBtn"
popup_gone "UNotEnoughCurrencyPopup"
expect_calls(begins, completes, "a refused buy-again")
finish(rewards, "ChestPurchaseMenu")

-- Gems for pretend money: the price tag is the local store's text. A purchase cancelled on the platform is never
-- completed, and says so.
tab "CreditsBtn"
local pouch = tile "GemPouch"
assert(pouch.mPriceTagBtn.mPriceTag.mAmtText:GetText() == "$0.99", "the pouch's price is the local store's")
local gems = currency "HardCurrency"
Menus.Tap(pouch.mPriceTagBtn.mBtn)
confirm("pouch_confirm", true)
begins, completes = begins + 1, completes + 1
finish(collect "pouch")
expect_calls(begins, completes, "the pouch")
assert(currency "HardCurrency" == gems + 100, "the pouch gives 100 gems")

store_outcome "Cancelled"
Menus.Tap(tile("GemPouch").mPriceTagBtn.mBtn)
confirm()
begins = begins + 1
local failed = Menus.Popup "UGenericPopup"
screenshot "pouch_cancelled"
Menus.Tap(failed.Button1)
popup_gone "UGenericPopup"
expect_calls(begins, completes, "a cancelled payment")
assert(currency "HardCurrency" == gems + 100, "a cancelled payment gives nothing")

-- A payment that the platform reports but the back end cannot find is refused, and the game says so once, in the back
-- end's words: no box of the device's comes before it.
store_outcome "Unissued"
Menus.Tap(tile("GemPouch").mPriceTagBtn.mBtn)
confirm()
begins, completes = begins + 1, completes + 1
local refused = Menus.Popup "UGenericPopup"
screenshot "pouch_refused"
local caption, told = message_box()
assert(not caption, "a refused payment is told twice, first by the device: " .. tostring(caption) .. " / "
  .. tostring(told))
assert(tostring(refused.Data.Message) == "The store has no record of that payment.",
  "a refused payment is told: " .. tostring(refused.Data.Message))
Menus.Tap(refused.Button1)
popup_gone "UGenericPopup"
expect_calls(begins, completes, "a refused payment")
assert(currency "HardCurrency" == gems + 100, "a refused payment gives nothing")

-- The coin sack, for gems.
local coins = currency "SoftCurrency"
Menus.Tap(tile("CoinSack").mPriceTagBtn.mBtn)
confirm "sack_confirm"
begins, completes = begins + 1, completes + 1
finish(collect "sack")
assert(currency "SoftCurrency" == coins + 3000, "the sack gives 3000 coins")

-- The gold chest for gems, with its reveal; ten of them are too dear, and the popup leads to the gems.
tab "ChestsBtn"
Menus.Tap(tile("GoldChest").mDetailsBtn.mBtn)
chest = Menus.WaitFor "ChestPurchaseMenu"
wait_until(function() return tap_point(chest.mPurchaseSingleBtn.mBtn) end, 10, "the chest to arrive")
screenshot "gold_menu"
gems = currency "HardCurrency"
Menus.Tap(chest.mPurchaseSingleBtn.mBtn)
confirm "gold_confirm"
begins, completes = begins + 1, completes + 1
rewards = collect "gold"
assert(currency "HardCurrency" == gems - 120, "the gold chest costs 120 gems")
-- Once more from the rewards, which the gems still pay for.
assert(tap_point(rewards.mBuyAgainBtn.mBtn), "the gold chest can be bought again")
Menus.Tap(rewards.mBuyAgainBtn.mBtn)
confirm "gold_again_confirm"
begins, completes = begins + 1, completes + 1
rewards = collect "gold_again"
expect_calls(begins, completes, "the gold chest bought again")
assert(currency "HardCurrency" == gems - 240, "the second gold chest costs 120 gems too")
Menus.Tap(rewards.mFinishBtn.mBtn)
chest = Menus.WaitFor "ChestPurchaseMenu"
wait_until(function() return tap_point(chest.mPurchaseMultipleBtn.mBtn) end, 10, "the chest to arrive")
Menus.Tap(chest.mPurchaseMultipleBtn.mBtn)
Menus.Popup "UNotEnoughCurrencyPopup"
screenshot "gold_ten_not_enough"
Menus.Tap "mConfirmBtn"
popup_gone "UNotEnoughCurrencyPopup"
store()
wait(0.3)
assert(widget("mMainStoreTabBar"):GetCurrentlyHighlightedTabIndex() == 2, "the gems' tab")
expect_calls(begins, completes, "ten gold chests too dear")
screenshot "store_after_not_enough"

-- More gems, for pretend money, for the starter offer.
Menus.Tap(tile("GemChest").mPriceTagBtn.mBtn)
confirm()
begins, completes = begins + 1, completes + 1
finish(collect "heap")

-- The starter offer: what it may give, the days it has left, and the new fighter who steps out of it. It is sold
-- once, so Finish goes back past its menu.
tab "SpecialOffersBtn"
Menus.Tap(tile("StarterOffer").mBtn)
local offer = Menus.WaitFor "SpecialOfferPurchaseMenu"
wait_until(function() return tap_point(offer.mPurchaseBtn.mBtn) end, 10, "the offer's chest to arrive")
wait(0.5)
assert(offer.mPreviewContainer:GetChildrenCount() > 0, "the offer shows what it may give")
assert(offer.mExpirationTimerTxt:GetText():find "days", "more than a day is counted in days")
screenshot "offer_menu"
Menus.Tap(offer.mPurchaseBtn.mBtn)
confirm "offer_confirm"
begins, completes = begins + 1, completes + 1
rewards = collect "offer"
assert(characters_shown == 1, "the offer's fighter steps out")
finish(rewards)
expect_calls(begins, completes, "the starter offer")
-- Bought, it says so in place of its price.
tab "SpecialOffersBtn"
local bought = tile "StarterOffer"
wait_until(function() return bought.PurchasedMark:IsOnScreen() end, 5, "the offer's purchased mark")
assert(not bought.PriceRow:IsOnScreen(), "a bought offer shows no price")
screenshot "offer_bought"

-- Shards until they are sold out, then a restock, whose button then shows the next price.
tab "ShardsBtn"
for _ = 1, 3 do
  Menus.Tap(tile("SolenneShards").mPriceTagBtn.mBtn)
  confirm()
  begins, completes = begins + 1, completes + 1
  finish(collect "shards")
end
assert(not tap_point(tile("SolenneShards").mPriceTagBtn.mBtn), "sold out")
assert(tostring(tile("SolenneShards").mInventoryStatusTxt:GetText()) == "Sold out", "the card says it is sold out")
-- Its face opens no purchase either.
tap(tile("SolenneShards").mBtn)
wait(0.5)
assert(not widget "UStorePopup", "a sold-out card opens a purchase")
screenshot "shards_sold_out"
local restock_price = function() return store().mMainStoreRefreshBtn.mPriceTag.mAmtText:GetText() end
assert(restock_price() == "20", "the first restock costs 20 gems, not " .. restock_price())
gems = currency "HardCurrency"
Menus.Tap(store().mMainStoreRefreshBtn.mBtn)
wait_until(function() return tap_point(tile("SolenneShards").mPriceTagBtn.mBtn) end, 10, "the shards to come back")
assert(currency "HardCurrency" == gems - 20, "the restock costs 20 gems")
assert(restock_price() == "40", "the next restock costs 40")
screenshot "shards_restocked"
Menus.Tap(tile("SolenneShards").mPriceTagBtn.mBtn)
confirm()
begins, completes = begins + 1, completes + 1
finish(collect "shards_again")
expect_calls(begins, completes, "the shards")

-- Past the next midnight of UTC's day, when the server restocks, and of the device's day, when the game begins a new
-- one (east of UTC the device's comes first, west of it UTC's): the countdown starts again, the shards are back, the
-- restock is at its first price again; and four hours after its claim the free chest is free again.
local function seconds(text)
  local h, m, s = text:match "(%d+):(%d+):(%d+)"
  return tonumber(h) * 3600 + tonumber(m) * 60 + tonumber(s)
end
local before = store().mRestockTimerTxt:GetText()
local now = advance_clock("device midnight", "UTC midnight")
-- The game notices the new day, and reloads it.
local new_day = Menus.Popup "UGenericPopup"
screenshot "new_day"
Menus.Tap(new_day.Button1)
Menus.Boot()
Menus.Tap "mStoreButton"
store()
tab "ShardsBtn"
wait_until(function()
  local shards = tile "SolenneShards"
  return tap_point(shards.mPriceTagBtn.mBtn) and shards.mInventoryStatusTxt:GetText():find "3 of 3"
end, 15, "the shards to come back")
wait(0.5)
assert(restock_price() == "20", "the restock is at its first price again, not " .. restock_price())
screenshot "next_day_shards"
local after = store().mRestockTimerTxt:GetText()
local to_midnight = 86400 - seconds(now:match "T(.*)")
assert(after ~= before and math.abs(seconds(after) - to_midnight) < 600, "the countdown starts again: " .. after)

tab "ChestsBtn"
if not tap_point(tile("BronzeChest").mDetailsBtn.mBtn) then advance_clock(4 * 3600) end
wait_until(function() return tap_point(tile("BronzeChest").mDetailsBtn.mBtn) end, 10, "the free chest")
screenshot "bronze_free_again"
expect_calls(begins, completes, "the day")

-- A heap of gems, and then ten gold chests at once, for the price of nine.
tab "CreditsBtn"
Menus.Tap(tile("GemChest").mPriceTagBtn.mBtn)
confirm()
begins, completes = begins + 1, completes + 1
finish(collect "heap_again")
tab "ChestsBtn"
Menus.Tap(tile("GoldChest").mDetailsBtn.mBtn)
chest = Menus.WaitFor "ChestPurchaseMenu"
wait_until(function() return tap_point(chest.mPurchaseMultipleBtn.mBtn) end, 10, "the chest to arrive")
gems = currency "HardCurrency"
assert(gems >= 9 * 120, "the heap pays for ten gold chests")
Menus.Tap(chest.mPurchaseMultipleBtn.mBtn)
confirm "gold_ten_confirm"
begins, completes = begins + 1, completes + 1
rewards = collect "gold_ten"
expect_calls(begins, completes, "ten gold chests")
assert(currency "HardCurrency" == gems - 9 * 120, "ten gold chests cost nine")
local state = rewards.mMenuCachedState
assert(state.bItemWasBulkPurchased, "the rewards are those of a bulk purchase")
assert(#state.ItemDataArr >= 10, "ten chests give at least ten rewards, not " .. #state.ItemDataArr)
-- So many rewards still leave Buy Again and Finish clear, and every row readable.
local faults = layout_faults(rewards)
assert(#faults == 0, "the ten chests' rewards are laid out badly:\n" .. table.concat(faults, "\n"))
finish(rewards, "ChestPurchaseMenu")

print(("store purchases=%d gems=%d coins=%d"):format(completes, currency "HardCurrency", currency "SoftCurrency"))
