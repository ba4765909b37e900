-- In the order of EDailyMission. {0} is the target.
return {
  Class = "UDailyMissionLocTable",
  Rows = {
    { "Roll Call", "Log in today." },
    { "On the March", "Campaign battles to win: {0}" },
    { "The Hard Road", "Heroic campaign battles to win: {0}" },
    { "Far Afield", "Operations to complete: {0}" },
    { "Supply Run", "Resource missions to win: {0}" },
    { "Crowd Pleaser", "Arena battles to fight: {0}" },
    { "Practice Makes Perfect", "Skills to upgrade: {0}" },
    { "At the Anvil", "Pieces of gear to upgrade: {0}" },
    { "Lift the Lid", "Chests to open: {0}" },
    { "Second Nature", "Talents to reroll: {0}" },
    { "The Big Screen", "Play on a linked console." },
  },
}
