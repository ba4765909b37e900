return require "UI.Text.TextTable" {
  OnMission = "On a Mission",
  OnTeam = "On the Team",
}
