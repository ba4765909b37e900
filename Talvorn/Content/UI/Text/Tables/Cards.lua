return require "UI.Text.TextTable" {
  OnMission = "On a Mission",
  OnTeam = "On the Team",
  EmptySlot = "Empty",
  Upgrade = "Upgrade",
  ShardsFound = "Shards found",
  ShardsHeld = "Held",
  Threat = "Threat",
}
