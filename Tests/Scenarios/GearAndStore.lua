-- The gear, store, upgrade and league widgets, filled as the menus fill them, then the purchase popups by taps.
local Menus = require "Lib.Menus"

Menus.Boot()
local gallery = NewObject(game, { Class = "/Game/UI/Galleries/GearAndStore" })
gallery:AddToViewport(5)

local function make(description) return NewObject(game, description) end
local function widget_of(path, box, data)
  local shown = NewObject(gallery, { Class = path })
  gallery[box]:AddChild(shown)
  if data ~= nil then shown:SetData(data) end
  return shown
end
local function price(currency, amount) return { Class = "UCurrencyPrice", CurrencyType = currency, Amount = amount } end
local function real_money(text) return { Class = "UIAPPrice", IAPKey = "sample", DisplayPriceText = text } end
local function page(index, name)
  gallery.Pages:SetActiveWidgetIndex(index)
  wait(0.3)
  screenshot(name)
end

-- ---- Gear

local helm = game.m_GearLibrary:CreateGearCard("Amarael_A_Head_Epic")
helm.Level, helm.bNew = 12, true
local plate = game.m_GearLibrary:CreateGearCard("Solenne_A_Torso_Legendary")
plate.Level = 60
local gloves = game.m_GearLibrary:CreateGearCard("Pirouel_A_Arms_Common")
plate.randomEffects = helm.coreEffects

widget_of("/Game/UI/Items/GearCard", "GearTiles", helm)
widget_of("/Game/UI/Items/GearCard", "GearTiles", plate)
widget_of("/Game/UI/Items/GearCard", "GearTiles", gloves)
local slotted = widget_of("/Game/UI/Gear/Slot", "GearTiles", make { Class = "UGearSlotData", SlotType = "Head", gearCardData = helm })
slotted:SetState("Slotted")
slotted:SetNotification(true, 2)
local empty = widget_of("/Game/UI/Gear/Slot", "GearTiles", make { Class = "UGearSlotData", SlotType = "Legs" })
empty:SetState("Empty")
empty:SetAvailableGear(true)

local entry_data = make { Class = "UGearRosterContainerData", cardData = plate, ShowEffects = true, IsSelected = true }
local entry = widget_of("/Game/UI/Items/GearRosterContainer", "Roster", entry_data)
widget_of("/Game/UI/Gear/ListItem", "GearRows", helm)
widget_of("/Game/UI/Gear/CommittedEntry", "Roster", make { Class = "UGearRosterContainerData", cardData = helm })

local effect = helm.coreEffects[1]
widget_of("/Game/UI/Gear/EffectRow", "GearEffects"):SetData(effect, 12, 0, nil)
widget_of("/Game/UI/Gear/EffectRow", "GearEffects"):SetData(effect, 12, 13, nil)
local reroll = widget_of("/Game/UI/Gear/RandomEffectRow", "GearEffects")
reroll:SetData(plate.coreEffects[2] or effect, 60, 0)
reroll:SetRerollEnabled(true, true, 40)
local locked_reroll = widget_of("/Game/UI/Gear/RandomEffectRow", "GearEffects")
locked_reroll:SetData(effect, 12, 0)
locked_reroll:SetRerollEnabled(false, false, 40)
local two = widget_of("/Game/UI/Gear/SetEffect", "GearEffects")
two:SetData(effect, 2)
two:SetLocked(false)
widget_of("/Game/UI/Gear/SetEffect", "GearEffects"):SetData(plate.coreEffects[1], 5)
local set = widget_of("/Game/UI/Gear/PossibleGear", "Contents")
set:SetCharacterNameText("Solenne")
set:SetGearEnabled("Torso")
set:SetGearEnabled("Equipment")
local contents = widget_of("/Game/UI/Gear/ContentsList", "Contents")
contents:SetItemDescriptions {
  make { Class = "UPossibleItemData", Text = "A fine or masterwork piece of gear", GearSlots = { "Head", "Arms" } },
  make { Class = "UPossibleItemData", Text = "10 to 25 shards of a gold fighter" },
}
page(0, "gear")

tap(entry.mButton)
assert(not entry_data.IsSelected, "a tap takes the entry out of the selection")
tap(entry.mButton)
assert(entry_data.IsSelected and entry.mCheckBox:IsChecked(), "a second tap selects it again")
page(1, "effects")

-- ---- Store

local function store_item(class, key, cost, extra)
  local item = { Class = class, uniqueKey = key, Price = cost }
  for field, value in pairs(extra or {}) do item[field] = value end
  return item
end
local function chest(key, cost)
  return make { Class = "UChestData", Name = key, UniqueKey = key, DataAssetRef = "/Game/UI/Assets/Store/" .. key,
    StoreItemData = store_item("UStoreChestData", key, cost) }
