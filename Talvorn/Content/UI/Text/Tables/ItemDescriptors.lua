return require "UI.Text.TextTable" {
  CharacterShards = "Shards",
  Gear = "Gear",
  XPConsumables = "XP Capsules",
  Currency = "Currency",
}
