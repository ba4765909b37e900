return require "UI.Text.TextTable" {
  DailyObjectiveCompleted = "Objective Complete",
  AggregateObjectivesComplete = "Objectives Complete",
  AchievementCompleted = "Achievement Earned",
  AggregateAchievementsComplete = "Achievements Earned",
  HeroUnlockAvailable = "Ready to Unlock",
  StarPromotionAvailable = "Ready for Promotion",
  AggregateCharacterUpgradesAvailable = "Fighters Ready to Upgrade",
  RemoteMissionComplete = "Operation Complete",
}
