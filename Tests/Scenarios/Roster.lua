-- switches: -seed=6 -skiptutorials
-- The roster by taps: the collection from the main menu, sorted by stars and by name both ways, and filtered by class;
-- then the upgrade menu: an unlock, a promotion, experience, a skill, a talent slot and the gear of one slot, and the
-- gear roster with the popup of its piece. After each action the profile shows the change, the balance fell by the
-- price shown, and the back end was called once.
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


local profile = game:GetPlayerProfile()
local function record_of(prefix)
  for _, record in ipairs(profile:GetCharacterRecords()) do
    if tostring(record.ID):find("^" .. prefix) then return record end
  end
end
local function soft() return profile:GetCurrencyAmount("SoftCurrency") end

--- Runs the action and checks that the function was called exactly once for it.
local function once(call, action, what)
  local before = count_calls(call)
  action()
  wait_until(function() return count_calls(call) >= before + 1 end, 10, what or call)
  wait(0.5)
  assert(count_calls(call) == before + 1, call .. " was called more than once")
end

--- Drags the cards sideways until the one of that character can be tapped.
local function card_of(id_prefix)
  local grid = Menus.WaitFor("CollectionMenu").mCardBox
  for index = 0, grid:GetChildrenCount() - 1 do
    local card = grid:GetChildAt(index)
    if tostring(card:GetData().Name):find("^" .. id_prefix) then return card end
  end
end
local function open_card(id_prefix)
  local card = assert(card_of(id_prefix), "no card of " .. id_prefix)
  Menus.ScrollTo(card, "CardScroll")
  Menus.Tap(card)
  return Menus.WaitFor "UpgradeMenu"
end

--- The price on the store popup, paid once the purchase is confirmed.
local function buy(call, what)
  wait_until(function() return tap_point "UStorePopup.mPurchaseBtn" end, 5, "the store popup for " .. what)
  local price = widget("UStorePopup"):GetPrice()
  screenshot("store_popup_" .. what)
  local currency = price and tostring(price.CurrencyType) or "SoftCurrency"
  local balance = profile:GetCurrencyAmount(currency)
  -- Read before paying: a menu may reprice the same object once the purchase is done.
  local amount = price and price.Amount or 0
  once(call, function() tap "UStorePopup.mPurchaseBtn" end, what)
  return amount, currency, balance
end

local function paid(amount, currency, before, what)
  local now = profile:GetCurrencyAmount(currency)
  assert(before - now == amount, ("%s cost %d %s, not the %d shown"):format(what, before - now, currency, amount))
end

--- Fails unless the shown fighter stands in the gap between the menu's panels, clear of both: the left one is
--- translucent, and the fighter would show through it.
local function fighter_between_panels(menu, what)
  local viewer = assert(menu.mMesh, "the upgrade menu shows no fighter")
  local at = game:GetFirstLocalPlayerController():ProjectWorldLocationToScreen(viewer:GetActorLocation())
  assert(at, "the fighter " .. what .. " is behind the camera")
  local left, _, width = screen_box(menu.mDragPad)
  assert(left, "the gap between the panels is not shown")
  assert(at.X > left and at.X < left + width, ("the fighter %s stands at x=%.0f, under a panel: the gap between them"
    .. " runs from %.0f to %.0f"):format(what, at.X, left, left + width))
end