end
local function pack(key, currency, amount, cost, bonus, daily)
  local data = { Class = daily and "UTimeBasedCurrencyPackData" or "UCurrencyPackData", Name = key, UniqueKey = key,
    DataAssetRef = "/Game/UI/Assets/Store/" .. key, ItemSize = (amount >= 1000) and "Large" or "Medium",
    CurrencyReward = { CurrencyType = currency, Amount = amount, bUseSpecialPromotionAmount = bonus ~= nil,
      SpecialPromotionAmount = bonus or 0 },
    StoreItemData = store_item("UStoreCurrencyPackData", key, cost) }
  if daily then data.TotalDurationInDays, data.TimeRemaining = 30, 86400 * 12.5 end
  return make(data)
end

widget_of("/Game/UI/Items/Chest", "Chests", chest("BronzeChest", price("SoftCurrency", 0)))
widget_of("/Game/UI/Items/Chest", "Chests", chest("GoldChest", price("HardCurrency", 300)))
widget_of("/Game/UI/Store/BoosterPack", "Chests", chest("GoldChest", price("HardCurrency", 300)))
widget_of("/Game/UI/Items/CurrencyPack", "Packs", pack("GemPouch", "HardCurrency", 120, real_money "$0.99"))
widget_of("/Game/UI/Items/CurrencyPack", "Packs", pack("GemHeap", "HardCurrency", 1300, real_money "$9.99", 300))
widget_of("/Game/UI/Items/CurrencyPack", "Packs", pack("GemVault", "HardCurrency", 3000, real_money "$19.99"))
widget_of("/Game/UI/Items/CurrencyPack", "Packs", pack("CoinSack", "SoftCurrency", 5000, price("HardCurrency", 50)))
widget_of("/Game/UI/Items/CurrencyPack", "Packs",
  pack("GemPass", "HardCurrency", 40, real_money "$4.99", nil, true))
page(3, "store")

local offer = make { Class = "USpecialOfferData", Name = "StarterBundle", UniqueKey = "StarterBundle",
  DataAssetRef = "/Game/UI/Assets/Store/StarterBundle",
  StoreItemData = store_item("UStoreSpecialOfferData", "StarterBundle", real_money "$4.99",
    { StoreInventoryNum = 2, MaxStoreInventoryNum = 3 }) }
widget_of("/Game/UI/Items/SpecialOfferCard", "Chests", offer)
page(2, "chests")
local sold = game.m_GearLibrary:CreateGearCard("Tarnex_A_Legs_Rare")
sold.Level, sold.UniqueKey = 1, "TarnexLegs"
sold.StoreItemData = make(store_item("UStoreGearData", "TarnexLegs", price("ArenaCurrency", 450),
  { StoreInventoryNum = 1, MaxStoreInventoryNum = 2 }))
widget_of("/Game/UI/Store/GearStoreItem", "Offers", sold)
widget_of("/Game/UI/Store/ShardStoreItem", "Offers", make { Class = "UCharacterShardData", CharacterName = "Solenne_A",
  BaseCharacterName = "Solenne", CharacterTier = "Gold", Quantity = 10, UniqueKey = "SolenneShards",
  StoreItemData = store_item("UStoreCharacterShardData", "SolenneShards", price("SoftCurrency", 800),
    { StoreInventoryNum = 0, MaxStoreInventoryNum = 5 }) })
local boots = game.m_GearLibrary:CreateGearCard("Morvath_A_Legs_Epic")
boots.Level, boots.UniqueKey = 20, "MorvathLegs"
boots.StoreItemData = make(store_item("UStoreGearData", "MorvathLegs", price("HardCurrency", 80)))
local container = widget_of("/Game/UI/Store/ItemContainer", "Rewards", boots)
local purchases = 0
container.OnPurchaseClickedCallback:Add(container, function() purchases = purchases + 1 end)
widget_of("/Game/UI/Items/CurrencyCard", "Rewards", make { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = "SoftCurrency", Amount = 2500 } })
widget_of("/Game/UI/Items/CurrencyCard", "Rewards", make { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = "HardCurrency", Amount = -1 } })
local payout = NewObject(gallery, { Class = "/Game/UI/Store/PackPayout" })
payout.mData = make { Class = "UTimeBasedCurrencyPackRewardAndData",
  Reward = { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = "HardCurrency", Amount = 40 } },
  CurrencyPackData = { Class = "UTimeBasedCurrencyPackData", DataAssetRef = "/Game/UI/Assets/Store/GemPass", TimeRemaining = 86400 * 3.9 } }
gallery.Payouts:AddChild(payout)
page(4, "offers")

tap(container.mBtn)
wait(0.5)
assert(purchases == 1, "the tile's face presses its purchase button")

-- ---- Upgrades

