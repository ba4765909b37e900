return require "UI.Text.TextTable" {
  Head = "Headgear",
  Torso = "Armor",
  Legs = "Greaves",
  Arms = "Gauntlets",
  Equipment = "Charm",
  Equipped = "Equipped",
  RandomEffects = "Random effects",
  Reroll = "Reroll",
  RerollLocked = "Unlocks at a higher level",
  SetBonus = "Set bonus",
  ChestContents = "May contain",
}
