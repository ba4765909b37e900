-- What a new player starts with. An older profile gains the keys of `server_data` that it lacks when it signs in.
return {
  -- The player's own settings, which the game writes.
  data = {
    masterVolumeValue = 1.0,
    musicVolumeValue = 1.0,
    shouldShowDamageText = true,
    shouldChatPreview = true,
  },

  -- Their progress, which only server functions write.
  server_data = {
    playerFTUEProgress = { tutorialIndex = 0, bCompleted = true, completedTutorials = {} },
    dailyMissions = { Map{}, Map{} },
  },
}
