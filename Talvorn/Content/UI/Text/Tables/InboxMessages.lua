-- The words of the inbox's messages that the game names itself.
return require "UI.Text.TextTable" {
  ClaimDailySeasonRewards = "Your daily arena reward",
}
