-- The store's chests and its special offer.
local S = require "UI.Store.Samples"

return require "UI.Showcase.Page" {
  Title = "Chests and offers",
  Body = require("UI.Theme").Wrap { "Tiles" },
  Fill = function(self)
    local free = S.Add(self, "Tiles", "/Game/UI/Items/Chest", S.Chest(self, "BronzeChest", S.Price("SoftCurrency", 0)))
    free.OnItemClickedCallback:Add(self, function() self:Tell "the free chest" end)
    S.Add(self, "Tiles", "/Game/UI/Items/Chest", S.Chest(self, "GoldChest", S.Price("HardCurrency", 300)))
    S.Add(self, "Tiles", "/Game/UI/Store/BoosterPack", S.Chest(self, "GoldChest", S.Price("HardCurrency", 300)))
    local offer = S.Add(self, "Tiles", "/Game/UI/Items/SpecialOfferCard", NewObject(self, {
      Class = "USpecialOfferData", Name = "StarterBundle", UniqueKey = "StarterBundle",
      DataAssetRef = "/Game/UI/Assets/Store/StarterBundle",
      StoreItemData = S.StoreItem("UStoreSpecialOfferData", "StarterBundle", S.RealMoney "$4.99",
        { StoreInventoryNum = 2, MaxStoreInventoryNum = 3 }),
    }))
    offer.OnItemClickedCallback:Add(self, function() self:Tell "the starter bundle" end)
  end,
}
