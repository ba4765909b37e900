return require "UI.Text.TextTable" {
  RefillUnavailableTitle = "Not Enough Energy",
  RefillUnavailableDesc = "There are no refills left today. Your energy comes back by itself.",
}
