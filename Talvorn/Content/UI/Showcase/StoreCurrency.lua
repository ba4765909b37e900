-- The store's currency packs, with their bonus, their call-outs and a pack that pays daily.
local S = require "UI.Store.Samples"

return require "UI.Showcase.Page" {
  Title = "Currency packs",
  Body = require("UI.Theme").Wrap { "Tiles" },
  Fill = function(self)
    local function pack(...)
      local tile = S.Add(self, "Tiles", "/Game/UI/Items/CurrencyPack", S.Pack(self, ...))
      local key = tile:GetData().UniqueKey
      tile.OnItemClickedCallback:Add(self, function() self:Tell(key) end)
    end
    pack("GemPouch", "HardCurrency", 120, S.RealMoney "$0.99")
    pack("GemHeap", "HardCurrency", 1300, S.RealMoney "$9.99", 300)
    pack("GemVault", "HardCurrency", 3000, S.RealMoney "$19.99")
    pack("CoinSack", "SoftCurrency", 5000, S.Price("HardCurrency", 50))
    pack("GemPass", "HardCurrency", 40, S.RealMoney "$4.99", nil, true)
  end,
}
