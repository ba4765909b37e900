-- The raid tactics' titles and descriptions, under the tactics' keys in the game data.
return {
  FlankingTactic = {
    Class = "UTacticDataAsset",
    Title = "Flanking",
    Description = "Amarael has fought this enemy before, and knows its moves.",
  },
}
