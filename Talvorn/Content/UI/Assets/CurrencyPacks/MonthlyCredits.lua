-- The look of the pack that pays credits every day for a month.
return {
  Class = "UCurrencyPackDataAsset",
  TitleLine1 = "Credit Chest",
  TitleLine2 = "{AMT} credits a day for {NUM_DAYS} days",
  PackImg = "/Game/UI/Icons/Chest",
}
