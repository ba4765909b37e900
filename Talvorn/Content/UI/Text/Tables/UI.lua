return require "UI.Text.TextTable" {
  ActivityEntryWinTxt = "WIN",
  ActivityEntryLossTxt = "LOSS",
  ActivityEntryAttackedTxt = "ATTACKED",
  ActivityEntryDefendedTxt = "DEFENDED",
  PLUS_TEXT = "+",
}
