return require "UI.Text.TextTable" {
  Ascending = "Ascending",
  Descending = "Descending",
}
