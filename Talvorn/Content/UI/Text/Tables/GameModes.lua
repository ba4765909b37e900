return require "UI.Text.TextTable" {
  Story = "Story",
  Campaign = "Campaign",
  Resource = "Resource Missions",
  Challenge = "Challenge",
  Arena = "Arena",
  Raid = "Raid",
}
