return require "UI.Text.TextTable" {
  Event = "Challenge event",
  ChooseDifficulty = "Choose a difficulty",
  NotOwned = "Not yet yours",
}
