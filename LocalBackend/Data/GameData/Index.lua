-- What "get_online_game_data" serves: for each member of the game's container, the file that holds it.
-- A file returns one table, or a list of tables that each have a `uniqueKey`. An empty list stands for no file.
return {
  m_OrvexEnvironment = "Environment",
  m_GlobalGameData = "GameData.Global",
  m_CampaignModeData = "GameData.Campaigns",
  m_Characters = "GameData.Characters",
  m_CharacterSkills = "GameData.Skills",
  m_Gear = "GameData.Gear",
  m_Talents = "GameData.Talents",
  m_AIBehaviorDefinitions = "GameData.AIBehaviors",
  m_LootTables = "GameData.LootTables",
  m_ResourceMissionsData = "GameData.ResourceMissions",
  m_Challenges = "GameData.Challenges",
  m_ChallengeTemplates = "GameData.ChallengeTemplates",
  m_ArenaSeasons = "GameData.ArenaSeasons",
  m_ArenaSeasonTemplates = "GameData.ArenaSeasonTemplates",

  m_DailyBonusCalendar = "GameData.Calendars",
  m_AIGearSets = {},
  m_DeviceProfiles = {},
  m_LeaguePerks = "GameData.LeaguePerks",
  m_LeaguePerkTrees = "GameData.LeaguePerkTrees",
  m_LeagueRaidTactics = "GameData.RaidTactics",
  m_LeagueRaidTemplates = "GameData.RaidTemplates",
  -- The promotions are those that the start_promotion_cheat of a development server has begun.
  m_Promotions = {},
  m_PromotionTemplates = "GameData.PromotionTemplates",
  m_RemoteMissions = "GameData.RemoteMissions",
  m_StoreItems = "GameData.StoreItems",
}
