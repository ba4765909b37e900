-- The looks of the challenges that the game data names.
return {
  DefaultChallenge_Data = {
    Class = "UChallengeDataAsset",
    Title = "A Challenge",
    Description = "Win its battles in order to earn its prize.",
  },
  MorvathTrial_Data = {
    Class = "UChallengeDataAsset",
    Title = "The Ember Trial",
    Description = "Morvath waits at the end of three battles. Win them all to earn Morvath's shards, and come back "
      .. "on a harder difficulty once the first is done.",
    MainMenuImage = "/Game/Characters/Portraits/Morvath_A_Card_Basic",
  },
}
