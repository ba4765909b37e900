-- The arena hub's words.
return require "UI.Text.TextTable" {
  Fight = "Fight",
  Store = "Arena store",
  NextTier = "Towards the next tier",
  NoTier = "Win a fight to enter the season's tiers.",
  YourTier = "Your tier earns",
}
