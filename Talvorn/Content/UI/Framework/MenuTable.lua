-- The menus that have a layout. Each is the class UI/Menus/<name>, shown for the menu type EMT_<name>.

local menus = {
  "CampaignMenu",
  "EditTeamMenu",
  "PauseMenu",
  "PreFightMenu",
  "BootupMenu",
  "DailyLoginMenu",
  "MainMenu",
  "PersistentMenu",
  "CreditsMenu",
  "SettingsMenu",
  "ScreenNameMenu",
  "InboxMenu",
  "DiagnosticMenu",
  "PellorTestMenu",
  "RewardMenu",
  "MainStoreMenu",
  "ChestPurchaseMenu",
  "SpecialOfferPurchaseMenu",
  "CollectionMenu",
  "XPConsumableMenu",
  "GearRosterMenu",
  "UpgradeMenu",
  "ChallengeEventMenu",
  "ResourceMissionsMenu",
  "RemoteMissionsMenu",
  "RemoteMissionsMissionSelectMenu",
  "RemoteMissionsCharacterSelectMenu",
  "StoryMenu",
  "ObjectivesMenu",
  "MPHubMenu",
}

local rows = {}
for _, name in ipairs(menus) do rows[name] = { MenuType = "EMT_" .. name, MenuAsset = "/Game/UI/Menus/" .. name } end
return { Class = "UDataTable", RowStruct = "FMenuTableRow", Rows = rows }
