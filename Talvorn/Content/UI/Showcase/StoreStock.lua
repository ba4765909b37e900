-- Gear and shards in limited stock, any store item above a purchase button, and currency rewards.
local ui = require "UI.Theme"
local S = require "UI.Store.Samples"

return require "UI.Showcase.Page" {
  Title = "Stock and rewards",
  Body = ui.Row { Spacing = ui.Space.XL,
    ui.Wrap { "Stock", Fill = 1 },
    ui.Column { Fill = 1, Spacing = ui.Space.M, ui.Wrap { "Rewards" }, ui.Column { "Payouts" } },
  },
  Fill = function(self)
    local legs = S.Gear("Tarnex_A_Legs_Rare", 1, { UniqueKey = "TarnexLegs" })
    legs.StoreItemData = NewObject(self, S.StoreItem("UStoreGearData", "TarnexLegs", S.Price("ArenaCurrency", 450),
      { StoreInventoryNum = 1, MaxStoreInventoryNum = 2 }))
    S.Add(self, "Stock", "/Game/UI/Store/GearStoreItem", legs)
    S.Add(self, "Stock", "/Game/UI/Store/ShardStoreItem", NewObject(self, { Class = "UCharacterShardData",
      CharacterName = "Solenne_A", BaseCharacterName = "Solenne", CharacterTier = "Gold", Quantity = 10,
      UniqueKey = "SolenneShards", StoreItemData = S.StoreItem("UStoreCharacterShardData", "SolenneShards",
        S.Price("SoftCurrency", 800), { StoreInventoryNum = 0, MaxStoreInventoryNum = 5 }) }))

    local boots = S.Gear("Morvath_A_Legs_Epic", 20, { UniqueKey = "MorvathLegs" })
    boots.StoreItemData = NewObject(self, S.StoreItem("UStoreGearData", "MorvathLegs", S.Price("HardCurrency", 80)))
    local container = S.Add(self, "Rewards", "/Game/UI/Store/ItemContainer", boots)
    container.OnPurchaseClickedCallback:Add(self, function() self:Tell "the purchase of the greaves" end)
    local function currency(type, amount)
      S.Add(self, "Rewards", "/Game/UI/Items/CurrencyCard",
        NewObject(self, { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = type, Amount = amount } }))
    end
    currency("SoftCurrency", 2500)
    currency("HardCurrency", -1)

    local payout = NewObject(self, { Class = "/Game/UI/Store/PackPayout" })
    payout.mData = NewObject(self, { Class = "UTimeBasedCurrencyPackRewardAndData",
      Reward = { Class = "UCurrencyCardData", CurrencyInfo = { CurrencyType = "HardCurrency", Amount = 40 } },
      CurrencyPackData = { Class = "UTimeBasedCurrencyPackData", DataAssetRef = "/Game/UI/Assets/Store/GemPass",
        TimeRemaining = 86400 * 3.9 } })
    self.Payouts:AddChild(payout)
  end,
}
