-- View-models as the store, the rosters and the league fill them, for the showcase pages of these widgets.
local M = {}

function M.Price(currency, amount) return { Class = "UCurrencyPrice", CurrencyType = currency, Amount = amount } end
function M.RealMoney(text) return { Class = "UIAPPrice", IAPKey = "sample", DisplayPriceText = text } end

--- Creates the widget of that class in the box, then hands it the data, as a menu does.
function M.Add(owner, box, path, data)
  local shown = NewObject(owner, { Class = path })
  owner[box]:AddChild(shown)
  if data ~= nil then shown:SetData(data) end
  return shown
end

function M.Gear(key, level, extra)
  local gear = game.m_GearLibrary:CreateGearCard(key)
  gear.Level = level
  for field, value in pairs(extra or {}) do gear[field] = value end
  return gear
end

function M.StoreItem(class, key, price, extra)
  local item = { Class = class, uniqueKey = key, Price = price }
  for field, value in pairs(extra or {}) do item[field] = value end
  return item
end

function M.Chest(owner, key, price)
  return NewObject(owner, { Class = "UChestData", Name = key, UniqueKey = key,
    DataAssetRef = "/Game/UI/Assets/Store/" .. key, StoreItemData = M.StoreItem("UStoreChestData", key, price) })
end

--- A pack of `amount`, of which `bonus` is a promotion; a daily pack pays it for 30 days.
function M.Pack(owner, key, currency, amount, price, bonus, daily)
  local data = { Class = daily and "UTimeBasedCurrencyPackData" or "UCurrencyPackData", Name = key, UniqueKey = key,
    DataAssetRef = "/Game/UI/Assets/Store/" .. key, ItemSize = amount >= 1000 and "Large" or "Medium",
    CurrencyReward = { CurrencyType = currency, Amount = amount, bUseSpecialPromotionAmount = bonus ~= nil,
      SpecialPromotionAmount = bonus or 0 },
    StoreItemData = M.StoreItem("UStoreCurrencyPackData", key, price) }
  if daily then data.TotalDurationInDays, data.TimeRemaining = 30, 86400 * 12.5 end
  return NewObject(owner, data)
end

return M
