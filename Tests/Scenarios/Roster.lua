-- switches: -skiptutorials
-- The roster by taps: the collection from the main menu, sorted by stars and by name both ways, and filtered by class.
local Menus = require "Lib.Menus"

local function cards(menu) return menu.mSortPanel:GetSortedFilteredList() end
local function stars(card) return card.StarRating end
local function name(card) return tostring(game:GetText("CharacterBaseNames", card.BaseCharacterName)) end

--- Whether the cards follow one another in that direction, each pair of neighbours in order or equal. By stars, the
--- locked cards come last whatever the direction.
local function ordered(menu, key, ascending)
  local list = {}
  for _, card in ipairs(cards(menu)) do
    if key ~= stars or card.StarRating > 0 then list[#list + 1] = card end
  end
  for index = 2, #list do
    local a, b = key(list[index - 1]), key(list[index])
    if a ~= b and (a < b) ~= ascending then return false end
  end
  return #list > 1
end


--- Flips the direction, and checks the order again.
local function flip(menu, key)
  local before = menu.mSortPanel:IsAscending()
  Menus.Tap "mAscendingSortToggleBtn"
  wait(0.3)
  assert(menu.mSortPanel:IsAscending() ~= before, "the toggle turns the direction")
  assert(ordered(menu, key, not before), "the cards are sorted the other way")
end

local function sort_by(button)
  Menus.Tap "mSortAndFilterBtn"
  wait_until(function() return widget("mInvisibleClickArea"):IsVisible() end, 2, "the sort drawer")
  Menus.Tap "mDropDownOpenButton"
  wait(0.3)
  Menus.Tap(button)
  wait(0.3)
end

local function close_drawer()
  Menus.Tap "CloseDrawer"
  wait_until(function() return not widget("mInvisibleClickArea"):IsVisible() end, 2, "the drawer to close")
end

Menus.Boot()
Menus.Tap "mRosterButton"
local collection = Menus.WaitFor "CollectionMenu"
local all = #cards(collection)
assert(all >= 4, "the collection lists every character the player has or has shards of")
screenshot("collection")

sort_by "mStarRatingSortBtn"
local ascending = collection.mSortPanel:IsAscending()
assert(ordered(collection, stars, ascending), "the cards are sorted by stars")
flip(collection, stars)
close_drawer()
screenshot("collection_by_stars")

sort_by "mNameSortBtn"
ascending = collection.mSortPanel:IsAscending()
assert(ordered(collection, name, ascending), "the cards are sorted by name")
flip(collection, name)

local class = cards(collection)[1].CharacterClass
Menus.Tap("m" .. class .. "FilterBtn")
wait(0.3)
for _, card in ipairs(cards(collection)) do
  assert(card.CharacterClass == class, "a character of another class is still listed")
end
assert(collection.mCardBox:GetChildrenCount() == #cards(collection), "the grid shows the filtered cards")
close_drawer()
screenshot("collection_filtered")
sort_by "mResetBtn"
close_drawer()
assert(#cards(collection) == all, "the reset shows every card again")

Menus.Tap "mBackBtn"
Menus.WaitFor "MainMenu"

local profile = game:GetPlayerProfile()
local amarael
for _, record in ipairs(profile:GetCharacterRecords()) do
  if tostring(record.ID) == "Amarael_A" then amarael = record end
end
print(("roster stars=%d level=%d soft=%d"):format(amarael.starRating, amarael.level,
  profile:GetCurrencyAmount("SoftCurrency")))