-- Solenne is locked: her shards unlock her.
local upgrade = open_card "Solenne"
assert(not upgrade.mMenuCachedState.IsOwned, "Solenne starts locked")
assert(upgrade.mLevelXPSwitcher:GetActiveWidgetIndex() == 1, "a locked character shows its shards")
local hint = tostring(upgrade.mLevelXPSwitcher:GetChildAt(1):GetText())
assert(not hint:find "Collect", "a card with the shards to unlock it asks for more: " .. hint)
screenshot("upgrade_locked")
Menus.Tap "PromoteButton"
wait_until(function() return widget "UStorePopup" end, 5, "the unlock's popup")
--- The unlock's popup speaks of unlocking and the promotion's of the star rank, each of its own alone, and neither of a
--- count of stars, since an unlock may bring more than one.
local function offers(what, own, other)
  local said = {}
  for _, part in ipairs { "Root.PopupTitle", "mItemNameText", "mItemDescText" } do
    said[#said + 1] = tostring(widget("UStorePopup." .. part):GetText()):lower()
  end
  said = table.concat(said, " | ")
  assert(said:find(own, 1, true), ("the %s's popup does not speak of %s: %s"):format(what, own, said))
  for _, word in ipairs { other, "one star", "a star" } do
    assert(not said:find(word, 1, true), ("the %s's popup speaks of %s: %s"):format(what, word, said))
  end
end
offers("unlock", "unlock", "star rank")
wait(0.6)
screenshot("upgrade_unlock_popup")
local amount, currency, before = buy("promote_character", "unlock")
-- The fade and the promote sequence: once the menu comes back into sight, it shows the character owned.
wait_until(function() return upgrade:GetOpacity() < 0.05 end, 5, "the menu to fade out")
wait_until(function() return upgrade:GetOpacity() > 0.2 end, 10, "the menu to come back")
assert(upgrade.mLevelXPSwitcher:GetActiveWidgetIndex() == 0, "the menu comes back still asking for shards")
-- The star animation.
wait(4)
Menus.WaitFor "UpgradeMenu"
paid(amount, currency, before, "the unlock")
assert(record_of("Solenne").starRating > 0, "Solenne is unlocked")
assert(upgrade.mLevelXPSwitcher:GetActiveWidgetIndex() == 0, "an owned character shows its level")
screenshot("upgrade_unlocked")
fighter_between_panels(upgrade, "unlocked")
-- A place for which she has no gear says so, and where gear comes from.
Menus.Tap "mHeadGearSlot"
wait_until(function() return upgrade:IsGearListShown() end, 5, "the Head list")
wait(0.5)
assert(#upgrade:GetGearRows() == 0, "Solenne has no gear")
local none = widget "mNoGearText"
assert(none:IsVisible() and tostring(none:GetText()):find("^Solenne has no Headgear to wear yet%. Gear comes from "),
  "an empty gear list says why: " .. tostring(none:GetText()))
screenshot("gear_place_none_to_equip")
Menus.Tap "mBackBtn"
wait_until(function() return not upgrade:IsGearListShown() end, 5, "the gear list to close")
Menus.Tap "mBackBtn"
Menus.WaitFor "CollectionMenu"

-- Amarael has the shards for a second star.
upgrade = open_card "Amarael_A"
local stars_before = record_of("Amarael_A").starRating
screenshot("upgrade_owned")
Menus.Tap "PromoteButton"
wait_until(function() return widget "UStorePopup" end, 5, "the promotion's popup")
offers("promotion", "star rank", "unlock")
amount, currency, before = buy("promote_character", "promotion")
wait(6)
Menus.WaitFor "UpgradeMenu"
paid(amount, currency, before, "the promotion")
assert(record_of("Amarael_A").starRating == stars_before + 1, "Amarael has one more star")
assert(upgrade.mStarRating:GetData().NumStars == stars_before + 1, "the stars show the promotion")
screenshot("upgrade_promoted")

-- Two capsules, whose projected level is reached.
Menus.Tap "XPButton"
local xp = Menus.WaitFor "XPConsumableMenu"
wait(0.3)
screenshot("xp_none_picked")
assert(tostring(widget("ThreatNext"):GetText()) == "-", "nothing picked foresees a threat of "
  .. tostring(widget("ThreatNext"):GetText()))
local level = record_of("Amarael_A").level
local entries = xp.mPagedXPList
Menus.Tap(entries.mGrid:GetChildAt(0))
Menus.Tap(entries.mGrid:GetChildAt(1))
wait(0.3)
local projected = xp:GetPotentialLevel()
assert(projected >= level, "the projection never falls")
screenshot("xp_picked")
--- Opens the popup of what is picked, looks at it, and closes it with the pick unchanged.
local function look_at_picked(button, popup, what, picked)
  local count = #picked()
  Menus.Tap(button)
  wait_until(function() return tap_point(popup .. ".DoneButton") end, 5, "the popup of the " .. what)
  wait(0.3)
  screenshot("committed_" .. what .. "_popup")
  -- The arrows are the page bar's, which one page does without.
  assert(not widget(popup .. ".mNavBarOverlay.NextPageButton"):IsOnScreen(), "one page shows no page arrows")
  tap(popup .. ".DoneButton")
  wait_until(function() return not tap_point(popup .. ".DoneButton") end, 5, "that popup to close")
  assert(#picked() == count, "closing the popup keeps the pick")
end
look_at_picked("PickedButton", "UCommittedXPPopup", "xp", function() return xp.mXPBreakdownArr end)
once("use_xp_consumable", function() Menus.Tap "mExecuteXPBtn" end)
assert(record_of("Amarael_A").level == projected, "the capsules bring the level projected")
Menus.Tap "mCancelXPBtn"
upgrade = Menus.WaitFor "UpgradeMenu"

-- A special.
Menus.Tap(upgrade.mTabBar:GetTabBtnByName("SkillsTab"))
wait(0.3)
screenshot("upgrade_skills")
for index = 1, 3 do
  local entry = upgrade["mSkillEntry" .. index]
  assert(entry.Description:IsOnScreen() and tostring(entry.Description:GetText()) ~= "",
    "special " .. index .. " says nothing of what it does")
end
local skill = upgrade.mSkillEntry1:GetData()
local skill_level, skill_price = skill.SkillLevel, skill.UpgradePrice
Menus.Tap "mSkillEntry1.mUpgradePriceBtn"
wait_until(function() return tap_point "USkillUpgradePopup.mUpgradeBtn" end, 5, "the skill popup")
assert(tostring(widget("USkillUpgradePopup.Root.PopupTitle"):GetText()) ~= "", "the skill popup has a title")
screenshot("skill_popup")
before = soft()
once("purchase_skill_upgrade", function() tap "USkillUpgradePopup.mUpgradeBtn" end)
upgrade = Menus.WaitFor "UpgradeMenu"
wait(0.5)
paid(skill_price.Amount, tostring(skill_price.CurrencyType), before, "the skill")
assert(upgrade.mSkillEntry1:GetData().SkillLevel == skill_level + 1, "the special rose one level")

-- Talent slot 0: unlocked, rerolled for free and the new one kept, rerolled for a price and the old one kept.
Menus.Tap(upgrade.mTabBar:GetTabBtnByName("TalentsTab"))
wait(0.3)
screenshot("upgrade_talents")
Menus.Tap "mTalentEntry0.mPurchaseBtn"
amount, currency, before = buy("unlock_talent_slot", "talent_unlock")
upgrade = Menus.WaitFor "UpgradeMenu"
wait(0.5)
paid(amount, currency, before, "the talent slot")
assert(upgrade.mTalentEntry0:GetData().bUnlocked, "talent slot 0 is open")

local function reroll(keep_new, what)
  Menus.Tap "mTalentEntry0.mRerollBtn"
  local price, money, balance = buy("reroll_talent", what)
  wait_until(function() return tap_point "UTalentPopup.TakeButton" end, 10, "the talent popup")
  screenshot("talent_popup_" .. what)
  local popup = widget "UTalentPopup"
  local chosen = (keep_new and popup:GetNewData() or popup:GetCurrentData()).Rarity
  once("confirm_talent_reroll", function() tap(keep_new and "UTalentPopup.TakeButton" or "UTalentPopup.KeepButton") end)
  upgrade = Menus.WaitFor "UpgradeMenu"
  wait(0.5)
  paid(price, money, balance, what)
  assert(not profile:HasPendingRerolledTalent(), "the answer clears the pending talent")
  assert(upgrade.mTalentEntry0:GetData().Rarity == chosen, "the slot holds the talent chosen")
  return price
end
assert(reroll(true, "free_reroll") == 0, "the day's first reroll is free")
assert(reroll(false, "paid_reroll") > 0, "the second costs its price")

-- The Head list: equip a piece, another over it, and take it off again.
Menus.Tap "CloseTalents"
wait(0.3)
Menus.Tap "mHeadGearSlot"
wait(0.5)
local rows = upgrade:GetGearRows()
assert(#rows >= 2, "the Head list has the starter pieces")
assert(not widget("mNoGearText"):IsVisible(), "a list with gear says nothing of its absence")
for _, row in ipairs(rows) do
  local piece = row:GetData()
  assert(#piece.coreEffects > 0, "each piece has an effect")
  assert(row.Effects:GetChildrenCount() == #piece.coreEffects + #piece.randomEffects, "each row shows its piece's effects")
end
screenshot("upgrade_gear_list")
local function worn() return tostring(record_of("Amarael_A").gearSlots.Head or "") end
local first, second = rows[1]:GetData().GUID, rows[2]:GetData().GUID
once("set_all_gear", function() Menus.Tap(rows[1].RowButton) end, "the first piece")
assert(worn() == tostring(first), "the first piece is worn")
rows = upgrade:GetGearRows()
local row_of = function(guid)
  for _, row in ipairs(rows) do if row:GetData().GUID == guid then return row end end
end
once("set_all_gear", function() Menus.Tap(row_of(second).RowButton) end, "the second piece")
assert(worn() == tostring(second), "the second piece replaces the first")
screenshot("upgrade_gear_equipped")
rows = upgrade:GetGearRows()
once("set_all_gear", function() Menus.Tap(row_of(second).RowButton) end, "the unequip")
assert(worn() == "", "the piece is taken off")

-- The gear roster, from the row of a piece with a random effect: feed it two pieces, then reroll that effect.
rows = upgrade:GetGearRows()
local fed_row
for _, row in ipairs(rows) do
  if #row:GetData().randomEffects > 0 then fed_row = row end
end
assert(fed_row, "the Head list has a piece with a random effect")
local target = tostring(fed_row:GetData().GUID)
local function piece_record()
  for _, piece in ipairs(profile:GetGearCollection()) do
    if tostring(piece.GUID) == target then return piece end
  end
end
Menus.Tap(fed_row.mUpgradeBtn)
local roster = Menus.WaitFor "GearRosterMenu"
wait(0.5)
screenshot("gear_roster")
-- A tap on the piece shows all of it: its card, its effects and its owner's set.
Menus.Tap "CurrentGearButton"
wait_until(function() return tap_point "UGearPopup.mCloseBtn" end, 5, "the gear popup")
local shown = widget "UGearPopup"
local held = roster.CurGearData
assert(tostring(shown.mGearCard:GetData().GUID) == target, "the popup shows another piece")
assert(shown.mCoreEffectsBox:GetChildrenCount() == #held.coreEffects, "the popup lists the core effects")
assert(shown.mRandomEffectsBox:GetChildrenCount() == #held.randomEffects, "the popup lists the random effects")
assert(shown.mSetEffectsBox:GetChildrenCount() == 3, "the popup lists the set's three bonuses")
assert(tostring(shown.mSetNameTxt:GetText()) ~= "", "the popup names the set's owner")
assert(shown.Root.PopupTitle:GetText() == roster.mGearNameTxt:GetText(), "the popup is titled with the piece's name")
wait(0.3)
screenshot("gear_popup")
tap "UGearPopup.mCloseBtn"
wait_until(function() return not widget "UGearPopup" end, 5, "the gear popup to close")
local level_text = tostring(widget("LevelNow"):GetText())
assert(level_text == ("Level %d"):format(piece_record().level), "the piece's level, named as one: " .. level_text)
local grid = roster.mScrollingPagedGearList.mGrid
assert(grid:GetChildrenCount() >= 2, "the roster offers pieces to feed")
-- Every piece takes the popup more than a page, which its arrows turn.
Menus.Tap "SelectAll"
wait(0.3)
Menus.Tap "CommittedButton"
wait_until(function() return tap_point "UCommittedGearPopup.DoneButton" end, 5, "the popup of every piece")
local pages = widget "UCommittedGearPopup.mPagedGearList"
assert(pages:GetPageCount() > 1, "every piece takes more than a page")
tap "UCommittedGearPopup.NextPageButton"
assert(pages:GetCurrentPageIndex() == 1, "the arrow turns the page")
screenshot("committed_gear_popup_pages")
tap "UCommittedGearPopup.DoneButton"
wait_until(function() return not tap_point "UCommittedGearPopup.DoneButton" end, 5, "that popup to close")
Menus.Tap "SelectAll"
wait(0.3)
assert(#roster.mGearBreakdownDataArr == 0, "unticking all leaves nothing to feed")
Menus.Tap(grid:GetChildAt(0).mButton)
Menus.Tap(grid:GetChildAt(1).mButton)
wait(0.3)
screenshot("gear_roster_ticked")
-- The chosen pieces' badges stand out of their corners whole, clear of the row's edge.
do
  local badge = roster.mCommittedGearGrid:GetChildAt(0).mNotificationIcon
  assert(badge:IsOnScreen(), "the chosen piece shows its badge")
  local row_left, row_top, row_width = screen_box(roster.mCommittedGearGrid:GetParent())
  local left, top, width = screen_box(badge)
  assert(top >= row_top and left + width <= row_left + row_width,
    ("the badge at %d, %d is cut by the row's edge at %d"):format(left, top, row_top))
end
look_at_picked("CommittedButton", "UCommittedGearPopup", "gear", function() return roster.mGearBreakdownDataArr end)
local points_before = piece_record().points + piece_record().level * 100000
-- The level the menu foresees, or none when the points stay below the next one.
local foreseen = tonumber(tostring(widget("LevelNext"):GetText()):match "(%d+)") or piece_record().level
local foreseen_bar = widget("PointsBar"):GetPercent()
local material = profile:GetCurrencyAmount "ModMaterial"
Menus.Tap "mExecuteUpgradeBtn"
amount, currency, before = buy("breakdown_gear", "gear_feed")
assert(amount > 0, "feeding has a price")
paid(amount, currency, before, "the feeding")
assert(piece_record().points + piece_record().level * 100000 > points_before, "the piece gained points or a level")
assert(piece_record().level == foreseen, ("the piece reached level %d, not the %d foreseen"):format(piece_record().level,
  foreseen))
assert(math.abs(widget("PointsBar"):GetPercent() - foreseen_bar) < 1e-3, "the points bar stands where it was foreseen")
-- This seed's feed leaves ModMaterial behind, and the popup says how much.
wait_until(function() return tap_point "UModMaterialPopup.OKButton" end, 5, "the ModMaterial popup")
assert(profile:GetCurrencyAmount "ModMaterial" > material, "the feed left no ModMaterial")
wait(0.5)
screenshot("modmaterial_popup")
tap "UModMaterialPopup.OKButton"
wait_until(function() return not tap_point "UModMaterialPopup.OKButton" end, 5, "the popup to close")

Menus.Tap "RerollTab"
wait(0.3)
screenshot("gear_roster_reroll")
-- Each of the three slots says what it holds, or that an effect is still to come, and the pieces to feed and the
-- feed's buttons are away.
assert(roster.mUpgradeRandomEffectsBox:GetChildrenCount() == 3, "three random-effect slots")
for index = 0, 2 do
  local slot = roster.mUpgradeRandomEffectsBox:GetChildAt(index)
  assert(tostring(slot.DescriptionText.MyTextBlock:GetText()) ~= "", "random-effect slot " .. (index + 1) .. " says nothing")
end
assert(not widget("mScrollingPagedGearList"):IsOnScreen() and not widget("mExecuteUpgradeBtn"):IsOnScreen(),
  "the rerolls stand beside the pieces to feed")
local reroll_hint = tostring(widget("RerollHint"):GetText())
assert(not reroll_hint:find "%u%l+%u", "the reroll's hint names a currency by its id: " .. reroll_hint)
local faults = layout_faults(roster)
assert(#faults == 0, "the rerolls are laid out badly:\n" .. table.concat(faults, "\n"))
local line = roster.mUpgradeRandomEffectsBox:GetChildAt(0)
Menus.Tap(line.RerollButton)
amount, currency, before = buy("reroll_random_gear_effect", "gear_reroll")
paid(amount, currency, before, "the reroll")
wait(0.3)
Menus.Tap "UpgradeTab"
assert(widget("mScrollingPagedGearList"):IsOnScreen(), "the pieces to feed come back with the feeding")
Menus.Tap "mBackBtn"
upgrade = Menus.WaitFor "UpgradeMenu"
wait(0.5)

-- The set's bonuses open as pieces are worn: the first with two, the second with three, the last only with five.
local function locks()
  local each = {}
  for row = 0, 2 do each[#each + 1] = tostring(widget("mBonusEntry" .. row):IsLocked()) end
  return table.concat(each, " ")
end
assert(locks() == "true true true", "bonuses open with no piece worn: " .. locks())

--- Each slot as it looks, "Head=piece Torso=+ ...", a "*" after the one whose list is open: a worn piece shows in
--- every state, the one it is, and the "+" only where a piece could be worn and none is.
local function slot_looks()
  local wearing, each = record_of("Amarael_A").gearSlots, {}
  for _, slot in ipairs { "Head", "Torso", "Arms", "Legs", "Equipment" } do
    local tile = widget("m" .. slot .. "GearSlot")
    local piece = tile.mGearSlotItem:IsVisible()
    if piece then
      assert(tostring(tile.mGearSlotItem.mData.GUID) == tostring(wearing[slot]), slot .. " shows another piece")
    end
    assert(not (piece and tile.Available:IsVisible()), slot .. " shows a piece and a +")
    local look = piece and "piece" or tile.Available:IsVisible() and "+" or "none"
    each[#each + 1] = slot .. "=" .. look .. (tile.Selection:IsVisible() and "*" or "")
  end
  return table.concat(each, " ")
end
local function expect_looks(expected, when)
  wait_until(function() return slot_looks() == expected end, 5, ("the slots %s: %s, not %s"):format(when, expected,
    slot_looks()))
end

local worn_looks = {
  "Head=+ Torso=piece* Arms=+ Legs=+ Equipment=+",
  "Head=+ Torso=piece Arms=+ Legs=piece* Equipment=+",
  "Head=+ Torso=piece Arms=piece* Legs=piece Equipment=+",
}
-- Back from the gear roster, the Head list is open again and its slot lit.
assert(upgrade:IsGearListShown(), "the Head list is open again")
expect_looks("Head=+* Torso=+ Arms=+ Legs=+ Equipment=+", "with the Head list back from the gear roster")
for pieces, slot in ipairs { "Torso", "Legs", "Arms" } do
  Menus.Tap("m" .. slot .. "GearSlot")
  wait_until(function() return upgrade:IsGearListShown() and #upgrade:GetGearRows() > 0 end, 5, "the list of " .. slot)
  wait(0.5)
  once("set_all_gear", function() Menus.Tap(upgrade:GetGearRows()[1].RowButton) end, "a piece for " .. slot)
  local expected = ({ "true true true", "false true true", "false false true" })[pieces]
  assert(locks() == expected, ("with %d pieces worn the bonuses' locks are %s"):format(pieces, locks()))
  expect_looks(worn_looks[pieces], "with the list of " .. slot .. " open")
end
wait(0.5)
screenshot("upgrade_set_bonuses")

-- X closes the list, and the worn pieces stay in sight; the next list opens with them.
Menus.Tap "CloseGearList"
wait_until(function() return not upgrade:IsGearListShown() end, 5, "the gear list to close")
expect_looks("Head=+ Torso=piece Arms=piece Legs=piece Equipment=+", "after X")
screenshot("upgrade_gear_list_closed")
Menus.Tap "mHeadGearSlot"
wait_until(function() return upgrade:IsGearListShown() end, 5, "the Head list")
expect_looks("Head=+* Torso=piece Arms=piece Legs=piece Equipment=+", "with the Head list open")

-- Back, step by step: the list, the upgrade menu, the collection.
Menus.Tap "mBackBtn"
wait_until(function() return not upgrade:IsGearListShown() end, 5, "the gear list to close")
Menus.Tap "mBackBtn"
Menus.WaitFor "CollectionMenu"
Menus.Tap "mBackBtn"
Menus.WaitFor "MainMenu"

local amarael = record_of("Amarael_A")
local gear_level = 0
for _, piece in ipairs(profile:GetGearCollection()) do
  if tostring(piece.GUID) == tostring(first) then gear_level = piece.level end
end
print(("roster stars=%d level=%d gear_level=%d soft=%d"):format(amarael.starRating, amarael.level, gear_level, soft()))
