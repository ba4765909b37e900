return require "UI.Text.TextTable" {
}
