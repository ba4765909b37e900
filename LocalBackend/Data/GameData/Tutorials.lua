-- The first-time sequence, in order. Only its fights are built; each teaches on a map of its own, with the team of
-- TutorialTeam.lua.

local nothing = {
  Roster = false, Store = false, Inbox = false, Objectives = false, Campaign = false, Arena = false,
  RemoteMissions = false, ResourceMission = false, Profile = false, Currency = false, Story = false, Chat = false,
  Combat = true,
}

local function fight(type, map, foe, level, reward)
  return {
    Type = type,
    Battle = {
      BattleName = type,
      AI = { {
        AICharacterID = foe,
        AILevelsPerDifficulty = { { CharacterLevel = level, StarRating = 1, AIDifficulty = "VeryEasy" } },
      } },
      BattleData = {
        MapName = map,
        BattleType = "Tutorial",
        BattleDataPerDifficulty = { { FirstTimeRewardTableID = reward } },
      },
    },
    UnlockedFeatures = nothing,
  }
end

return {
  OrderedTutorials = {
    fight("FirstFight", "TutorialFirstFight", "BanditThug_A", 1, "TutorialFirstFight"),
    fight("SecondFight", "TutorialSecondFight", "BruteThug_A", 2, "TutorialSecondFight"),
  },
  DynamicTutorials = {},
}