local fist = "/Game/UI/Icons/Fist"
local function skill(ability, level, extra)
  local data = { Class = "USkillEntryData", Ability = ability, Level = level, PowerCost = 2, TitleText = "Daybreak Cross",
    Effects = { effect }, SkillTextureStringReference = fist }
  for field, value in pairs(extra) do data[field] = value end
  return make(data)
end
local upgrades = 0
local upgradable = widget_of("/Game/UI/Entries/SkillEntry", "Skills",
  skill("SPECIAL1", 3, { bCanUpgrade = true, UpgradePrice = price("SoftCurrency", 1200) }))
upgradable.OnUpgradeClickedCallback:Add(upgradable, function() upgrades = upgrades + 1 end)
widget_of("/Game/UI/Entries/SkillEntry", "Skills", skill("PASSIVE", 2, { TitleText = "Unbroken Watch" }))
widget_of("/Game/UI/Entries/SkillEntry", "Skills", skill("SUPER", 5, { TitleText = "High Noon", bMaxLevel = true }))
widget_of("/Game/UI/Entries/SkillEntry", "Skills",
  skill("SPECIAL3", 0, { TitleText = "Rising Sun", bLockedByStarRating = true, SkillTextureStringReference = "" }))

local function talent(extra)
  local data = { Class = "UTalentEntryData", Rarity = "Epic", TalentEffects = { effect } }
  for field, value in pairs(extra) do data[field] = value end
  return make(data)
end
local rerolls = 0
local open = widget_of("/Game/UI/Entries/TalentEntry", "Talents",
  talent { bUnlocked = true, RerollPrice = price("HardCurrency", 5000) })
open.OnRerollCallback:Add(open, function() rerolls = rerolls + 1 end)
widget_of("/Game/UI/Entries/TalentEntry", "Talents",
  talent { StarRequirement = 2, CharacterStarRating = 3, PurchasePrice = price("HardCurrency", 40) })
widget_of("/Game/UI/Entries/TalentEntry", "Talents", talent { StarRequirement = 4, CharacterStarRating = 2 })
local promote = widget_of("/Game/UI/Entries/PromoteButton", "Talents")
promote:SetPrice(make(price("SoftCurrency", 15000)))
page(5, "upgrades")

tap(upgradable.mUpgradePriceBtn.mBtn)
wait(0.5)
assert(upgrades == 1, "the price button upgrades the skill")
tap(open.mRerollBtn.mBtn)
wait_until(function() return widget "mConfirmBtn" end, 5, "the not-enough-currency popup")
assert(rerolls == 0, "a reroll that cannot be paid for is not made")
gallery:SetShown(false)
wait(0.6)
screenshot("not_enough_currency")
Menus.Tap "mCloseBtn"
wait_until(function() return not widget "mConfirmBtn" end, 5, "the popup to close")
gallery:SetShown(true)

-- ---- Cards

local capsule = make { Class = "UXPCardData", CharacterClass = "Magic", AmountType = "Large", XPAmount = 2500,
  bShowQuantity = true, Quantity = 3 }
widget_of("/Game/UI/Items/XPCard", "Experience", capsule)
widget_of("/Game/UI/Items/PlayerXPCard", "Experience", make { Class = "UPlayerXPCardData", Amount = 150 })
local tickable = make { Class = "UXPConsumableContainerData", IsSelected = true,
  cardData = { Class = "UXPCardData", CharacterClass = "Might", AmountType = "Small", XPAmount = 300 } }
widget_of("/Game/UI/Items/XPConsumableContainer", "Experience", tickable)
local listed = widget_of("/Game/UI/Entries/XPConsumableEntry", "Experience",
  make { Class = "UXPConsumableEntryData", XPCardData = capsule })
widget_of("/Game/UI/Items/MercenaryCard", "League", make { Class = "UCharacterCardData", Name = "Solenne_A",
  BaseCharacterName = "Solenne", CharacterTier = "Gold", ThreatValue = 1450, StarRating = 3 })
local tactics = widget_of("/Game/UI/Entries/TacticsCard", "League")
tactics.Name:SetText("Shield Wall")
local tactic = NewObject(gallery, { Class = "/Game/UI/Entries/TacticEntry" })
gallery.Tactics:AddChild(tactic)
tactic:SetTacticData { Name = "Shield Wall", Description = "Blocks take no chip damage.",
  ActivationCharacterType = "Might", State = "NewlyActivated", Level = 2 }
page(6, "cards")

tap(listed.mButton)
assert(listed:IsChecked(), "a tap ticks the consumable")

-- ---- The store popup

gallery:SetShown(false)
local popups = game.m_PopupManager
local popup = popups:CreatePopup("EPT_StorePopup")
popup:SetStorePopupData(make { Class = "UStorePopupData", Price = price("HardCurrency", 5000),
  NameText = "Vault of Gems", DescriptionText = "3,000 gems, and a bonus for opening the vault." })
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
