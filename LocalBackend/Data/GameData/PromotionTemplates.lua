-- What a promotion does to the stores while it runs: for each item it names, whether it is sold, and how much more a
-- pack pays, as a percentage of its amount and a fixed number on top.

local function change(item, percent, fixed)
  return { StoreItemName = item, IsEnabled = true, AmountChangePercent = percent, AmountChangeFixed = fixed }
end

return {
  { uniqueKey = "GemWeekend", StoreChanges = { change("GemPouch", 100.0, 0), change("CoinSack", 0.0, 1000),
                                               change("StarterOffer", 0.0, 0) } },
}
