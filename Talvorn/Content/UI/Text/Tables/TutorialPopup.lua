return require "UI.Text.TextTable" {
  PromptNextPage = "TAP TO CONTINUE",
  PromptDismissPopup = "TAP TO HIDE",
}
