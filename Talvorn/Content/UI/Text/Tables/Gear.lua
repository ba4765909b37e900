return require "UI.Text.TextTable" {
  Head = "Headgear",
  Torso = "Armor",
  Legs = "Greaves",
  Arms = "Gauntlets",
  Equipment = "Charm",
}
