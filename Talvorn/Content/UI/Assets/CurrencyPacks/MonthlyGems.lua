-- The look of the pack that pays gems every day for a month.
return {
  Class = "UCurrencyPackDataAsset",
  TitleLine1 = "Gem Pouch",
  TitleLine2 = "{AMT} gems a day for {NUM_DAYS} days",
  PackImg = "/Game/UI/Icons/HardCurrency",
}
