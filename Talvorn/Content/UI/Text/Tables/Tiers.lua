return require "UI.Text.TextTable" {
  Silver = "Silver",
  Gold = "Gold",
  Legendary = "Legendary",
}
